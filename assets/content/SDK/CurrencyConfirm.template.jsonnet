local overlay = import 'overlay.libsonnet';
local ui = import 'ui.libsonnet';

local answer(confirmed) = ui.call('CurrencyConfirm', 'Answer', confirmed);

overlay(ui, 'CurrencyConfirm', 85, [
  ui.veil(),
  ui.frame('Frame', 'CurrencyConfirmTitle', [620, 320], [
    ui.label('Message', '', 'number').fill(16, 0, 16, 84),
    ui.buttonRow([
      ui.button('No', 'DialogCancel', answer(false), 'secondary').key('Escape'),
      ui.button('Yes', 'DialogOk', answer(true), 'buy').key('Return'),
    ]),
  ]).with(ui.popIn()),
]).with(ui.c('CurrencyConfirmDialog', { _message: 'Message' }))
