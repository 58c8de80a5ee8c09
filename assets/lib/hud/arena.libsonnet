// What arena matches add to the in-mission interface.
local ui = import 'ui.libsonnet';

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
    // TODO(#15): the kill feed.
  ]),
  hudFields: {
    _pvpContent: './Arena',
    _pvpUserHpBar: './Arena/Health',
    _pvpUserHurtTip: './Arena/Hurt',
    _pvpUserHurtBoodTF: './Arena/Hurt/Splat',
    _pvpScreenHavePeopleObj: './Arena/EnemyInSight',
    // TODO(#15): _pvpKillDownTip, _pvpKillerHpTemplate, _pvpArrowTemplate, _pvpNameTemplate.
  },
  // TODO(#15): the arena's briefing and result screens, its popups, and their entries in PanelControl.
  screens: [],
  popups: [],
  registry: {},
}
