// The intro of a special operation, loaded over the menus while the new intro is switched on: the operation's picture
// on a board before its own camera, and a start button that comes up after a moment. The back key closes it only then.
local palette = import 'palette.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

// Well away from the menus' own 3D pieces, on the interface layer that no menu camera of the world draws.
local stage = [0, -2000, 0];

s.scene([
  s.object('SpecialMission', { position: stage }, [s.c('SpecialMissionScene', {
    _camera: './PictureCamera',
    _levelPicture: './Picture',
    _btnStart: 'Intro/Start',
    _delayShowStartBtn: 1.5,
  })], [
    s.object('PictureCamera', { position: [0, 0, -9] }, [s.c('Camera', {
      fieldOfView: 32,
      nearClip: 1,
      farClip: 30,
      depth: 40,
      clearMode: 'Color',
      backgroundColor: palette.night,
      cullingMask: 1 << 30,
    })]),
    s.object('Picture', { layer: 30, position: [-1.1, 0.1, 0], rotation: [0, 8, 0], scale: [2.7, 3.6, 1] }, [s.c('MeshRenderer', {
      mesh: 'Shapes/Quad',
      material: s.asset('Material', { shader: 'Shaders/Unlit', values: { _Color: '#ffffff' } }),
    })]),
    ui.root('Intro', [
      ui.label('Kicker', 'SpecOpsIntroKicker', 'caption', [460, 30]).tint(palette.accent).alignLeft().at(330, 70),
      ui.divider(460).at(330, 42),
      ui.button('Start', 'SpecOpsIntroStart', ui.call('SpecialMission', 'StartMission'), size=[300, 72], icon='IconPlay')
      .key('Return').at(330, -30).with(ui.popIn()).hidden(),
      ui.button('Back', 'SpecOpsIntroBack', ui.call('SpecialMission', 'Hide'), look='secondary', size=[200, 56]).at(330, -120),
    ], depth=41),
  ]),
])
