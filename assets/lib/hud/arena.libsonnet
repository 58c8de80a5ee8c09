// What arena matches add to the in-mission interface.
local pages = import 'menus/pages.libsonnet';
local buy = import 'menus/store/buy-panel.libsonnet';
local ui = import 'ui.libsonnet';

// One opponent of the briefing's list: badge and level, flag, name and rank score.
local opponentRow(name) = ui.inset(name, [560, 44], [
  ui.picture('Badge', null, [36, 36]).left(8),
  ui.label('Level', '', 'caption', [40, 28]).tint(ui.color.accent).left(44),
  ui.picture('Flag', null, [36, 24]).left(90),
  ui.label('Name', '', 'strong', [300, 32]).alignLeft().left(136),
  ui.iconLabel('Score', 'IconTrophy', '', [110, 32], 'number', ui.color.accent).right(8),
]).with(ui.c('PVPPlayerInfoLabel', {
  _userPVPLevel: './Level',
  _userPVPLevelTexture: './Badge',
  _playerName: './Name',
  _playerCountryFlag: './Flag',
  _playerScore: './Score/Label',
}));

// One participant of the scoreboard; the compact form leaves out the weapon and the health.
local participantRow(name, width=760) = local wide = width >= 700; ui.inset(name, [width, 46], [
  ui.rect('Self', ui.alpha(ui.color.accent, 0.18), [width, 46]).hidden(),
  ui.label('Place', '', 'number', [44, 32]).left(8),
  ui.box('Player', [if wide then 340 else 250, 40], [
    ui.picture('Flag', null, [36, 24]).left(0),
    ui.label('Name', '', 'strong', [if wide then 290 else 205, 32]).alignLeft().set({ maxLines: 1 }).left(44),
  ]).left(56).with(ui.c('PVPPlayerInfoLabel', { _playerName: './Name', _playerCountryFlag: './Flag' })),
  ui.picture('Weapon', null, [110, 36]).left(400) + (if wide then {} else { active: false }),
  ui.iconLabel('Health', 'IconHeart', '', [92, 32], 'number', ui.color.bad).left(508) + (if wide then {} else { active: false }),
  ui.label('KillsDeaths', '', 'number', [80, 32]).right(70),
  ui.label('Score', '', 'number', [60, 32]).tint(ui.color.accent).right(8),
]).with(ui.c('PVPPlayUserInfoLabel', {
  _rankIndex: './Place',
  _playerInfoLabel: './Player',
  _playerHP: './Health/Label',
  _killCountTip: './KillsDeaths',
  _playScore: './Score',
  _weaponTexture: './Weapon',
  _selfShow: './Self',
  _nomalColor: ui.color.white,
  _selfColor: ui.color.accent,
  _labelList: ['./Place', './Player/Name', './KillsDeaths'],
}));

local scoreboard = ui.popup('PVPScoreboard', ui.c('Menu.PVPPlayUserInfoPopup', {
  _titleByScore: './Frame/Body/ByScore',
  _dismissBtn: './Frame/Close',
  _titleByRelive: './Frame/Body/ByRelive',
  _reliveBG: './Frame/Body/Relive',
  _reliveDownTimeLabel: './Frame/Body/Relive/Count/Label',
  _btnRelive: './Frame/Body/Relive/Now',
  _buyPanel: './Frame/Body/Relive/Now',
  _userInfoContent: './Frame/Body/Rows',
}), 'PVPScoreboardTitle', [840, 600], [
  ui.label('ByScore', 'PVPScoreboardHint', 'caption', [760, 28]).tint(ui.color.text).top(0),
  ui.label('ByRelive', 'PVPReliveHint', 'strong', [760, 28]).tint(ui.color.bad).top(0).hidden(),
  ui.grid('Rows', [760, 50], [participantRow('Row')], 1, [0.5, 1]).at(0, 190).with(ui.c('PVPPlayUserInfoContent', {
    _userInfoGrid: '.',
    _userInfoLabels: ['./Row'],
  })),
  ui.box('Relive', [760, 70], [
    ui.sprite('Count', 'Circle', [64, 64], ui.color.bad).left(0).add(ui.label('Label', ui.raw('5'), 'title').font(34).fill()),
    buy.panel('Now', ['Hard'], ui.call('../../../../../..', 'OnClickToRelive'), [300, 64], buy.quiet { _beBuyMoney: false, _buyConfirmation: null, _buyThanks: null, _buyWeaponThanks: null, _buttonDialogPopup: null })
    .with(ui.c('Menu.StoreItemPack', { _itemId: 12, _data: '@Items/Packs/Relive' })).right(0),
  ]).bottom(0).hidden(),
]);

