// The upgrades of the equipped weapon.
local buying = import 'buying.libsonnet';
local layout = import 'layout.libsonnet';
local menus = import 'menus/menus.libsonnet';
local pages = import 'menus/pages.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local ui = import 'ui.libsonnet';

local Column = layout.columnWidth, TabSize = [110, 112];
local parts = ['Body', 'Muzzle', 'Grip', 'Scope', 'Clip', 'Ammo', 'Silencer'];
local onUpgrades(method) = ui.call('Windows/Upgrades', method);

local tab(part) =
  local face(name, color) = ui.box(name, TabSize, [
    ui.icon('Icon', if part == 'Body' then 'IconStock' else 'Icon' + part, 52, color).top(16),
    ui.label('Label', 'UpgradesPart' + part, 'caption', [100, 26]).tint(color).bottom(10),
  ]);
  ui.card(part, TabSize, [
    ui.card('Frame', TabSize, look='Selected'),
    face('Plain', ui.color.soft),
    face('Chosen', ui.color.accent),
    ui.sprite('Advised', 'Circle', [26, 26], ui.color.good).add(ui.icon('Icon', 'IconArrowUp', 16, ui.color.night)).topLeft(6, 6).with(ui.pulse(1.15)),
    ui.badge('Ready', 26).topRight(6, 6),
  ]).with([
    ui.c('Toggle', { onChange: [onUpgrades('ToggleValueChanged')] }),
    ui.c('ClickSound', { clip: 'Audio/Click' }),
    ui.c('Menu.UpgradePartName', { _partName: part, _label: './Plain', _labelSelect: './Chosen', _select: './Frame', _recommended: './Advised', _orderReady: './Ready' }),
  ]);

local upgrades = ui.window('Upgrades', [ui.c('AudioSource'), ui.c('Menu.Upgrades', {
  _weaponInfo: 'Windows/WeaponInfo',
  _rifleView: 'Showcase',
  _buyAreaTitleText: 'UpgradesNextLevel',
  _buyAreaTitleLabel: 'BuyArea/Title',
  _currentLevelText: 'UpgradesLevel',
  _currentLevelLabel: 'Actions/Level/Label',
  _buyAreasParent: 'Actions/BuyArea',
  _buyPanel: 'BuyArea/Buy',
  _buyPanelDelay: 0.7,
  _maxedOutPanel: 'Actions/Maxed',
  _upgradePartsName: ['Parts/Content/' + part for part in parts],
  _deliveryTimeObject: 'BuyArea/Delivery',
  _orderDeliveredObject: 'BuyArea/Delivered',
  _upgradeSound: menus.sound('Upgrade'),
  _weaponsScroll: 'Strip/Parts',
  _dialogPopup: 'Popups/Dialog',
  _btnFreeUpdate: 'BuyArea/Free',
  _freeUpdateHint: 'BuyArea/FreeHint',
})], [
  ui.screenTitle('UpgradesTitle'),
  layout.strip(ui.box('Strip', [100, TabSize[1]], [
    ui.list('Parts', [832, TabSize[1]], [118, TabSize[1]], std.map(tab, parts), vertical=false).fill(),
    ui.pointer('SelectHint').top(-40).with(ui.c('Menu.HintDisplay')).hidden(),
  ])).with(ui.slideIn(0, -180)),
  layout.actions([
    // The level's plate covers this once a part is chosen.
    ui.label('Hint', 'UpgradesChoosePart', size=[Column - 24, 36]).top(4),
    ui.card('Level', [Column, 44], ui.label('Label', '', 'strong').fill(12, 4)).top(),
    ui.panel('BuyArea', [Column, 180], [
      ui.label('Title', '', 'button', [Column - 80, 32]).font(21).alignLeft().topLeft(16, 10),
      ui.icon('Delivery', 'IconTruck', 28, ui.color.info).topRight(16, 12),
      ui.icon('Delivered', 'IconCheck', 28, ui.color.good).topRight(16, 12),
      buying.part('Buy').bottom(14),
      ui.button('Free', 'UpgradesFree', onUpgrades('OnClickToFreeUpdate'), 'buy', [Column - 32, 64], 'IconWrench').bottom(14),
      ui.pointer('FreeHint').at(0, -14),
      ui.pointer('BuyHint').at(0, -14).with(ui.c('Menu.HintDisplay')).hidden(),
    ]).bottom().with(ui.slideIn(400, 0, 0.22)),
    ui.card('Maxed', [Column, 180], [
      ui.icon('Icon', 'IconCrown', 64, ui.color.coin).top(32),
      ui.label('Label', 'UpgradesMaxed', 'heading', [Column - 32, 40]).bottom(30),
    ], 'Gold').bottom(),
  ]),
]);

local StageSize = [760, 320];
local maxThanks = ui.modal('UpgradeMaxThanks', [ui.c('AudioSource'), showcase.entrance, ui.c('Menu.WeaponUpgradeMaxThanks', showcase.thanksFields(StageSize) {
  _itemTitleLabel: './Name',
  _itemNoteLabel: './Note',
  _equipButton: 'Ending/Equip',
  _equipButtonDelay: 1,
  _control: 'Menus',
  _hub: 'Screens/HubScreen',
  _rifleView: 'Showcase',
  _openSound: menus.sound('Reward'),
})], [
  ui.rays(620).at(0, 20),
  ui.label('Heading', 'UpgradesMaxed', 'hero', [900, 80]).tint(ui.color.coin).at(0, 250),
  showcase.stage('MaxedWeapon', StageSize).at(0, 30),
  ui.label('Name', '', 'title', [700, 56]).at(0, -150),
  ui.label('Note', '', size=[700, 32]).at(0, -196),
  ui.group('Ending', ui.button('Equip', 'ArsenalEquip', ui.call('UpgradeMaxThanks', 'OnClickToEquip')).with(ui.popIn())).at(0, -268),
]) + menus.stacked(menus.level.thanks);

{
  windows: [pages.tracked(upgrades) + menus.controlled('_upgrades') + menus.registered('_weaponUpgrades')],
  screens: [menus.screen('Upgrades', ['WeaponStand', 'WeaponInfo', 'Upgrades']) + menus.controlled('_upgradesScreen')],
  popups: [maxThanks],
}
