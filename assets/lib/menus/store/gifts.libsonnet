// The popups that each sell one pack.
local menus = import 'menus/menus.libsonnet';
local pages = import 'menus/pages.libsonnet';
local buy = import 'menus/store/buy-panel.libsonnet';
local pieces = import 'menus/store/pieces.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local ui = import 'ui.libsonnet';

local gift(name, type, pack, fields, size, children) =
  ui.popup(name, ui.c(type, fields), 'Pack' + pack, size, children, close='OnClickToClose');
local buyButton(name, width=280) = buy.money(ui.call(name, 'OnClickToBuy'), size=[width, 64]);
local display(name, size, look) = ui.card('Display', size, look=look).add([
  ui.rays(size[1] - 10).at(0, 8),
  showcase.turning(name + 'Weapon', [size[0] - 20, 220]).at(0, 12),
]);

// The starter pack shows its rifle alone; the later packs show their coins beside it.
local weaponPack(name, type, pack, look, bonus=true) = gift(name, type, pack, {
  _packData: pieces.pack(pack),
  _buyPanel: 'Row/Buy',
  _weaponName: 'Display/Name',
  _weaponShow: 'Display/%sWeapon' % name,
  [if bonus then '_softRewardLabel']: 'Bonus/Amount',
  _watchVideoContent: 'Row/Video',
  btnExit: 'Frame/Close',
}, [880, 510], [
  display(name, [if bonus then 560 else 832, 322], look).topLeft().add([
    ui.tag('Once', 'StoreOnce', size=[170, 30]).topLeft(-8, 14),
    ui.label('Name', '', 'heading').set({ maxLines: 1 }).wide(16).bottom(14),
  ]),
  if bonus then ui.icon('Plus', 'IconPlus', 32, ui.color.accent).topRight(220, 145),
  if bonus then ui.card('Bonus', [200, 322], [
    pieces.art('Coins3', 180).top(64),
    ui.label('Amount', '', 'title').font(36).wide(10).bottom(50),
    ui.label('Caption', 'StoreCoins', 'caption').wide(10).bottom(22),
  ]).topRight(),
  ui.buttonRow([pieces.videoButton(ui.call(name, 'OnClickToWatchVideo')), buyButton(name)], 300),
]);

local vip = gift('Vip', 'Menu.GiftVIPPopup', 'Vip', {
  _vipPackData: pieces.pack('Vip'),
  _buyPanel: 'Body/Buy',
  _weaponShow: 'Display/VipWeapon',
  _hasBuy: 'Body/Owned',
}, [960, 510], [
  display('Vip', [500, 322], 'Purple').topLeft().add(ui.icon('Crest', 'Vip', 72).topLeft(12, 10)),
  pieces.vipPerks(380).topRight(4, 40),
  pieces.link('Privacy', 'StorePrivacy', ui.call('Vip', 'OnClickPrivacyPolicyBtn')).bottomLeft(0, 16),
  buyButton('Vip').bottom(),
  pieces.owned().bottom(),
]);

local daily(name, type, color) = gift(name, type, name, { _packData: pieces.pack(name), _buyPanel: 'Body/Buy', _buyRewardLabel: 'Body/Text' }, [620, 500], [
  ui.rays(300, color).at(0, 80),
  pieces.art(name, 290, color).top(4),
  ui.label('Text', '', 'strong', [540, 76]).font(25).top(232),
  buyButton(name).bottom(),
]);

local monthly = gift('MonthlyCard', 'Menu.GiftMonthlyPackPopup', 'Monthly', pieces.termsFields {
  _buyPanel: 'Body/Buy',
  _monthlyLastTime: 'Body/DaysLeft',
  _hasGet: 'Body/Owned',
}, [820, 460], [
  pieces.art('Monthly', 340).topLeft(10, 6),
  ui.label('DaysLeft', '', 'number', [340, 40]).tint(ui.color.accent).bottomLeft(10, 12),
  pieces.terms(380).topRight(),
  ui.label('Note', 'MonthlyNote', 'small', [380, 70]).topRight(0, 208),
  buyButton('MonthlyCard', 380).bottomRight(),
  pieces.owned('StoreCollected', [380, 64]).bottomRight(),
]);

local certificate = gift('Certificate', 'Menu.GiftSniperCertificatePackPopup', 'Certificate', { _show: 'Body/Offer' }, [860, 470], pieces.certificate('Offer', [812, 366]));

{
  // They lie over the windows that open them, and over an offer for missing energy.
  popups: [
    pages.tracked(popup) + menus.stacked(menus.level.confirmation - 1) + menus.shared
    for popup in [
      weaponPack('StarterPack', 'Menu.GiftStartPackPopup', 'Starter', 'Blue', bonus=false) + menus.registered('_giftStartPackage'),
      weaponPack('MidPack', 'Menu.GiftMidGamePackPopup', 'Mid', 'Red') + menus.registered('_giftMidPackage'),
      weaponPack('SniperPack', 'Menu.GiftSniperPackPopup', 'Sniper', 'Gold') + menus.registered('_giftSniperPackage'),
      vip + menus.registered('_giftVIP'),
      daily('DailyCoins', 'Menu.GiftDailyCoinPackPopup', ui.color.coin) + menus.registered('_giftDailyCoinPackage'),
      daily('DailyDiamonds', 'Menu.GiftDailyDiamondPackPopup', ui.color.diamond) + menus.registered('_giftDailyDiamondPackage'),
      monthly + menus.registered('_giftMothlyPack'),
      certificate + menus.registered('_sniperCertificatePack'),
    ]
  ],
}