// A reward line of the result, with its VIP share beside it.
// A line's VIP share stands in the column under the VIP heading; the total has none.
local VipColumnRight = 190;
local rewardLine(name, caption, icon, y, vip=true) = ui.box(name, [560, 40], [
  ui.rect('Rule', ui.alpha(ui.color.edge, 0.6), [560, 1]).bottom(),
  ui.icon('Icon', icon, 24, ui.color.dim).left(8),
  ui.label('Caption', caption, 'body', [240, 32]).alignLeft().left(42),
  if vip then ui.label('Vip', '', 'caption', [110, 30]).tint(ui.color.accent).alignRight().right(VipColumnRight).with(ui.c('AnimatedNumericalText', { _stringFormat: '+{0:N0}' })),
  ui.label('Value', '', 'number', [140, 34]).alignRight().right(44).with(ui.c('AnimatedNumericalText', { _stringFormat: '{0:N0}' })),
  ui.icon('Coin', 'Coin', 28).right(8),
]).top(y).hidden().with(ui.fadeIn());
local reward(name, vip=true) = { label: './Plate/Rewards/' + name + '/Value', [if vip then 'vipLabel']: './Plate/Rewards/' + name + '/Vip', group: './Plate/Rewards/' + name };

local levelItem(name) = ui.inset(name, [250, 96], [
  ui.picture('Badge', null, [64, 64]).left(10),
  ui.label('Level', '', 'number', [40, 30]).tint(ui.color.accent).left(80, 20),
  ui.label('Name', '', 'strong', [150, 28]).alignLeft().left(84, -4).set({ maxLines: 1 }),
  ui.bar('Bar', [150, 10]).left(84, -32),
  ui.label('Exp', '', 'small', [150, 22]).alignRight().left(84, -18),
]).with(ui.c('PVPLevelItem', {
  _level: './Level',
  _levelName: './Name',
  _levelTexture: './Badge',
  _levelExp: './Exp',
  _levelProgress: './Bar/Fill',
}));

