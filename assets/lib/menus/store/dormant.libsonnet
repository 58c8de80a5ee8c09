// Popups that nothing opens at present: those about powerups, the monthly card's prize and the remote banner.
local menus = import 'menus/menus.libsonnet';
local pages = import 'menus/pages.libsonnet';
local pieces = import 'menus/store/pieces.libsonnet';
local ui = import 'ui.libsonnet';

local kinds = ['Precision', 'Spotter', 'SlowMo'];
local sounds = { _openSound: menus.sound('Open'), _okSound: menus.sound('Confirm') };
local powerupCell(name, onClick=null) = pieces.cell(name, [260, 320], [
  ui.label('Title', 'Pack' + name, 'heading', [236, 40]).font(23).set({ maxLines: 1 }).top(16),
  pieces.art(name, 220, ui.color.info).top(66),
], 'Hard', onClick);

local buyPowerup = ui.popup('BuyPowerup', ui.c('Menu.BuyPowerupPopup', { _buyThanks: 'Popups/Thanks' }), 'PowerupBuyTitle', [600, 424], [
  ui.grid('Cells', [276, 320], std.map(powerupCell, kinds + ['Powerups'])),
]);

local powerupOffer = ui.popup('PowerupOffer', ui.c('Menu.PowerupOfferPopup', sounds { _buyPanel: 'Body/Powerups' }), 'StoreSpecialOffer', [660, 424], [
  powerupCell('Powerups', ui.call('PowerupOffer', 'OnGetNow')).left(),
  ui.label('Text', 'PowerupOfferText', 'body', [324, 280]).font(25).alignLeft().right(),
], close='OnClose');

local reminder = ui.popup('PowerupReminder', ui.c('Menu.PowerupRemainderPopup', sounds {
  _title: 'Header/Title',
  _content: 'Body/Text',
  _description: 'Body/Description',
  _details: [{ Powerup: '@Items/' + kind, Icon: 'Body/' + kind, ContentKey: 'PowerupReminderText', DescriptionKey: 'PowerupAbout' + kind } for kind in kinds],
}), '', [680, 380], [
  [ui.icon(kind, kind, 150).topLeft(20, 16) for kind in kinds],
  ui.label('Text', '', 'strong', [420, 76]).font(26).alignLeft().topRight(0, 8),
  ui.label('Description', '', 'body', [420, 90]).alignLeft().alignTop().topRight(0, 90),
  ui.buttonRow([ui.button('Ok', 'DialogOk', ui.call('PowerupReminder', 'OnClose'))]),
], close=null);

local prize = ui.popup('MonthlyPrize', ui.c('MonthlyCardPopup', { _dayNumber: 'Body/Days', _labelCollect: 'Collect/Label', _item: '@Items/MonthlyCard' }), 'PackMonthly', [560, 450], [
  pieces.art('Monthly', 280).top(),
  ui.label('Days', '', 'number').wide().top(222),
  ui.buttonRow([ui.button('Collect', 'PriceCollect', ui.call('MonthlyPrize', 'OnCollectPressed'))]),
], close=null);

local answer(name, method, look) = ui.button(name, '', ui.call('Banner', method), look).bottom(20).add(ui.spinner(36).hidden())
                                   .with(ui.c('ButtonProcess', { _label: './Label', _loading: './Spinner' }));
local screens = ['Hub', 'ArsenalCategories', 'Arsenal', 'Upgrades'];
local banner = ui.modal('Banner', ui.c('Menu.CustomBanner', {
  _baseWidget: './Plate',
  _acceptButton: 'Plate/Accept',
  _closeButton: 'Plate/Decline',
  _closeButton2: 'Plate/Close',
  _titleLabel: 'Plate/Title',
  _contentLabel: 'Plate/Text',
  _picture: 'Plate/Picture',
  _errorPopup: 'Plate/Error',
  _screens: ['Screens/%sScreen' % screen for screen in screens],
  _control: 'Menus',
  _arsenal: 'Windows/Arsenal',
  _hubScreen: 'Screens/HubScreen',
  _arsenalCategoriesScreen: 'Screens/ArsenalCategoriesScreen',
  _arsenalScreen: 'Screens/ArsenalScreen',
  _buyThanks: 'Popups/Thanks',
  _buyWeaponThanks: 'Popups/WeaponThanks',
  _buyConfirmation: 'Popups/Confirmation',
  _giftConfirmation: 'Popups/GiftConfirmation',
  _buyNotEnoughSoftCurrency: 'Popups/NotEnoughCoins',
  _buyNotEnoughHardCurrency: 'Popups/NotEnoughDiamonds',
}), ui.panel('Plate', [720, 460], [
  ui.picture('Picture', null, [100, 100]).fill(8, 8, 8, 100),
  ui.label('Title', '', 'title').wide(60).top(24),
  ui.label('Text').font(26).fill(40, 96, 40, 130),
  ui.label('Error', 'BannerFailed', 'strong').tint(ui.color.bad).shadowed().wide(24).bottom(96).hidden(),
  answer('Decline', 'OnReject', 'secondary').set({ anchors+: { left: [0, 20], right: [0.5, 0] } }),
  answer('Accept', 'OnAccept', 'buy').set({ anchors+: { left: [0.5, 20], right: [1, -20] } }),
  ui.closeButton(ui.call('Banner', 'OnReject')),
]));

{ popups: [pages.tracked(buyPowerup), pages.tracked(powerupOffer), reminder, prize, pages.tracked(banner)] }
