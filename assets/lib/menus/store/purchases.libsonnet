// The questions before a purchase, and the thanks after it.
local menus = import 'menus/menus.libsonnet';
local buy = import 'menus/store/buy-panel.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local ui = import 'ui.libsonnet';

local confirm = ui.call('Confirmation', 'ConfirmPurchase');

local confirmation = ui.popup('Confirmation', [
  ui.c('Menu.BuyConfirmation', {
    _title: 'Header/Title',
    _purchaseTitleText: 'BuyConfirmTitle',
    _instantDeliveryTitleText: 'BuySkipWaitTitle',
    _dialogPopup: 'Popups/Dialog',
    _dialogDeliveryTime: 'DialogDeliveryTime',
    _popupRoot: './Frame',
  }),
  buy.component(buy.fieldsAt('Prices', buy.everyWay[:4]) { _titleLabel: 'Body/Item', _labelTitleOverride: 'Body/Warning', _quantityLabel: 'Body/Quantity' }),
], '', [640, 380], [
  ui.icon('Icon', 'IconCart', 48, ui.color.accent).top(6),
  ui.label('Item', '', 'title', [560, 84]).font(34).top(60),
  ui.label('Warning', '', 'body', [560, 110]).top(60).hidden(),
  ui.label('Quantity', '', 'number', [120, 36]).top(136),
  ui.button('Cancel', 'DialogCancel', ui.call('Confirmation', 'CancelPurchase'), 'secondary', [264, 64]).bottomLeft(20),
  // Enter confirms a price in coins or diamonds; real money takes a click on the payment sheet.
  buy.buttons('Prices', buy.everyWay[:4], confirm, [264, 64], entered=['Soft', 'Hard', 'Instant']).bottomRight(20),
], close='CancelPurchase');

local cost(name, currency) = ui.price(name, currency, [170, 40]).bottom(80, 20);
local lockedTier = ui.popup('LockedTier', ui.c('Menu.BuyWeaponLockedTier', {
  _title: 'Header/Title',
  _buyTitleText: 'BuyLockedTitle',
  _buyLockedTier: 'Body/Text',
  _hardCostLabel: 'Body/Hard',
  _hardCost: 'Body/Hard/Label',
  _hardCostText: 'PriceAmount',
  _softCostLabel: 'Body/Soft',
  _softCost: 'Body/Soft/Label',
  _softCostText: 'PriceAmount',
  _grid: 'Buttons/Row',
  _btnOK: 'Row/Ok',
}), '', [680, 420], [
  ui.icon('Icon', 'IconLock', 48, ui.color.accent).top(),
  ui.label('Text', '', 'body', [600, 124]).font(24).top(56),
  cost('Soft', 'Coin'),
  cost('Hard', 'Diamond'),
  ui.buttonRow([
    ui.button('Cancel', 'StoreNotNow', ui.call('LockedTier', 'CancelPurchase'), 'secondary'),
    ui.button('Ok', 'StoreBuy', ui.call('LockedTier', 'ConfirmPurchase'), 'buy'),
  ]),
], close='CancelPurchase');

local thanks = ui.popup('Thanks', ui.c('Menu.BuyThanks', { _itemTitleLabel: 'Body/Item', _itemNoteLabel: 'Body/Note' }), 'BuyThanksTitle', [620, 380], [
  ui.icon('Icon', 'Gift', 84).top(),
  ui.label('Item', '', 'heading', [540, 44]).top(92),
  ui.label('Note', '', 'body', [540, 56]).top(138),
  ui.buttonRow([ui.button('Ok', 'DialogOk', ui.call('Thanks', 'Dismiss')).key('Return')]),
]);

local StageSize = [820, 330];
local heading(name, caption) = ui.label(name, caption, 'hero', [900, 80]).font(56).tint(ui.color.accent).shadowed().at(0, 260);
local ending(name, caption, method) = ui.button(name, caption, ui.call('WeaponThanks', method), size=[300, 68]).with(ui.popIn()).key('Return');
local weaponThanks = ui.modal('WeaponThanks', [showcase.entrance, ui.c('Menu.BuyWeaponThanks', showcase.thanksFields(StageSize) {
  _itemTitleLabel: './Name',
  _itemNoteLabel: './Note',
  _buyThanksTitle: './Bought',
  _buyMaxLVTitle: './Maxed',
  _okButton: 'Ending/Ok',
  _equipButton: 'Ending/Equip',
  _closeButton: './Close',
  _equipButtonDelay: 1,
  _weaponAni: '.',
  _weaponDownload: './BoughtWeapon/Download',
  _openSound: 'Audio/Reward',
})], [
  ui.rays(700).at(0, 30),
  heading('Bought', 'BuyWeaponThanksTitle'),
  heading('Maxed', 'UpgradesMaxed'),
  showcase.stage('BoughtWeapon', StageSize).at(0, 40),
  ui.label('Name', '', 'title', [700, 56]).shadowed().at(0, -150),
  ui.label('Note', '', size=[760, 32]).at(0, -196),
  ui.group('Ending', [ending('Equip', 'ArsenalEquip', 'OnClickToEquip'), ending('Ok', 'DialogOk', 'Dismiss')]).at(0, -268),
  ui.iconButton('Close', 'IconClose', ui.call('..', 'Dismiss')).topRight(ui.margin, ui.margin),
], 0.97);

{
  popups: [
    lockedTier,
    confirmation + menus.stacked(menus.level.confirmation) + menus.shared,
    thanks + menus.stacked(menus.level.thanks) + menus.shared,
    weaponThanks + menus.stacked(menus.level.thanks) + menus.registered('buyWeaponTanks') + menus.shared,
  ],
}
