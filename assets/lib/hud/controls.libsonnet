// What the player presses during a mission. `twin` is the family, toolkit or canvas, of the widgets that have both forms.
local ui = import 'ui.libsonnet';

local hud(method) = ui.call('HUD', method);
local keyHint(caption, width=34) = ui.keycap('Key', caption, width).scaled(0.85);
local powerups = ['Precision', 'Spotter', 'SlowMo'];
local powerupItem(kind) = '@Items/' + kind;

function(twin) {
  local onCanvas = twin.family.Label != 'Label',
  local field(name) = if onCanvas then name + 'Text' else name,

  aimArea: ui.box('AimArea').fill().with(ui.c('PressTrigger', { onPress: [hud('OnAimStart')], onRelease: [hud('OnAimEnd')], capturesPointer: true })),

  fireButton(name): ui.sprite(name, 'ButtonRound', [148, 148]).bottomRight(44, 44).key('Space').with(
    ui.c('PressTrigger', { onPress: [hud('OnFireDown')], onRelease: [hud('OnFireUp')] })
  ).add([
    ui.sprite('Ring', 'Ring', [126, 126], ui.color.accent),
    ui.icon('Icon', 'IconBullet', 68),
    keyHint('KeySpace', 76).at(0, -76),
  ]),
  reloadButton: ui.roundButton('Reload', 'IconReload', hud('OnReloadPressed'), 76).bottomRight(212, 44).key('R').add(keyHint(ui.raw('R')).at(0, -40)),
  pauseButton: ui.roundButton('Pause', 'IconPause', hud('OnPause'), 60).topLeft(ui.margin, 20),
  recalibrateButton: ui.roundButton('Recalibrate', 'IconStability', hud('OnRecalibrate'), 64).bottomRight(86, 216).hidden(),

  zoomSlider: twin.box('ZoomSlider', [84, 270], [
    twin.glass('Plate', [64, 370]),
    twin.rect('Track', '#ffffff40', [4, 270]),
    [twin.rect('Tick', '#ffffff70', [if i % 3 == 0 then 28 else 16, 2]).at(0, 30 * i - 135) for i in std.range(0, 9)],
    twin.rect('Fill', ui.color.accent, [4, 270]),
    twin.sprite('Thumb', 'Thumb', [72, 38]),
    twin.icon('Icon', 'IconWheel', 24, ui.color.soft).at(0, -169),
    ui.label('ZoomLevel', '', 'number', [60, 30]).font(24).at(0, 169),
  ]).set({ touchMargin: 20 }).with([
    ui.c(twin.family.Slider, { vertical: true, foreground: './Fill', thumb: './Thumb', onChange: [hud('UpdateZoom')] }),
    ui.c('KeyControl', { wheelStep: 0.125 }),
    if onCanvas then [ui.c('Canvas'), ui.c('CanvasRaycaster')],
    ui.c('ScreenAnchor', { side: [0, 0.5], offset: [60, -36] }),
  ]),

  powerups: ui.box('Powerups', [260, 100], [
    local kind = powerups[i];
    ui.box(kind, [76, 76], [
      ui.icon('Idle', kind, 72),
      ui.group('Active', [ui.glow(150), ui.icon('Icon', kind, 72).with(ui.blink(0.5))]).hidden(),
      ui.sprite('Stock', 'Circle', [28, 28], ui.color.night).at(27, 25),
      twin.label('Count', '', 'strong', [28, 26]).font(18).at(27, 25),
      ui.icon('Plus', 'IconPlus', 16, ui.color.good).at(27, 25),
      keyHint(ui.raw('' + (i + 1)), 28).at(-27, 25),
      twin.label('Name', '', 'small', [86, 22]).font(15).tint(ui.color.text).shadowed().at(0, -46),
      ui.pointer('Tip').at(0, 44).hidden(),
    ]).at(88 * (i - 1), 10).key('' + (i + 1)).with([
      ui.c('Button', { pressedScale: 0.94, disabledColor: '#666666', onClick: [hud('OnActivatePowerup') { object: powerupItem(kind) }] }),
      ui.c('PowerupButton', {
        [field('_powerupName')]: './Name',
        [field('_powerupCount')]: './Count',
        _powerupData: powerupItem(kind),
        _plusIcon: './Plus',
        _idleSprite: './Idle',
        _activatedSprite: './Active',
        _feedback: 'PowerupFeedback',
        _tutorialTip: './Tip',
      }),
    ])
    for i in std.range(0, 2)
  ]).bottomLeft(ui.margin, 16).hidden(),

  powerupFeedback: ui.box('PowerupFeedback', [420, 56], [
    ui.sprite(kind, 'FadeSides', [420, 56], ui.color.night).hidden().with([ui.flash(2.5), ui.c('AudioSource', { clip: 'Audio/Powerup', playOnWake: true })]).add([
      ui.icon('Icon', kind, 48).at(-120, 0),
      ui.label('Label', 'HudPowerup' + kind, 'heading', [240, 40]).at(30, 0),
    ])
    for kind in powerups
  ]).top(150).with(ui.c('PowerupFeedback', { _feedbacks: [{ Feedback: './' + kind, PowerupData: powerupItem(kind) } for kind in powerups] })),
}
