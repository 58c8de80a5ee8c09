// The player's head picture and nickname.
local heads = import 'menus/heads.libsonnet';
local menus = import 'menus/menus.libsonnet';
local pages = import 'menus/pages.libsonnet';
local buy = import 'menus/store/buy-panel.libsonnet';
local ui = import 'ui.libsonnet';

local choice(index) = ui.toggle(
  'Head%d' % index,
  [104, 104],
  [ui.sprite('Frame', 'Outline', [104, 104], ui.color.accent).fill(-3), ui.sprite('Mark', 'Circle', [28, 28], ui.color.accent).topRight(-8, -8).add(ui.icon('Icon', 'IconCheck', 18, ui.color.ink))],
  [],
  ui.call('PlayerHead', 'ToggleChangeValue'),
  group=1,
) { below: [ui.picture('Picture', heads[index]._headNomalPic, [98, 98])] + super.below };

local head = ui.popup('PlayerHead', ui.c('Menu.PlayerHeadPopup', {
  _playerHeadIcon: 'Portrait/Picture',
  _playerName: 'Body/Name',
  _lvLabel: 'Body/Level',
  _lvPprogress: 'Body/Experience',
  _lvProgressVale: 'Body/Points',
  _selectHeadIcons: ['Choices/Head%d' % i for i in std.range(0, std.length(heads) - 1)],
}), 'PlayerTitle', [820, 500], [
  ui.rect('Portrait', ui.color.edge, [224, 224]).topLeft(12, 4).add(ui.picture('Picture', null, [220, 220])),
  ui.label('Name', '', 'number', [224, 38]).set({ maxLines: 1 }).topLeft(12, 236),
  ui.label('Level', '', 'caption', [110, 24]).tint(ui.color.accent).alignLeft().topLeft(12, 276),
  ui.label('Points', '', 'caption', [110, 24]).alignRight().topLeft(126, 276),
  ui.progressBar('Experience', [224, 14], ui.color.info).topLeft(12, 302),
  ui.button('Rename', 'PlayerRename', ui.call('PlayerHead', 'OnClickToChangeName'), 'secondary', [224, 60], 'IconEdit').bottomLeft(12, 2),
  ui.inset('Gallery', [500, 312], [
    ui.label('Caption', 'PlayerChooseHead', 'caption').wide(16).top(14),
    ui.grid('Choices', [118, 122], [choice(i) for i in std.range(0, std.length(heads) - 1)], 4).at(0, -18),
  ]).topRight(4, 4),
  ui.button('Confirm', 'DialogOk', ui.call('PlayerHead', 'OnClickToConfirm')).bottomRight(4, 0).key('Return'),
]);

local confirmName = ui.call('PlayerName', 'ConfirmTypedName');

local name = ui.popup('PlayerName', ui.c('Menu.PlayerNamePopup', {
  _inputPlayerName: 'Body/Input',
  _placeHolderLabel: 'Input/Placeholder',
  _labelWarning: 'Body/Warning',
  _warningCharCountKey: 'NameTooShort',
  _warningCharMaxCountKey: 'NameTooLong',
  _changeCost: '@Items/Packs/Rename',
  _buyPanel: 'Body/Price',
  _freeCost: 'Body/Free',
}), 'PlayerRename', [620, 380], [
  ui.label('Hint', 'NameHint').wide().top(),
  ui.textInput('Input', [440, 64], 16).top(48).add(ui.label('Placeholder', 'NamePlaceholder').tint(ui.color.dim).fill(16, 4))
  .edit('Label', function(label) label.set({ markup: false })).with(ui.c('PressTrigger', { onPress: [ui.call('PlayerName', 'OnPressPlayerNameInput')] })),
  ui.label('Warning', '', 'small').tint(ui.color.bad).wide().top(120),
  ui.label('Free', 'NameFree', 'strong').tint(ui.color.good).bottom(80),
  ui.price('Price', 'Diamond', [100, 36]).bottom(78).with(buy.component({ _hardCurrencyObject: './Label', _hardCurrencyLabel: './Label', _buyConfirmation: null })),
  ui.buttonRow([ui.button('Confirm', 'DialogOk', confirmName)]),
]);

{
  popups: [
    head + menus.registered('_playerHead') + menus.shared,
    pages.tracked(name) + menus.registered('_playerName') + menus.shared,
  ],
}
