// The 3D weapon stand, and the window that brings it onto a screen.
local delivery = import 'delivery.libsonnet';
local layers = import 'layers.libsonnet';
local layout = import 'layout.libsonnet';
local menus = import 'menus/menus.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local basePose = { position: [0, 0.16, -1.6], rotation: [9, 0, 0] };
// The width over the height of the room between the panels on a 16:9 screen, for which the views are framed.
local FramedAspect = (1280 - layout.columnWidth - 40) / (720 - 140 - 170);
local camera(name, fields={}, components=[], pose=basePose) = s.object(name, pose, [
  s.c('Camera', {
    depth: 1,
    clearMode: 'Depth',
    cullingMask: layers.mask([layers.weapon]),
    fieldOfView: 30,
    nearClip: 0.1,
    farClip: 12,
  } + fields),
  components,
]);

local showcase = s.object('Showcase', { layer: layers.weapon }, [
  s.c('RifleView', {
    _camera: 'StandCamera',
    _popupCamera: 'FeaturedCamera',
    _cameras: ['StandCamera', 'FeaturedCamera'],
    _lookSpeed: 7,
    _moveTime: 0.22,
    _turnTable: 'Stand',
    _partDelayTime: 0.45,
    _baseView: './Rest',
    _lookAtOffset: [0, -0.06, 0],
    _upgradeFeedbackCurve: [[0, 0], [0.12, 1], [0.85, 0], [1, 0]],
    _upgradeFeedbackSpeed: 1.3,
    _upgradeFeedbackColor: [1, 0.7, 0.25, 0.9],
    _weaponDownloadStatus: 'Windows/WeaponStand/Middle/Download',
    _baseOffestPos: [-0.3, 0, 0],
  }),
], [
  s.object('Rest', basePose),
  s.object('WhileShown', { active: false }, children=[
    camera('StandCamera', components=s.c('GlowEffect', { threshold: 0.75, intensity: 0.8 })),
  ]),
  // It draws into the pictures of popups, which the panels do not cover. Switched to, it stands where the base view
  // does, 1.6 m from the weapon, and from there takes in the whole weapon and the edge of the table.
  camera('FeaturedCamera', { clearMode: 'Color', backgroundColor: '#00000000', fieldOfView: 30 }, pose={ position: [0.3, 0.35, -2.45], rotation: [9, 0, 0] }),
  s.object('Stand', {}, [
    s.c('TurnTable', {
      // Three quarters on, and still until a finger turns it: end on, a weapon is only a blob.
      _startingAngle: -72,
      _startRotationSpeed: 0,
      _sensivity: 16000,
      _acceleration: 14,
      _maxRotation: 540,
      _friction: 2.2,
      _resetTime: 6,
    }),
  ], [s.instance('Interface/WeaponStand', { position: [0, -0.19, 0], layer: layers.weapon })]),
]);

// Apart from the showcase, which is hidden under popups that have a weapon of their own to light.
local lamps = s.object('Lamps', { rotation: [28, 24, 0] }, [
  s.c('Light', { color: '#fff2e0', intensity: 0.62, cullingMask: layers.mask([layers.weapon, layers.interface]) }),
  s.c('Environment', {
    sunDirection: [0.55, 0.7, 0.45],
    sunColor: [0.3, 0.38, 0.5],
    ambientSky: [0.66, 0.69, 0.75],
    ambientGround: [0.4, 0.4, 0.44],
    fog: false,
    fogColor: [0.55, 0.62, 0.72],
  }),
]);

local press(down) = s.call('Showcase/Stand', 'OnPress', down);

{
  windows: [
    ui.window('WeaponStand', [ui.c('Menu.Window'), ui.c('ShownTogether', { _objects: ['Showcase/WhileShown'] })], [
      menus.backdrop('Workshop'),
      // The room that the panels leave: the stand camera draws the weapon into it alone, at any screen size.
      ui.box('Middle', children=delivery.weaponDownload()).fill(0, 140, layout.columnWidth + 40, 170)
      .with([
        ui.c('PressTrigger', { onPress: [press(true)], onRelease: [press(false)] }),
        ui.c('CameraFrame', {
          camera: 'Showcase/WhileShown/StandCamera',
          fieldOfView: 30,
          framedAspect: FramedAspect,
          // The upgrades that a mission asks for, shown over the room's top edge.
          clearOf: 'Windows/WeaponInfo/Demands',
          // The hub's gifts, which reach in under the stand's rim from the right.
          floor: 'Windows/Hub/Gifts',
        }),
      ]),
    ]),
  ],
  objects: [showcase, lamps],
}
