// The stats of the weapon on the stand.
local layout = import 'layout.libsonnet';
local menus = import 'menus/menus.libsonnet';
local requirements = import 'requirements.libsonnet';
local ui = import 'ui.libsonnet';

local Width = layout.columnWidth - 40, BarSize = [Width, 10];
local bar(name, color) = ui.box(name, BarSize, ui.sprite('Fill', 'BarFill', BarSize, color).set({ fill: 'Horizontal' }))
                         .with(ui.c('ProgressBar', { foreground: './Fill' })).bottom();

local row(stat) = ui.box(stat.id, [Width, 38], [
  ui.icon('Icon', stat.icon, 20, ui.color.dim).topLeft(0, 2),
  ui.label('Name', 'Stat' + stat.id, 'caption', [120, 24]).tint(ui.color.soft).alignLeft().topLeft(28),
  ui.label('Value', '', 'strong', [172, 24]).font(19).alignRight().set({ maxLines: 1 }).topRight(),
  ui.label('Change', '', 'strong', [90, 24]).font(19).tint(ui.color.good).alignRight().topRight(92).hidden()
  .add(ui.icon('Better', 'IconArrowUp', 14, ui.color.good).right(-17)),
  ui.sprite('Track', 'BarTrack', BarSize).bottom(),
  bar('Maxed', '#53657e'),
  bar('Next', ui.color.good),
  bar('Now', ui.color.accent),
]).with(ui.c('Menu.WeaponInfoParam', {
  _paramType: stat.id,
  _parameterLabel: './Value',
  _upgradeParamLabel: './Change',
  _parameterProgress: './Now',
  _upgradeParamProgress: './Next',
  _maxedParamProgress: './Maxed',
  _parameterText: 'Stat%sValue' % stat.id,
  _parameterMaxedText: 'StatWithMaximum',
  _progressMaxValue: stat.most,
  _progressCurve: std.get(stat, 'curve', [[0, 0], [1, 1]]),
}));

local panel = ui.panel('Stats', [layout.columnWidth, layout.statsHeight], [
  ui.label('Name', '', 'title', [Width, 46]).font(34).alignLeft().set({ maxLines: 1 }).top(10),
  ui.label('Category', '', 'caption', [Width, 22]).tint(ui.color.accent).alignLeft().top(52),
  ui.column('Rows', 46, std.map(row, layout.stats)).at(0, -34),
]);

{
  windows: [
    ui.window('WeaponInfo', ui.c('Menu.WeaponInfo', {
      _weaponNameLabel: 'Stats/Name',
      _weaponLabel: 'Stats/Category',
      _info: 'Side/Stats',
      _recommended: './Demands',
    }), [
      ui.box(
        'Side', [layout.columnWidth, layout.statsHeight], panel
      ).topRight(ui.margin, ui.topBarHeight + 16).with(ui.slideIn(400, 0)),
      requirements.block('Demands', 5).topLeft(ui.margin, ui.topBarHeight + 84).hidden(),
    ]) + menus.registered('_weaponInfo'),
  ],
}
