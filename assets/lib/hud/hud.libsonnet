// The HUD screen. `twin` is the family, toolkit or canvas, of the widgets that have both forms.
local arena = import 'arena.libsonnet';
local messages = import 'messages.libsonnet';
local ui = import 'ui.libsonnet';

local infoBox(name, icon) = ui.glass(name, [250, 44], [
  ui.icon('Icon', icon, 24, ui.color.accent).left(12),
  ui.label('Caption', '', 'caption').tint(ui.color.soft).alignLeft().fill(44, 2, 88, 2),
  ui.label('Value', '', 'number', [78, 36]).alignRight().right(12),
]).topLeft(0, 68).hidden();
local photoFrame(name, key, color) = ui.sprite(name, 'Outline', [150, 150], color).add(
  ui.rect('Band', color, [150, 26]).at(0, -87).add(ui.label('Label', key, 'caption').tint(ui.color.white).fill(4, 0))
);
local lamp(name) = ui.sprite(name, 'ButtonRound', [56, 56]).add([
  ui.sprite('Off', 'Circle', [40, 40], ui.color.raised),
  ui.sprite('Red', 'Circle', [40, 40], ui.color.bad).hidden(),
  ui.sprite('Green', 'Circle', [40, 40], ui.color.good).hidden(),
]).with(ui.c('LightControl', { _green: './Green', _red: './Red', _off: './Off' }));
local coinFlash(name) = ui.glow(70, ui.color.coin, name).hidden().with([ui.flash(0.4), ui.c('UITweenerControl')]);

