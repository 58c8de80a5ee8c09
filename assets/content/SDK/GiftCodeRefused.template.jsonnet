// The account service's word on a gift code that it did not redeem: the code is unknown or spent. OK goes back to
// what the player was doing, and only then is the game told.
local giftCode = (import 'publisher-sheet.libsonnet').giftCode;
local ui = import 'ui.libsonnet';

giftCode.sheet({ icon: 'IconWarning', color: ui.color.bad, text: 'PublisherGiftCodeRefused' }, [
  ui.button('Ok', 'DialogOk', giftCode.call('Decline')).key('Escape'),
])