// The end of a match: the fighters, the reward, the rank with its score change and the arena level.
local settle = ui.box('PVPSettle').fill().hidden().with([ui.c('GameScreen.Screen'), ui.c('GameScreen.PVPSettle', {
  _userInfoContent: './Fighters/Rows',
  _quitButton: './Quit',
  _quitButtonWait: './Quit/Wait',
  _quitButtonLabel: './Quit/Label',
  _screenManager: '..',
  _labelAnimationTime: 0.6,
  _waitBetweenAnimations: 0.25,
  _missionReward: reward('Mission'),
  _headRewardItem: reward('Head'),
  _heartRewardItem: reward('Heart'),
  _totalRewardItem: reward('Total', vip=false),
  _rankGradeContent: './Plate/Rank',
  _rankNumLabel: './Plate/Rank/Place',
  _rankGradeScore: './Plate/Rank/Change',
  _pvpLevelContent: './Plate/Levels',
  _currentPVPLv: './Plate/Levels/Current',
  _nextPVPLv: './Plate/Levels/Next',
  _labelList: ['./Plate/Rewards/Mission/Value', './Plate/Rewards/Head/Value', './Plate/Rewards/Heart/Value'],
  _nomalColor: ui.color.white,
  _hasVIPColor: ui.color.accent,
})]).add([
  ui.veil(0.7),
  ui.label('Title', 'PVPSettleTitle', 'title', [900, 56]).top(28),
  ui.panel('Fighters', [560, 470], [
    ui.grid('Rows', [520, 52], [participantRow('Row', 520)], 1, [0.5, 1]).at(0, 205).with(ui.c('PVPPlayUserInfoContent', {
      _userInfoGrid: '.',
      _userInfoLabels: ['./Row'],
    })),
  ]).at(-310, 0),
  ui.panel('Plate', [600, 470], [
    ui.box('Rewards', [560, 204], [
      ui.label('VipHeading', 'PVPSettleVipBonus', 'caption', [220, 22]).tint(ui.color.accent).alignRight().topRight(VipColumnRight, 0),
      rewardLine('Mission', 'PVPSettleMission', 'IconSwords', 24),
      rewardLine('Head', 'PVPSettleHead', 'IconHeadshot', 68),
      rewardLine('Heart', 'PVPSettleHeart', 'IconHeart', 112),
      rewardLine('Total', 'PVPSettleTotal', 'IconTrophy', 164, vip=false),
    ]).top(12),
    ui.box('Rank', [560, 70], [
      ui.label('Caption', 'PVPSettleRank', 'caption', [200, 28]).alignLeft().left(8),
      ui.label('Place', '', 'title', [140, 52]).left(170),
      ui.iconLabel('ChangeIcon', 'IconStar', '', [60, 40], 'number', ui.color.accent).left(330),
      ui.label('Change', '', 'title', [140, 52]).tint(ui.color.accent).alignLeft().left(380),
    ]).top(230).hidden().with(ui.popIn()),
    ui.box('Levels', [560, 100], [levelItem('Current').left(0), ui.icon('To', 'IconNext', 32, ui.color.dim), levelItem('Next').right(0)]).bottom(24).hidden().with(ui.popIn()),
  ]).at(310, 0),
  ui.button('Quit', 'PVPSettleQuit', ui.call('PVPSettle', 'OnMenu'), 'primary', [280, 64], 'IconHome').bottom(20).add(
    ui.spinner(36, 'Wait').hidden()
  ),
]);

local networkTip = ui.popup('NetworkTip', ui.c('Menu.NetworkingTipPopup', { _messageLabel: './Frame/Body/Message' }), 'PVPNetworkingHeading', [620, 300], [
  ui.label('Message', '', 'body', [560, 120]).top(10),
  ui.buttonRow(ui.button('Ok', 'DialogOk', ui.call('../../../../..', 'Dismiss'), 'primary', [220, 60])),
]);

// The opponents of the match, and a countdown that nobody can skip.
local briefing = ui.box('PVPBriefing').fill().hidden().with([ui.c('GameScreen.Screen'), ui.c('PVPBriefing', {
  _userListGrid: './Plate/Opponents',
  _userInfoLabels: ['./Plate/Opponents/Row'],
  _downTimeLabel: './Plate/Count/Label',
  MaxStartDownTime: 3,
})]).add([
  ui.veil(0.55),
  ui.panel('Plate', [640, 520], [
    ui.label('Title', 'PVPBriefingTitle', 'title', [600, 52]).top(16),
    ui.label('Hint', 'PVPBriefingHint', 'caption', [600, 26]).tint(ui.color.text).top(64),
    ui.grid('Opponents', [560, 48], [opponentRow('Row')], 1, [0.5, 1]).at(0, 150),
    ui.sprite('Count', 'Circle', [84, 84], ui.color.accent).bottom(-42).add(ui.label('Label', ui.raw('3'), 'title').font(44).fill()),
  ]).at(0, 20).with([ui.popIn(), ui.c('UITweenerControl')]),
]);