function(twin)
  local onCanvas = twin.family.Label != 'Label';
  local pick(toolkitField, canvasField) = if onCanvas then canvasField else toolkitField;
  local controls = (import 'controls.libsonnet')(twin);

  local clip = ui.glass('Clip', [214, 92], [
    ui.icon('Icon', 'IconAmmo', 24, ui.color.dim).topLeft(14, 11),
    twin.label('Counter', '', 'number', [150, 34]).font(28).alignRight().topRight(14, 6),
    // The row grows ever more slowly, so that a large clip overlaps.
    ui.group('Slots', ui.box('Slot', [12, 40], [
      ui.sprite('Bullet', 'Cartridge', [12, 40]),
      ui.sprite('Empty', 'CartridgeEmpty', [12, 40], '#ffffff30'),
    ])).at(86, -17).with(ui.c('UIList', { _sizeScale: 27, _sizePow: 0.45, _alignment: 'End' })),
  ]).topRight(ui.margin, 20).with(ui.c('HUDClip', { _ammoClip: './Slots', clipNumKey: 'HudClip', [pick('clipNumLabel', 'clipNumLabelText')]: './Counter' }));

  local killBar = ui.glass('KillBar', [300, 52], [
    ui.icon('Goal', 'SkullCoin', 40).left(8).add(coinFlash('TargetFlash')),
    twin.label('Caption', '', 'strong', [220, 26]).topLeft(60, 2),
    ui.sprite('Track', 'BarTrack', [220, 12]).bottomLeft(60, 9).add(
      twin.sprite('Fill', 'BarFill', [216, 8], ui.color.accent).set({ fill: 'Horizontal' })
    ),
    ui.group('Origin', coinFlash('OriginFlash')).at(0, -250),
  ]).top(84).hidden().with(ui.c('GameScreen.KillBar', {
    [pick('_labelCaption', '_labelCaptionText')]: './Caption',
    [pick('_progressBar', '_progressBarImage')]: './Track/Fill',
    _coinOrigin: './Origin',
    _coinTarget: './Goal',
    _coinTemplate: '@Hud/SkullCoin',
    _flashOrigin: 'OriginFlash',
    _flashTarget: 'TargetFlash',
  }));

  ui.box('HUD').fill().hidden().add([
    controls.aimArea,
    ui.overlay('Blood', 'Interface/Blood').hidden().with(ui.fadeIn(0.15)),
    ui.rect('Fade', ui.color.black).fill().hidden(),
    arena.hud,

    // The information boxes lie on the objective's plate, and go with it when the kill camera comes.
    ui.glass('ObjectivePlate', [350, 60]).topLeft(96, 20).add([
      ui.box('InfoLine', [324, 56], ui.label('Label', '', 'number').alignLeft().fill()).topLeft(14, 2).hidden(),
      // The mission's goal, which counts or times as its events choose: a flag suits both.
      infoBox('Info1', 'IconFlag'),
      infoBox('Info2', 'IconClock'),
      infoBox('Info2Alone', 'IconClock'),
    ]),
    ui.box('Objective', [324, 56], twin.label('Label', '', 'strong').font(20).alignLeft().fill()).topLeft(110, 22),
    clip,
    killBar,
    ui.box('Photo', [150, 150], [
      twin.picture('Picture', null, [150, 150]),
      photoFrame('WantedFrame', 'HudPhotoTarget', ui.color.bad),
      photoFrame('ProtectFrame', 'HudPhotoProtect', '#2b9a3c'),
    ]).topRight(ui.margin, 128),
    ui.box('Lamps', [200, 56], ui.row('Row', 68, [lamp('Lamp%d' % i) for i in [1, 2, 3]])).top(90).hidden()
    .with(ui.c('OlympicLights', { _lights: ['Lamp1', 'Lamp2', 'Lamp3'] })),

    controls.pauseButton,
    ui.iconButton('PassLevel', 'IconSkip', ui.call('HUD', 'OnClickToPassLevel'), 60, 'danger').topLeft(ui.margin, 92).with(ui.c('ShowByTest')),
    controls.zoomSlider,
    controls.fireButton('Fire'),
    controls.fireButton('TiltFire').hidden(),
    controls.reloadButton,
    controls.recalibrateButton,
    controls.powerups,
    controls.powerupFeedback,

    messages.warnings,
    messages.messages,
    messages.finalCelebrations,
  ]).with([
    ui.c('GameScreen.Screen'),
    ui.c('GameScreen.HUD', arena.hudFields {
      _ammoClipLabel: './Clip',
      _shootButton: './TiltFire',
      _shootTouchButton: './Fire',
      _recalibrateButton: './Recalibrate',
      _messages: './Messages',
      _fade: './Fade',
      _bloodyScreen: './Blood',
      _warnings: './Warnings',
      _screenInfo1Caption: './ObjectivePlate/Info1/Caption',
      _screenInfo1Label: './ObjectivePlate/Info1/Value',
      _screenInfo1Group: './ObjectivePlate/Info1',
      _screenInfo1Label_M: './ObjectivePlate/InfoLine/Label',
      _screenInfo1Group_M: './ObjectivePlate/InfoLine',
      _screenInfo2Caption: './ObjectivePlate/Info2/Caption',
      _screenInfo2Group: './ObjectivePlate/Info2',
      _screenInfo2Caption_M: './ObjectivePlate/Info2Alone/Caption',
      _screenInfo2Label_M: './ObjectivePlate/Info2Alone/Value',
      _screenInfo2Group_M: './ObjectivePlate/Info2Alone',
      _zoomLabels: ['ZoomLevel'],
      [pick('_photo', '_photoImage')]: './Photo/Picture',
      _photoGroup: './Photo',
      [pick('_zoomSlider', '_zoomSliderProgress')]: './ZoomSlider',
      _pauseButton: './Pause',
      _reloadButton: './Reload',
      _powerupGroup: './Powerups',
      _touchAim: './AimArea',
      _objectContext: './ObjectivePlate',
      _objectiveLabelGroup: './Objective',
      [pick('_objectiveLabel', '_objectiveLabelText')]: './Objective/Label',
      _killBar: './KillBar',
      _wantedTexture: 'WantedFrame',
      _protectTexture: 'ProtectFrame',
      _olympicLights: './Lamps',
    }),
  ])
