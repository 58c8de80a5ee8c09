// The weapon's stats in the canvas menus, with the selected mission's targets beside them.
local layout = import 'menus/arsenal/layout.libsonnet';
local ui = (import 'ui.libsonnet').canvas;

local Width = layout.columnWidth - 40, RowHeight = 46;
local rows(name, first) = ui.grid(name, [Width, RowHeight], first, 1, [0, 1]).at(0, 81);
local bar(name, color) = ui.sprite(name, 'BarFill', [Width, 10], color).set({ fill: 'Horizontal' }).bottom();

local statRow = ui.box('Stat', [Width, 38], [
  ui.icon('Icon', 'IconDamage', 20, ui.color.dim).topLeft(0, 2),
  ui.label('Name', '', 'caption', [120, 24]).tint(ui.color.soft).alignLeft().topLeft(28),
  ui.label('Value', '', 'strong', [172, 24]).font(19).alignRight().topRight(),
  ui.label('Change', '', 'strong', [90, 24]).font(19).tint(ui.color.good).alignRight().topRight(84),
  ui.sprite('Track', 'BarTrack', [Width, 10]).bottom(),
  bar('Maxed', '#53657e'),
  bar('Next', ui.color.good),
  bar('Now', ui.color.accent),
]).with(ui.c('Menu.UWeaponInfoParam', {
  paramImage: './Icon',
  paramName: './Name',
  _parameterLabel: './Value',
  _upgradeParamLabel: './Change',
  _parameterProgress: './Now',
  _upgradeParamProgress: './Next',
  _maxedParamProgress: './Maxed',
  _progressCurve: [[0, 0], [1, 1]],
}));

local mark(name, icon, color) = ui.icon(name, icon, 20, color).right(8);
local targetRow = ui.group('Target', ui.inset('Content', [128, 38], [
  ui.label('Value', '', 'strong').font(19).alignLeft().fill(10, 2, 30, 2),
  mark('Ok', 'IconCheck', ui.color.good),
  mark('Advised', 'IconWarning', ui.color.accent),
  mark('Needed', 'IconLock', ui.color.bad),
])).with(ui.c('Menu.UWeaponInfoParamComparer', layout.targetColors {
  context: './Content',
  _parameterLabel: './Content/Value',
  _okIcon: './Content/Ok',
  _recommendedIcon: './Content/Advised',
  _requiredIcon: './Content/Needed',
}));

local demands = ui.box('Demands', [136, layout.statsHeight], ui.box('Shown', children=[
  ui.icon('Badge', 'PinMain', 40).top(8),
  ui.label('Kind', '', 'caption', [136, 22]).top(52),
  rows('Targets', targetRow),
]).fill()).with(ui.c('Menu.UWeaponInfoRecommended', {
  _hideWhenEmpty: './Shown',
  missionImage: 'Shown/Badge',
  missionTypeName: 'Shown/Kind',
  weaponInfoParamComparers: ['Targets/Target'],
}));

ui.box('WeaponInfo', [layout.columnWidth, layout.statsHeight], [
  ui.box('Slider', children=[
    ui.panel('Stats', [layout.columnWidth, layout.statsHeight], [
      ui.label('Title', '', 'title', [Width, 46]).font(34).alignLeft().top(10),
      ui.label('Category', '', 'caption', [Width, 22]).tint(ui.color.accent).alignLeft().top(52),
      rows('Rows', statRow),
    ]),
    demands.left(-144).hidden(),
  ]).fill().with(ui.slideIn(560, 0)),
]).topRight(ui.margin, ui.topBarHeight + 16).with(ui.c('Canvas', { overrideSorting: true, sortingOrder: 1 })).with(ui.c('Menu.UWeaponInfo', {
  tweenerList: ['./Slider'],
  weaponName: 'Stats/Title',
  weaponCategory: 'Stats/Category',
  _info: 'Slider/Stats',
  _recommended: 'Slider/Demands',
  weaponParamBase: 'Rows/Stat',
  weaponParamList: [{ paramType: stat.id, maxValue: stat.most } for stat in layout.stats],
})) { layer: ui.layer }
