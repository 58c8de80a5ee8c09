// The two message dialogs and the waiting overlay.
local menus = import 'menus/menus.libsonnet';
local ui = import 'ui.libsonnet';

local untitled(frame) = frame.edit('Header', function(header) header.hidden());

local dialog(name, type, fields, buttons, titled=true) = ui.popup(name, [
  ui.c(type, { _title: 'Header/Title', _content: 'Body/Text', _openSound: menus.sound('Open'), _okSound: menus.sound('Confirm') } + fields),
  ui.c('AudioSource'),
], '', [700, 380], [
  ui.label('Text').font(26).fill(16, 0, 16, 84),
  ui.buttonRow(buttons, 284),
], close=null).edit('Frame', if titled then function(frame) frame else untitled) + menus.stacked(menus.level.dialog) + menus.shared;

// The dialogs make their own sounds.
local button(name, caption, onClick, look='primary') =
  ui.button(name, caption, onClick, look, [264, 64]).change('ClickSound', { clip: null });

{
  // For a feature that needs one of its own. Without `titled` it has no title bar, for notices that have no title.
  dialog(name, minViewTime=0.6, titled=true):: dialog(name, 'Menu.DialogPopup', { _minViewTime: minViewTime }, [
    button('Ok', 'DialogOk', ui.call(name, 'OnClose')).key('Return'),
  ], titled),
  buttonDialog(name, minViewTime=0.4):: dialog(name, 'Menu.ButtonDialogPopup', {
    _minViewTime: minViewTime,
    _buttonOk: 'Ok/Label',
    _buttonCancel: 'Row/Cancel',
    _buttonCancelLabel: 'Cancel/Label',
    _cancelSound: menus.sound('Back'),
  }, [
    button('Cancel', 'DialogCancel', ui.call(name, 'OnClose'), 'secondary'),
    button('Ok', 'DialogOk', ui.call(name, 'OnUpgrade')).key('Return'),
  ]),

  popups: [
    $.dialog('Dialog'),
    $.buttonDialog('ButtonDialog'),
    ui.modal('Loading', [
      ui.c('Menu.LoadingPopup', { _inputLocker: './Veil', _canDismiss: false }),
      ui.c('DelayShow', { obj: './Label', DelayTime: 0.8 }),
    ], [
      ui.spinner(72).at(0, 20),
      ui.label('Label', 'PleaseWait', 'caption').tint(ui.color.soft).at(0, -48),
    ]) + menus.registered('_loadingView') + menus.stacked(menus.level.loading) + menus.shared,
  ],
}
