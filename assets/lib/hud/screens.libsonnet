// The briefing, pause, win and lost screens.
local borrowed = import 'borrowed.libsonnet';
local dossier = import 'dossier.libsonnet';
local headshotBar = import 'headshot-bar.libsonnet';
local ui = import 'ui.libsonnet';

local shared = { _topBar: 'TopBar', _regionPreviewPortrait: 'Portrait' };
// The pause, win and loss screens lie over the live scope: their shade hides it, so that none of its marks or
// numbers show between their buttons.
local OverScope = 1;
// The controls sheet's button says under it what it opens. The sheet's way back is its own corner button, the one
// way out that it shows.
local optionsButton = ui.iconButton('OptionsButton', 'IconMouse', ui.call('Paused', 'OnShowOptions')).topRight(ui.margin, ui.topBarHeight + 16)
                      .add(ui.label('Caption', 'HudControls', 'caption', [120, 20]).tint(ui.color.soft).bottom(-24));
local twinField(twin, name) = if twin.family.Label == 'Label' then name else name + 'TX';
local vipButton(screen) = dossier.sideButton('Vip', 'HudGetVip', ui.call(screen, 'OnClickToVIP'), 'Vip', 'arena');
// Both retry the mission; the first shows that it costs energy.
local retryButtons(make) = [make('Retry', 'Energy'), make('FreeRetry', 'IconRetry').hidden()];

local controlsPanel = ui.box('OptionsPanel').fill().hidden().add([
  ui.veil(0.6),
  ui.frame('Frame', 'HudControls', [620, 500], [
    ui.column('Lines', 48, [
      ui.inset('Line', [572, 42], [control.cap.at(-236, 0), ui.label('Label', control.key + 'Long').alignLeft().fill(100, 2, 12, 2)])
      for control in dossier.bindings
    ]).at(0, 52),
    ui.buttonRow(ui.button('Settings', 'HudSettings', borrowed.openOptions, 'secondary', [260, 60], 'IconSettings')),
  ], ui.call('Paused', 'OnBack')).at(0, -10),
]);

local rewardLine(name, icon, y, extra=[], color=ui.color.text) = ui.box(name, [654, 42], [
  ui.rect('Rule', ui.alpha(ui.color.edge, 0.6), [654, 1]).bottom(),
  ui.icon('Icon', icon, 26, ui.color.dim).left(8),
  ui.label('Caption', 'Reward' + name, 'body', [300, 34]).alignLeft().left(46),
  extra,
  ui.label('Value', '', 'number', [190, 36]).tint(color).alignRight().right(50).with(ui.c('AnimatedNumericalText', { _stringFormat: '{0:N0}' })),
  ui.icon('Coin', 'Coin', 30).right(12),
]).top(y).hidden().with([ui.fadeIn(), ui.c('AudioSource', { clip: 'Audio/Coin', volume: 0.5, playOnWake: true })]);
local reward(name) = { label: name + '/Value', group: name };

