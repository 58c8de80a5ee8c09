local payment = (import 'publisher-sheet.libsonnet').payment;
local ui = import 'ui.libsonnet';

payment.sheet({ icon: 'IconInfo', color: ui.color.info, text: 'PublisherPaymentNote' }, [
  ui.button('Cancel', 'DialogCancel', payment.call('Decline'), 'secondary').key('Escape'),
  // A payment takes a deliberate click: Enter does not buy.
  ui.button('Buy', 'PublisherBuy', payment.call('Accept'), 'buy'),
])
