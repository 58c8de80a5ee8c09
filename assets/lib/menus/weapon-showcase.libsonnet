// A weapon's model inside a popup or a cell; see docs/content/arsenal.md.
local anim = import 'animation.libsonnet';
local delivery = import 'delivery.libsonnet';
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local Distance = 2.4;
local swaying = anim.clip(
  'WeaponShow', [anim.rotation('Slot', [[0, [0, -68, 0]], [3, [0, -112, 0]], [6, [0, -68, 0]]], 'Smooth')], 'Loop'
);
local arriving = anim.clip('OneTimeOfferAnim', [
  anim.rotation('Slot', [[0, [0, 200, 0]], [0.9, [0, -104, 0]], [1.5, [0, -82, 0]]], 'Smooth'),
  anim.scale('Slot', [[0, [0.2, 0.2, 0.2]], [0.6, [1.05, 1.05, 1.05]], [0.9, [1, 1, 1]]], 'Smooth'),
]);
// Just wide enough for a rifle, and in a low picture just tall enough for a pistol, which is shown as long as a rifle.
local fieldOfView(size) = std.max(34 * size[1] / size[0], 13);
// Each stage of a scene stands at a depth of its own, out of sight of the others' cameras.
local depthOf(name) = 20 + 8 * (std.parseHex(std.substr(std.md5(name), 0, 4)) % 5000);

{
  local fields = { _weaponSlot: 'Stage/Slot', _camera: 'Stage/Lens' },

  // A rectangle with the children `Stage/Slot`, `Stage/Lens` and `Download`. `name` must be unique in its scene.
  stage(name, size):: ui.box(name, size, [
    ui.picture('Picture', null, size).with(s.c('CameraPicture', { camera: 'Stage/Lens', pixels: [size[0] * 2, size[1] * 2] })),
    s.object('Stage', { position: [0, 0, depthOf(name)], layer: layers.weapon }, children=[
      s.object('Slot', { rotation: [0, -82, 0] }),
      s.object('Lens', { position: [0, 0, -Distance] }, [s.c('Camera', {
        depth: 2,
        clearMode: 'Color',
        backgroundColor: '#00000000',
        cullingMask: layers.mask([layers.weapon]),
        fieldOfView: fieldOfView(size),
        nearClip: 1,
        farClip: 4,
      })]),
    ]),
    delivery.weaponDownload(),
  ]),

  // A stage with `Menu.WeaponShowUI`.
  turning(name, size, nameLabel=null):: self.stage(name, size).with([
    s.c('ClipPlayer', { clips: [swaying] }),
    s.c('Menu.WeaponShowUI', fields { _weaponAni: '.', _weaponDownloadStatus: './Download', _weaponName: nameLabel }),
  ]),
  // A stage with `WeaponView`.
  still(name, size):: self.stage(name, size).with(s.c('WeaponView', fields { _weaponDownloadStatus: './Download' })),
  // `WeaponShowContent`, which needs no camera and so suits cells that are cloned.
  flat(name, width, nameLabel=null):: ui.group(
    name, s.object('Slot', { rotation: [0, -90, 0], scale: width / 1.2, position: [0, 0, -100] })
  )
                                      .with(s.c('WeaponShowContent', { _weaponShow: './Slot', _weaponName: nameLabel })),

  // For a thanks popup with a stage of that size: a component for the popup, and fields for its own.
  entrance:: s.c('ClipPlayer', { clips: [arriving] }),
  thanksFields(size):: fields { _viewConfigs: std.repeat([{
    CameraFov: fieldOfView(size),
    localPos: [0, 0, -Distance],
    localAngle: [0, 0, 0],
  }], 4) },
}
