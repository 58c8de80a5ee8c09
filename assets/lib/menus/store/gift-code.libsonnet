// The panel in which a gift code is typed.
local ui = import 'ui.libsonnet';

local call(method) = ui.call('Popups/GiftCode', method);

{
  popups: [ui.popup('GiftCode', ui.c('Menu.ExchangeCDKeyPanel', { _cdKeyLabel: 'Body/Input', _remindLabel: 'Input/Placeholder' }), 'HomeGiftCode', [620, 340], [
    ui.label('Hint', 'GiftCodeHint').wide().top(4),
    ui.textInput('Input', [460, 64], 24, { onChange: [call('ShowView')], onSubmit: [call('OnClickToConfirm')] }).top(60)
    .edit('Label', function(label) label.set({ markup: false }))
    .add(ui.label('Placeholder', 'GiftCodePlaceholder').tint(ui.color.dim).fill(16, 4)),
    ui.buttonRow([ui.button('Redeem', 'GiftCodeRedeem', call('OnClickToConfirm'))]),
  ])],
}
