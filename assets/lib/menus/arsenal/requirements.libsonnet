// How the equipped weapon measures up to the selected mission, and the popups that say so when it falls short.
local layout = import 'layout.libsonnet';
local menus = import 'menus/menus.libsonnet';
local ui = import 'ui.libsonnet';

local Cell = [148, 52];
local mark(name, icon, color) = ui.icon(name, icon, 22, color).right(8).hidden();
local marks = [mark('Ok', 'IconCheck', ui.color.good), mark('Advised', 'IconWarning', ui.color.accent), mark('Needed', 'IconLock', ui.color.bad)];
local markFields = { _okIcon: './Ok', _recommendedIcon: './Advised', _requiredIcon: './Needed' };
local chip(name, caption, value) = ui.inset(name, [Cell[0] - 6, Cell[1] - 6], [
  ui.label('Caption', caption, 'caption', [104, 18]).font(13).alignLeft().topLeft(10, 4),
  ui.label('Value', value, 'strong', [104, 24]).font(19).alignLeft().set({ maxLines: 1 }).bottomLeft(10, 2),
  marks,
]).hidden();

local statRow(stat) = chip(stat.id, 'Stat' + stat.id, '').with(ui.c('Menu.WeaponInfoParamComparer', markFields + layout.targetColors {
  _paramType: stat.id,
  _parameterLabel: './Value',
  _parameterText: 'Stat%sValue' % stat.id,
}));
local categoryRow(category) = chip(category.id, 'RequirementWeapon', layout.caption(category))
                              .add(ui.label('Or', 'RequirementOr', 'caption', [30, 18]).font(13).tint(ui.color.accent).topRight(26, 4))
                              .with(ui.c('Menu.WeaponInfoComparer', markFields { _category: category.id, _orObject: './Or' }));
local tierRow = chip('Tier', 'RequirementTier', '').with(ui.c('Menu.WeaponTierComparer', { _labelMaxTier: './Value', _iconCheckmark: './Ok', _iconRequired: './Needed' }));

local badge(name, pin) = ui.icon(name, pin, 26).left().hidden();

// A heading over up to `lines` lines of `columns` rows each.
local block(name, columns, lines=2, centred=false) =
  local size = [Cell[0] * columns, 30 + Cell[1] * lines];
  local rows = [tierRow] + std.map(categoryRow, layout.categories) + std.map(statRow, layout.stats);
  ui.box(name, size, ui.box('Shown', size, [
    if !centred then ui.box('Heading', [size[0], 26], [
      badge('Normal', 'PinMain'),
      badge('Repetition', 'PinFirefight'),
      badge('Special', 'PinSpecial'),
      badge('Daily', 'PinDaily'),
      ui.label('Label', '', 'caption').tint(ui.color.soft).alignLeft().fill(32, 0, 0, 0),
    ]).top(),
    if centred then ui.grid('Rows', Cell, rows, columns) else ui.grid('Rows', Cell, rows, columns, [0, 1]).at((Cell[0] - size[0]) / 2 - 3, (size[1] - Cell[1]) / 2 - 30),
  ])).with(ui.c('Menu.WeaponInfoRecommended', { _hideWhenEmpty: './Shown', _paramsRoot: './Shown/Rows' } + if centred then {} else {
    _normalMissionObject: 'Heading/Normal',
    _repetitionMissionObject: 'Heading/Repetition',
    _specialMissionObject: 'Heading/Special',
    _dailyMissionObject: 'Heading/Daily',
    _recommendedLabel: 'Heading/Label',
    _recommendedText: 'RequirementsAdvised',
    _requiredText: 'RequirementsNeeded',
  }));

local popup(name, title, content, missions, fields, canStart) =
  local call(method) = ui.call('Popups/' + name, method);
  local leave(event, screen) = [call(event), call('Dismiss'), menus.goTo(screen)];
  local button(id, caption, onClick, look, icon=null) = ui.button(id, caption, onClick, look, [260, 64], icon);
  ui.popup(name, ui.c('Menu.WeaponInfoRecommendedPopup', {
    _popupRoot: './Frame',
    _upgradesButton: 'Row/Upgrade',
    _updateBoxCol: 'Row/Upgrade',
    _arsenalButton: 'Row/Arsenal',
    _arsenalButtonLeft: 'Row/Browse',
    _equipButton: 'Row/Equip',
    _equipButtonLabel: 'Row/Equip/Label',
    _dialogPopup: 'Popups/Dialog',
    _dialogPopupText: 'DialogBetterWeaponNeeded',
    _missions: missions,
    [if canStart then '_startMissionButton']: 'Row/Start',
  } + fields), title, [700, 400], [
    ui.icon('Warning', 'IconWarning', 44, ui.color.accent).topLeft(8, 10) { active: canStart },
    ui.icon('Error', 'IconLock', 44, ui.color.bad).topLeft(8, 10) { active: !canStart },
    ui.label('Text', content, size=[100, 64]).alignLeft().wide(68, 8).top(),
    block('Demands', 4, centred=true).at(0, 0),
    ui.buttonRow([
      if canStart then button('Start', 'RequirementsStartAnyway', call('OnPressedStartAnyway'), 'secondary'),
      button('Browse', 'ArsenalTitle', leave('SendArsenalEvent', 'ArsenalCategories'), 'secondary', 'IconSniper'),
      button('Arsenal', 'ArsenalTitle', leave('SendArsenalEvent', 'ArsenalCategories'), 'primary', 'IconSniper'),
      button('Upgrade', 'UpgradesUpgrade', [ui.call('Windows/Upgrades', 'MarkShowMissionRecommended')] + leave('SendUpgradeEvent', 'Upgrades'), 'primary', 'IconWrench'),
      button('Equip', '', call('OnEquipWeapon'), 'primary'),
    ], 280),
  ]);

{
  block:: block,

  // `missions` refers to the window with `Menu.Missions`.
  popups(missions):: [
    popup('RecommendedParams', 'RequirementsAdvisedTitle', 'RecomendedContent', missions, {}, true),
    popup('RequiredParams', 'RequirementsNeededTitle', 'RequiredContent', missions, { _required: true }, false),
    popup('OneLineParams', 'RequirementsTitle', '', missions, { _isOneLine: true, _labelDescription: 'Body/Text', _spriteWarning: 'Body/Warning', _spriteError: 'Body/Error' }, true),
  ],
}
