// The purchase widget; see docs/content/store.md.
local ui = import 'ui.libsonnet';

local texts = {
  _iapValueFormatText: 'PriceMoney',
  _softCurrencyText: 'PriceAmount',
  _softCurrencyFreeText: 'PriceFree',
  _softCurrencyNotEnoughText: 'PriceShort',
  _hardCurrencyText: 'PriceAmount',
  _hardCurrencyFreeText: 'PriceFree',
  _hardCurrencyNotEnoughText: 'PriceShort',
  _deliveryTimeText: 'PriceDeliveryTime',
  _instantDeliveryTimeText: 'PriceSkipWait',
  _discountText: 'PriceDiscount',
  _softCurrencyDiscountIntegralText: 'PriceBefore',
  _hardCurrencyDiscountIntegralText: 'PriceBefore',
  _buyThanksTutorialNote: 'BuyThanksTutorialNote',
};
local popups = {
  _beBuyMoney: true,
  _buyConfirmation: 'Popups/Confirmation',
  _buyThanks: 'Popups/Thanks',
  _buyWeaponThanks: 'Popups/WeaponThanks',
  _buttonDialogPopup: 'Popups/ButtonDialog',
};

local above(name, color) = ui.label(name, '', 'small').tint(color).shadowed().set({ maxLines: 1 }).wide(2).top(-28);

// Each way to pay: the operation it runs, its button, and the fields that point into that button.
local ways = {
  Iap: {
    method: 'BuyIap',
    button(onClick, size): ui.priceButton('Iap', null, onClick, size),
    fields(at): { _iapObject: at, _iapLabel: at + '/Label' },
  },
  Soft: {
    method: 'BuySoftCurrency',
    button(onClick, size): ui.priceButton('Soft', 'Coin', onClick, size).add([above('Wait', ui.color.info), above('Before', ui.color.soft)]),
    fields(at): {
      _softCurrencyObject: at,
      _softCurrencyLabel: at + '/Label',
      _deliveryTimeObject: at + '/Wait',
      _deliveryTimeLabel: at + '/Wait',
      _softCurrencyIntegralLabel: at + '/Before',
    },
  },
  Hard: {
    method: 'BuyHardCurrency',
    button(onClick, size): ui.priceButton('Hard', 'Diamond', onClick, size).add(above('Before', ui.color.soft)),
    fields(at): { _hardCurrencyObject: at, _hardCurrencyLabel: at + '/Label', _hardCurrencyIntegralLabel: at + '/Before' },
  },
  Instant: {
    method: 'BuyInstantDeliver',
    button(onClick, size): ui.priceButton('Instant', 'Diamond', onClick, size).add(above('Wait', ui.color.info)),
    fields(at): { _instantDeliveryObject: at, _instantDeliveryCostLabel: at + '/Label', _instantDeliveryTimeLabel: at + '/Wait' },
  },
  Delivery: {
    method: 'Deliver',
    button(onClick, size): ui.button('Delivery', 'PriceCollect', onClick, 'primary', size, 'IconTruck'),
    fields(at): { _deliveryObject: at },
  },
};

{
  everyWay:: ['Iap', 'Soft', 'Hard', 'Instant', 'Delivery'],
  // For a panel whose window shows thanks of its own.
  quiet:: { _beRewardShow: false },

  // The bare component, for a layout of one's own.
  component(fields={}):: ui.c('Menu.BuyPanel', texts + popups + fields),

  // The buttons of the ways on offer share its width. `onClick` replaces their bindings: all of them, or by way.
  panel(name, offered, onClick={}, size=[280, 64], fields={})::
    self.buttons(name, offered, onClick, size).with(self.component(self.fieldsAt('.', offered) + fields)),

  // The two halves of `panel`, for a component that lies on another object than its buttons. Enter presses the button
  // of a way in `entered` when it is the only one shown.
  buttons(name, offered, onClick, size, entered=[])::
    local binding(way) = if 'method' in onClick then onClick else std.get(onClick, way, ui.call('../..', ways[way].method));
    local button(way) = ways[way].button(binding(way), size).hidden()
                        .with(if std.member(entered, way) then ui.c('KeyControl', { key: 'Return', implied: true }));
    ui.box(name, size, [
      ui.box('Ways', size, [button(way) for way in offered]).fill()
      .with(ui.c('UIDistribute', { _padding: [12, 0] })),
      ui.tag('Discount', size=[76, 26]).topRight(-10, -14).hidden(),
    ]),
  fieldsAt(path, offered):: std.foldl(
    function(sum, way) sum + ways[way].fields(path + '/Ways/' + way),
    offered,
    { _discountObject: path + '/Discount', _discountLabel: path + '/Discount/Label' }
  ),

  // One real-money button, whose window takes the click and shows the thanks.
  money(onClick, name='Buy', size=[280, 64], fields=self.quiet):: self.panel(name, ['Iap'], onClick, size, fields),
}
