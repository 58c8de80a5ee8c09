// The publisher's payment sheet: what is being bought and its price, a notice below them, and the sheet's answers.
// Its buttons call `PaymentSheet`, the sheet's component.
local overlay = import 'overlay.libsonnet';
local ui = import 'ui.libsonnet';

{
  call(method):: ui.call('PaymentSheet', method),

  sheet(notice, buttons):: overlay(ui, 'PaymentSheet', 90, [
    ui.veil(0.85),
    ui.frame('Frame', 'PublisherPaymentTitle', [620, 400], [
      ui.inset('Order', [100, 104], [
        ui.icon('Icon', 'IconCart', 48, ui.color.accent).left(24),
        ui.label('Product', '', 'heading').alignLeft().fill(92, 8, 180, 8),
        ui.label('Price', '', 'title', [150, 56]).alignRight().right(24),
      ]).wide().top(),
      ui.box('Notice', [100, 84], [
        ui.icon('Icon', notice.icon, 32, notice.color).left(32),
        ui.label('Text', notice.text).alignLeft().fill(92, 0, 12, 0),
      ]).wide().top(120),
      ui.buttonRow(buttons),
    ]).with(ui.popIn()),
  ]).with(ui.c('platform.PublisherSheet', { _subject: 'Product', _detail: 'Price' })),
}
