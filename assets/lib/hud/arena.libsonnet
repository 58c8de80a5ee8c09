// What arena matches add to the in-mission interface.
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
      ]).at(0, 24).with([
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
        ui.bar('Bar', [110, 10], ui.color.white).at(0, -8).add(ui.sprite('Front', 'BarFill', [106, 6], ui.color.bad).set({ fill: 'Horizontal' })),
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
  screens: [briefing],
  // TODO(#15): the result screen, the scoreboard and the network tip.
  popups: [],
  registry: { _pvpBriefing: 'Screens/PVPBriefing' },
}
