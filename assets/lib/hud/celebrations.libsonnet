// The level-up and new-city popups.
local borrowed = import 'borrowed.libsonnet';
local ui = import 'ui.libsonnet';

local sound(name) = { _clip: 'Audio/' + name };
local tapToContinue(onClick) = ui.clickable(ui.box('Tap', children=[
  ui.label('Label', 'HudTapToContinue', 'button', [600, 40]).shadowed().at(0, -270).with(ui.blink()),
]).fill(), onClick, fields={ pressedScale: 1 }).key('Return');
local banner(title, valueName) = [
  ui.sprite('Band', 'FadeSides', [1000, 150], ui.alpha(ui.color.raised, 0.92)).at(0, -120),
  [ui.sprite('Rule', 'FadeSides', [1000, 2], ui.color.accent).at(0, y) for y in [-45, -195]],
  ui.label('Title', title, 'hero', [800, 80]).tint(ui.color.accent).at(0, -94),
  ui.label(valueName, '', 'heading', [800, 46]).font(34).at(0, -158),
];

[
  ui.modal('LevelUp', [
    ui.c('AudioSource'),
    ui.c('LevelUp', {
      _levelCounter: 'Level',
      _levelUpFX: './Rays',
      _levelUpClip: sound('LevelUp'),
      _levelUpClip2: sound('LevelUpFanfare'),
      _levelUp2Delay: 0.45,
      _getRewardPop: borrowed.rewardPopup,
    }),
  ], [
    ui.rays(640).at(0, 110).hidden(),
    ui.group('Content', [ui.picture('Badge', 'Interface/Items/Experience', [220, 220]).at(0, 110), banner('HudLevelUp', 'Level')])
    .with(ui.popIn(0.45, from=0.4) { onFinished: [ui.call('LevelUp', 'OnLevelUpTweenEnded')] }),
    tapToContinue(ui.call('LevelUp', 'OnShowReward')),
  ], 0.95),

  ui.modal('NewCity', [
    ui.c('AudioSource'),
    ui.c('NewCityPopup', { _cityName: 'City', _buttonTap: './Tap', _titleClip: sound('NewCity'), _cityClip: sound('NewCityFanfare'), _levelUp2Delay: 0.7 }),
  ], [
    ui.backdrop('Dusk'),
    ui.rays(640).at(0, 110),
    ui.group('Content', [
      ui.picture('Badge', 'Interface/Items/Level', [220, 220]).at(0, 110).add(ui.icon('Icon', 'IconCity', 96, ui.color.accent)),
      banner('HudNewCity', 'City'),
    ]).with(ui.popIn(0.45, from=0.4)),
    tapToContinue(ui.call('NewCity', 'SetActive', false)).hidden(),
  ]),
]