{
  briefing(twin):: dossier.screen('Briefing', ui.c('GameScreen.Briefing', shared {
    [twinField(twin, '_title')]: 'Title',
    [twinField(twin, '_briefing')]: 'Full',
    [twinField(twin, '_briefShort')]: 'Brief',
    _btnStart: './Start',
    _optionBtn: borrowed.optionsButton,
    _extraTweeners: ['./Dossier'],
    hintTournamentStartGame: './StartHint',
  }), [
    ui.label('Kicker', 'HudBriefing', 'caption', [654, 24]).alignLeft().top(),
    twin.label('Title', '', 'title', [654, 56]).alignLeft().set({ maxLines: 1 }).top(24),
    dossier.orders(twin, 92),
  ], [
    dossier.mainButton('Start', 'HudStart', ui.call('Briefing', 'OnStartMission'), 'IconCrosshair'),
    ui.pointer('StartHint').turn(90).at(200, -226).hidden(),
    dossier.controls,
  ]),

  paused(twin):: dossier.screen('Paused', ui.c('GameScreen.Paused', shared {
    [twinField(twin, '_briefing')]: 'Full',
    [twinField(twin, '_briefShort')]: 'Brief',
    [if twin.family.Label == 'Label' then '_retryButton' else '_retryButtonObj']: './Retry',
    [if twin.family.Label == 'Label' then '_retryButtonNoEnergy' else '_retryButtonNoEnergyObj']: './FreeRetry',
    _optionsButton: './OptionsButton',
    _backButton: './OptionsPanel/Frame/Close',
    _options: './OptionsPanel',
    _popupsWindowManager: 'Popups',
    _extraTweeners: ['./Dossier'],
  }), [
    dossier.heading('HudPaused'),
    dossier.orders(twin, 68),
  ], [
    dossier.leftButton(dossier.sideButton('Menu', 'HudMenu', ui.call('Paused', 'OnMenu'), 'IconHome')),
    retryButtons(function(name, icon) dossier.leftButton(dossier.sideButton(name, 'HudRetry', ui.call('Paused', 'OnRetry'), icon), 1)),
    dossier.mainButton('Resume', 'HudResume', ui.call('Paused', 'OnResume'), 'IconPlay'),
    dossier.controls,
    controlsPanel,
    optionsButton,
  ], veil=OverScope),

  win:: dossier.screen('Win', [
    ui.c('GameScreen.WinChooser', { winWithVideo: '.', _topBar: 'TopBar', _optionBtn: borrowed.optionsButton }),
    ui.c('GameScreen.WinMission', {
      _message: 'Message',
      _winSound: { clipName: 'Win' },
      _missionReward: reward('Mission'),
      _headshotReward: reward('Headshots'),
      _heartShotReward: reward('Heartshots'),
      _vipReward: reward('VipBonus'),
      _noVIPReward: reward('NoVipBonus'),
      _totalReward: reward('Total'),
      _labelAnimationTime: 0.3,
      _waitBetweenAnimations: 0.15,
      _nextButton: './Next',
      _watchVideoButton: './Video',
      _vipBtn: './Vip',
      _headShotCount: 'Headshots/Count',
      _headshotBonusGroup: './HeadshotBonus',
      _headshotBar: 'HeadshotBar',
      _coinTemplate: '@Hud/HeadshotCoin',
      _coinOrigin: 'Headshots/Icon',
      _coinTarget: 'HeadshotBar/Hole/Goal',
      _headShotCoinInterval: 0.35,
      _flashCoin: 'Headshots/Flash',
      _regionPreviewPortrait: 'Portrait',
      _getRewardPop: borrowed.rewardPopup,
    }),
  ], [
    dossier.heading('HudMissionComplete', ui.color.accent),
    ui.label('Message', '', 'body', [654, 78]).alignLeft().alignTop().top(56),
    rewardLine('Mission', 'IconCrosshair', 140),
    rewardLine('Headshots', 'IconHeadshot', 184, [
      ui.label('Count', '', 'strong', [60, 34]).tint(ui.color.accent).at(40, 0),
      headshotBar.flash('Flash').left(-14),
    ]),
    rewardLine('Heartshots', 'IconHeart', 228),
    rewardLine('VipBonus', 'IconCrown', 272, color=ui.color.coin),
    rewardLine('NoVipBonus', 'IconLock', 272, color=ui.color.dim),
    rewardLine('Total', 'IconStar', 326, color=ui.color.coin).sized(654, 56)
    .edit('Rule', function(rule) ui.sprite('Plate', 'CardGold', [654, 56]))
    .edit('Icon', function(icon) icon.tint(ui.color.coin).left(12))
    .edit('Caption', function(caption) caption.set(ui.styles.heading).left(50))
    .edit('Value', function(value) value.font(32).sized(190, 48)),
  ], [
    dossier.leftButton(ui.button('Video', 'HudDoubleCoins', ui.call('Win', 'OnClickToWatchVideo'), 'video', [300, 68], 'IconVideo')),
    dossier.leftButton(vipButton('Win')),
    dossier.mainButton('Next', 'HudContinue', ui.call('Win', 'OnNext'), 'IconNext'),
    ui.box('HeadshotBonus', [420, 60], headshotBar.bar('HeadshotBar')).bottom(20).hidden(),
  ], veil=OverScope),

  lost:: dossier.screen('Lost', ui.c('GameScreen.LostMission', shared {
    _message: 'Message',
    _tip: 'Tip',
    _loseSound: { clipName: 'Lose' },
    _retryButton: './Retry',
    _retryButtonNoEnergy: './FreeRetry',
    _vipButton: './Vip',
    _optionBtn: borrowed.optionsButton,
    _screenManager: '..',
  }), [
    dossier.heading('HudMissionFailed', ui.color.bad),
    ui.card('Reason', [654, 110], look='Red').top(68).add([
      ui.icon('Icon', 'IconWarning', 52, '#ffb3a8').left(26),
      ui.label('Message', '', 'heading').alignLeft().fill(100, 8, 16, 8),
    ]),
    ui.inset('Advice', [654, 188], [
      ui.iconLabel('Caption', 'IconInfo', 'HudTip', [300, 24], 'caption', ui.color.info).topLeft(20, 18),
      ui.label('Tip', '', 'body').font(24).alignLeft().alignTop().fill(20, 54, 20, 14),
    ]).bottom(),
  ], [
    dossier.leftButton(dossier.sideButton('Menu', 'HudMenu', ui.call('Lost', 'OnMenu'), 'IconHome')),
    dossier.leftButton(vipButton('Lost'), 1),
    retryButtons(function(name, icon) dossier.mainButton(name, 'HudRetry', ui.call('Lost', 'OnRetry'), icon)),
  ], veil=OverScope),
}
