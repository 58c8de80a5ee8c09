// The payment sheet when the payment service cannot be reached: nothing can be bought, and its one button goes back.
local payment = (import 'publisher-sheet.libsonnet').payment;
local ui = import 'ui.libsonnet';

payment.sheet({ icon: 'IconWarning', color: ui.color.bad, text: 'PublisherPaymentUnreachable' }, [
  ui.button('Back', 'PublisherBack', payment.call('Decline'), 'secondary', icon='IconBack').key('Escape').key('Return'),
])
