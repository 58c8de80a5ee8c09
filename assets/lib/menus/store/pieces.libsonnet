// What several of the store's windows are made of.
local packs = import 'campaign/packs.libsonnet';
local buy = import 'menus/store/buy-panel.libsonnet';
local ui = import 'ui.libsonnet';

{
  pack(name):: '@Items/Packs/' + name,
  // 'Coins', 'Diamonds' or 'DoubleDiamonds', in rising sizes.
  sizesOf(stem):: [stem + size for size in std.range(1, 6)],
  packsOf(stem):: std.map(self.pack, self.sizesOf(stem)),

  // A pack's picture over a glow; without a name, code sets the texture of `Picture`.
  art(name, width, color=ui.color.accent):: ui.box('Art', [width, width * 0.75], [
    ui.glow(width * 1.05, color),
    ui.picture('Picture', if name != null then 'Interface/Packs/' + packs[name].picture, [width, width * 0.75]),
  ]),
  // What a video earns: the pack's picture, with the video's badge in its corner.
  videoArt(name, width, color=ui.color.info):: $.art(name, width, color).add(
    ui.box('Badge', [width * 0.36, width * 0.36], [
      ui.sprite('Plate', 'Chamfer', [width * 0.36, width * 0.3], ui.color.info),
      ui.icon('Icon', 'IconVideo', width * 0.22, ui.color.text),
    ]).bottomRight(-width * 0.04, -width * 0.02)
  ),
  owned(caption='StoreOwned', size=[280, 64]):: ui.inset('Owned', size, [
    ui.icon('Icon', 'IconCheck', size[1] * 0.45, ui.color.good).left(14),
    ui.label('Label', caption, 'button').font(size[1] * 0.38).tint(ui.color.good).set({ maxLines: 1 }).fill(size[1] * 0.75, 4, 12, 4),
  ]).hidden(),
  videoButton(onClick, caption='StoreWatchVideo', name='Video', size=[280, 64]):: ui.button(name, caption, onClick, 'video', size, 'IconVideo'),
  link(name, caption, onClick):: ui.clickable(ui.label(name, caption, 'small', [170, 32]).tint(ui.color.info), onClick),

  // A card that sells one pack for `way`, by the button `Offer/Buy`.
  cell(name, size, children, way='Iap', onClick=null, look='', fields={}, panel={})::
    // A narrow card takes the low button, so that a price and its saving fit side by side in it.
    local buttonSize = [size[0] - 24, if size[1] < 300 || size[0] < 220 then 48 else 60];
    local price = { Iap: { _iapObject: './Offer/Buy', _iapLabel: './Offer/Buy/Label' }, Hard: { _hardCurrencyObject: './Offer/Buy', _hardCurrencyLabel: './Offer/Buy/Label' } };
    ui.card(name, size, children, look).add([
      ui.box('Offer', buttonSize, [
        ui.priceButton('Buy', if way == 'Hard' then 'Diamond', if onClick == null then ui.call('../..', 'BuyAny') else onClick, buttonSize),
        // Inside the button, at the end that the price, written from the left beside it, leaves free: clear of every
        // edge and of the pack's picture.
        ui.label('Off', '', 'strong', [90, 28]).font(20).tint('#fff2a8').alignRight().shadowed().right(14).hidden(),
      ]).bottom(12),
      $.owned(size=buttonSize).bottom(12),
    ]).with([
      ui.c('Menu.StoreItemPack', {
        _itemId: packs[name].itemId,
        _data: $.pack(name),
        _currencyText: 'PriceAmount',
        _offLabel: './Offer/Off',
        _percentageMoreText: 'PriceDiscount',
        _hasBuy: './Owned',
        _buyShow: './Offer',
        _buyBtn: './Offer/Buy',
      } + fields),
      buy.component(price[way] + panel),
    ]),

  // What a monthly card or a certificate pays at once and every day.
  terms(width)::
    local row(name, caption, y) = ui.inset(name, [width, 92], [
      ui.label('Caption', caption, 'caption').tint(ui.color.accent).alignLeft().wide(16).top(10),
      ui.price('Hard', 'Diamond', [width / 2 - 30, 38]).bottomLeft(16, 12),
      ui.price('Soft', 'Coin', [width / 2 - 6, 38]).bottomRight(8, 12),
    ]).top(y);
    ui.box('Terms', [width, 196], [row('First', 'StoreAtOnce', 0), row('Daily', 'StoreEveryDay', 104)]),
  termsFields:: {
    _firstHardCount: 'Terms/First/Hard/Label',
    _firstSoftCount: 'Terms/First/Soft/Label',
    _dailyHardCount: 'Terms/Daily/Hard/Label',
    _dailySoftCount: 'Terms/Daily/Soft/Label',
  },

  vipPerks(width):: ui.box('Perks', [width, 240], ui.column('Column', 60, [
    ui.iconLabel(perk[0], perk[1], 'Vip' + perk[0], [width, 44], 'strong', if perk[1] == 'Coin' || perk[1] == 'Energy' then ui.color.white else ui.color.accent)
    for perk in [['Rifle', 'IconSniper'], ['Coins', 'Coin'], ['Energy', 'Energy'], ['Delivery', 'IconTruck']]
  ])),

  // The certificate's offer, for its popup and for the store's page.
  certificate(name, size):: ui.box(name, size, [
    $.art('Certificate', 340).at(-size[0] / 4, 40),
    $.terms(380).at(size[0] / 4 - 10, 60),
    ui.label('Note', 'CertificateNote', 'small', [380, 56]).at(size[0] / 4 - 10, -76),
    buy.money(ui.call('../../..', 'OnClickToBuy'), size=[380, 64]).bottom(0, size[0] / 4 - 10),
    $.owned('StoreRunning', [380, 64]).bottom(0, size[0] / 4 - 10),
    $.link('Privacy', 'StorePrivacy', ui.call('..', 'OnClickPrivacyPolicyBtn')).bottom(16, -size[0] / 4 - 90),
    $.link('Service', 'StoreTerms', ui.call('..', 'OnClickTermsOfServiceBtn')).bottom(16, -size[0] / 4 + 90),
  ]).with(ui.c('Menu.SniperCertificatePackShow', $.termsFields { _buyPanel: './Buy', _hasGet: './Owned' })),
}
