// Tutorial hints, celebrations and warnings.
local ui = import 'ui.libsonnet';

local hint(name, key, extras=[]) = ui.box(name).fill().hidden().with([ui.fadeIn(), ui.c('UITweenerControl')]).add([
  ui.callout('Text', key, [560, 76]).bottom(40),
  extras,
]);
local scopeHint(name, key, extras=[]) = hint(name, key, extras).with(ui.c('ZoomTutorialMessageToggler'));
local pointing(degrees) = ui.box('Mark', [2, 2], ui.pointer().turn(degrees));
local atFireButton = pointing(0).bottomRight(117, 200);
local atZoomSlider = [
  pointing(-90).left(104, -10),
  ui.box('Swipe', [2, 2], ui.icon('Finger', 'Finger', 64).with(ui.bob(0, 190, 1.1))).left(74, -170),
];
local swipe = ui.icon('Finger', 'Finger', 84).at(-110, -130).with(ui.bob(220, 0, 1));

local celebration(name, icon, key, color) = ui.box(name, [440, 72], [
  ui.sprite('Plate', 'FadeSides', [480, 64], ui.alpha(ui.color.night, 0.75)),
  ui.icon('Icon', icon, 50).at(-140, 0),
  ui.label('Label', key, 'title', [270, 56]).at(36, 0),
]).top(96).hidden().with([
  ui.flash(1.5, [ui.call('.', 'OnAnimationFinished')]),
  ui.c('HeadshotCelebration', { _alphaTweener: '.:AlphaTween', _colorTweener: './Icon' }),
]).edit('Icon', function(mark) mark.with(ui.c('ColorTween', { from: ui.color.white, to: color, duration: 0.5 })));
local headshot(name) = celebration(name, 'IconHeadshot', 'HudHeadshot', ui.color.accent);
local heartshot(name) = celebration(name, 'IconHeart', 'HudHeartshot', ui.color.bad);

local warning(name, icon, color=ui.color.accent) = ui.glass(name, [320, 48], [
  ui.icon('Icon', icon, 30, color).left(14).with(ui.blink()),
  ui.label('Label', 'Hud' + name, 'button').font(21).tint(color).set({ maxLines: 1 }).fill(52, 4, 14, 4),
]).hidden();

{
  messages: ui.box('Messages').fill().add([
    hint('Movement', 'HintTilt'),
    hint('MovementTouch', 'HintDrag', swipe),
    scopeHint('Shoot', 'HintShoot', atFireButton),
    scopeHint('ShootTouch', 'HintShoot', atFireButton),
    hint('Target', 'HintTarget'),
    hint('Zoom', 'HintZoomButton'),
    hint('ZoomSliderHint', 'HintZoomSlider', atZoomSlider),
    hint('Zoom2', 'HintZoomButtonAgain'),
    hint('ZoomSlider2', 'HintZoomSliderAgain', atZoomSlider),
    hint('SeeTarget', 'HintSeeTarget'),
    scopeHint('Distance', 'HintDistance'),
    scopeHint('DistanceOffset', 'HintDistanceOffset'),
    scopeHint('Wind', 'HintWind'),
    scopeHint('WindOffset', 'HintWindOffset'),
    hint('Wanted', 'HintWanted'),
    hint('WantedPhoto', 'HintWantedPhoto', pointing(90).topRight(190, 210)),
    headshot('Headshot'),
    heartshot('Heartshot'),
    ui.glass('Reloading', [230, 48], [ui.spinner(28).at(-84, 0), ui.label('Label', 'HudReloading', 'button').font(22).fill(52, 4, 12, 4)]).at(0, -150).hidden(),
    ui.card('WantedKilled', [460, 92], look='Red').top(180).hidden().add([
      ui.icon('Icon', 'IconWanted', 56).left(20),
      ui.label('Caption', 'HudWantedKilled', 'caption').tint(ui.color.accent).wide(90, 20).top(12),
      ui.label('Title', '', 'heading').wide(90, 20).bottom(12),
    ]),
  ]).with(ui.c('HUDMessages', {
    _movementTutorial: './Movement',
    _movementTouchTutorial: './MovementTouch',
    _shootTutorial: './Shoot',
    _shootTouchTutorial: './ShootTouch',
    _targetTutorial: './Target',
    _zoomTutorial: './Zoom',
    _zoomSliderTutorial: './ZoomSliderHint',
    _zoom2Tutorial: './Zoom2',
    _zoomSlider2Tutorial: './ZoomSlider2',
    _seeTargetTutorial: './SeeTarget',
    _distanceTutorial: './Distance',
    _distanceOffsetTutorial: './DistanceOffset',
    _windTutorial: './Wind',
    _windOffsetTutorial: './WindOffset',
    _wantedTutorial: './Wanted',
    _wantedPhotoTutorial: './WantedPhoto',
    _headshotCelebration: './Headshot',
    _endGameHeadshotCelebration: 'FinalHeadshot',
    _heartShotCelebration: './Heartshot',
    _endHeartShotCelebration: 'FinalHeartshot',
    _reloadingWarning: './Reloading',
    _wantedKilled: './WantedKilled',
    _wantedKilledTitle: './WantedKilled/Title',
  })),

  // Outside the messages, which the kill camera hides.
  finalCelebrations: [headshot('FinalHeadshot'), heartshot('FinalHeartshot')],

  warnings: ui.box('Warnings', [320, 48], [
    warning('CautionRunning', 'IconRunner'),
    warning('CautionMissed', 'IconEar'),
    warning('CautionBody', 'IconBody'),
    warning('CautionKill', 'IconSkull'),
    warning('CautionDamage', 'IconBlood'),
    warning('Spotted', 'IconEye', ui.color.bad),
  ]).top(26).with([
    ui.c('AudioSource'),
    ui.c('HUDWarnings', {
      _cautionRunning: './CautionRunning',
      _cautionMissed: './CautionMissed',
      _cautionBody: './CautionBody',
      _cautionKill: './CautionKill',
      _cautionDamage: './CautionDamage',
      _spotted: './Spotted',
      _cautionSound: { _clip: 'Audio/Caution' },
    }),
  ]),
}
