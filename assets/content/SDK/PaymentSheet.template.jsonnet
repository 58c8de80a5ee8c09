local overlay = import 'overlay.libsonnet';
local ui = import 'ui.libsonnet';

local call(method) = ui.call('PaymentSheet', method);

overlay(ui, 'PaymentSheet', 90, [
  ui.veil(0.85),
  ui.frame('Frame', 'PublisherPaymentTitle', [620, 400], [
    ui.inset('Order', [100, 104], [
      ui.icon('Icon', 'IconCart', 48, ui.color.accent).left(24),
      ui.label('Product', '', 'heading').alignLeft().fill(92, 8, 180, 8),
      ui.label('Price', '', 'title', [150, 56]).alignRight().right(24),
    ]).wide().top(),
    ui.box('Notice', [100, 84], [
      ui.icon('Icon', 'IconInfo', 32, ui.color.info).left(32),
      ui.label('Text', 'PublisherPaymentNote').alignLeft().fill(92, 0, 12, 0),
    ]).wide().top(120),
    ui.buttonRow([
      ui.button('Cancel', 'DialogCancel', call('Decline'), 'secondary').key('Escape'),
      // A payment takes a deliberate click: Enter does not buy.
      ui.button('Buy', 'PublisherBuy', call('Accept'), 'buy'),
    ]),
  ]).with(ui.popIn()),
]).with(ui.c('platform.PublisherSheet', { _subject: 'Product', _detail: 'Price' }))