{
  hud: ui.box('Arena').fill().hidden().add([
    ui.box('Hurt', children=[
      ui.overlay('Edges', 'Interface/Vignette', ui.alpha(ui.color.bad, 0.6)),
      ui.picture('Splat', 'Interface/BloodSplat', [520, 520]),
    ]).fill().hidden().with([ui.flash(0.9, [ui.call('.', 'SetActive', false)]), ui.c('UITweenerControl')]),
    ui.roundButton('Scoreboard', 'IconPodium', ui.call('HUD', 'OnClickToUserInfos'), 60).topLeft(ui.margin, 20),
    ui.glass('Health', [340, 40], [
      ui.icon('Icon', 'IconHeart', 24, ui.color.bad).left(12),
      ui.bar('Bar', [280, 16], ui.color.white).right(14).add(ui.sprite('Front', 'BarFill', [276, 12], ui.color.good).set({ fill: 'Horizontal' })),
    ]).bottom(ui.margin).with(ui.c('FillProgressBar', { _fill: './Bar/Front', _fillContent: './Bar/Fill' })),
    ui.iconLabel('EnemyInSight', 'IconEye', 'HudEnemyInSight', [200, 28], 'strong', ui.color.bad).bottom(74, 20).hidden(),
    // The kill feed: two lines at a time, the newest below.
    ui.box('KillFeed', [460, 96], [
      ui.glass('Line', [440, 40], [
        ui.icon('Skull', 'IconSkull', 22, ui.color.bad).left(10),
        ui.label('Text', '', 'caption', [390, 32]).alignLeft().left(40),
      ]).at(0, 24).hidden().with([
        ui.c('PositionTween', { from: [0, 24, 0], to: [0, -24, 0], duration: 0.25 }),
        ui.c('AlphaTween', { from: 0, to: 1, duration: 0.2 }),
        ui.c('PVPKillDownTipLabel', { _killDownTipLabel: './Text', _killFlag: './Skull', _tween: '.', _tweenApha: '.' }),
      ]),
    ]).topRight(ui.margin, 96).hidden().with(ui.c('PVPKillDownTipControl', {
      _killDownTip: 'HUDKillDownTip1',
      _selfkilledDownTip: 'HUDKillDownTip2',
      _selfkillerTip: 'HUDKillDownTip3',
      _killDownTipTF: './Line',
    })),
    // Templates of the marks that follow an opponent; the HUD copies them.
    ui.group('Marks', [
      ui.box('Health', [120, 40], [
        ui.bar('Bar', [110, 10], ui.color.white).at(0, -8).add(ui.sprite('Front', 'BarFill', [106, 6], ui.color.bad).set({ fill: 'Horizontal' }))
        .with(ui.c('PVPKillerHP')),
        ui.label('Damage', '', 'number', [80, 28]).tint(ui.color.bad).at(0, 14).with(ui.c('ScaleTween', { from: [1.4, 1.4, 1], to: [1, 1, 1], duration: 0.25 })),
        ui.icon('Head', 'IconHeadshot', 24, ui.color.accent).at(48, 14).hidden(),
      ]).hidden().with(ui.c('PVPKillerBlood', {
        _blood: './Bar/Front',
        _damage: './Damage',
        _headShot: './Head',
        _damageNumAni: './Damage',
        _headNumAni: './Head',
      })),
      ui.box('Name', [220, 30], [
        ui.picture('Flag', null, [30, 20]).left(0),
        ui.label('Text', '', 'caption', [184, 26]).alignLeft().left(36),
      ]).hidden().with(ui.c('PVPKillerName', { _country: './Flag', _name: './Text' })),
      ui.box('Arrow', [60, 60], [ui.icon('Pointer', 'IconArrowLeft', 40, ui.color.bad)]).hidden().with(ui.c('PVPKillerArrow', { dis: 120 })),
    ]),
  ]),
  hudFields: {
    _pvpContent: './Arena',
    _pvpUserHpBar: './Arena/Health',
    _pvpUserHurtTip: './Arena/Hurt',
    _pvpUserHurtBoodTF: './Arena/Hurt/Splat',
    _pvpScreenHavePeopleObj: './Arena/EnemyInSight',
    _pvpKillDownTip: './Arena/KillFeed',
    _pvpKillerHpTemplate: './Arena/Marks/Health',
    _pvpArrowTemplate: './Arena/Marks/Arrow',
    _pvpNameTemplate: './Arena/Marks/Name',
  },
  // The menus show the same tip.
  networkTip:: networkTip,
  screens: [briefing, settle],
  popups: [pages.tracked(scoreboard), networkTip],
  registry: {
    _pvpBriefing: 'Screens/PVPBriefing',
    _pvpSettle: 'Screens/PVPSettle',
    _pvpPlayUserInfoPopup: 'Popups/PVPScoreboard',
    _networkingTips: 'Popups/NetworkTip',
  },
}
