// The panel in which a gift code is typed.
local ui = import 'ui.libsonnet';

local call(method) = ui.call('Popups/GiftCode', method);

// It stands in the upper half of the screen, where a phone's keyboard leaves it in view while the code is typed. The
// floating tip that answers Redeem without a network rises from the bottom of the screen and stops below it (see the
// SDK layer's tip), so the tip never covers the title or the input.
local raised = 150;

{
  popups: [ui.popup('GiftCode', ui.c('Menu.ExchangeCDKeyPanel', { _cdKeyLabel: 'Body/Input', _remindLabel: 'Input/Placeholder' }), 'HomeGiftCode', [620, 300], [
    ui.label('Hint', 'GiftCodeHint').wide().top(4),
    ui.textInput('Input', [460, 64], 24, { onChange: [call('ShowView')], onSubmit: [call('OnClickToConfirm')] }).top(46)
    .edit('Label', function(label) label.set({ markup: false }))
    .add(ui.label('Placeholder', 'GiftCodePlaceholder').tint(ui.color.dim).fill(16, 4)),
    ui.buttonRow([ui.button('Redeem', 'GiftCodeRedeem', call('OnClickToConfirm'))]),
  ]).edit('Frame', function(frame) frame.at(0, raised))],
}
