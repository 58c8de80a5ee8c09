// The title screen and the quit question.
local menus = import 'menus/menus.libsonnet';
local ui = import 'ui.libsonnet';

local title = (import 'menus/title.libsonnet')(ui, menus.goTo('Hub'), 'OnClickToExit');

local home = ui.window('Home', ui.c('Menu.Home', title.fields {
  _homoLogoControl: './Logo',
  _topBar: 'Menus/Chrome',
  _getRewardPop: 'Popups/Reward',
  btnCDKey: './GiftCode',
}), [
  title.children,
  ui.button('GiftCode', 'HomeGiftCode', [menus.open('GiftCode'), ui.call('Popups/GiftCode', '_OnEnable')], 'secondary', [230, 52], 'IconTicket').bottomLeft(ui.margin, ui.margin),
]).edit('Logo', function(logo) logo.with(ui.c('HomeLogoControl', title.logoFields)));

local quit = ui.popup('Quit', ui.c('Menu.QuitConfirm'), 'QuitTitle', [620, 320], [
  ui.label('Text', 'QuitText').font(26).fill(16, 0, 16, 84),
  ui.buttonRow([
    ui.button('Stay', 'QuitStay', ui.call('Quit', 'Dismiss'), 'secondary'),
    ui.button('Leave', 'QuitLeave', ui.call('Quit', 'Confirm'), 'danger').key('Return'),
  ]),
]);

{
  windows: [home],
  screens: [menus.screen('Home', ['Home']) + menus.controlled('_initialScreen')],
  popups: [quit + menus.registered('quitConfirm')],
}
