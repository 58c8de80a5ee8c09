// What the in-mission interface takes from the menus.
local ui = import 'ui.libsonnet';

{
  topBar: ui.group('TopBar'),
  tips: [],
  popups: [],
  registry: {},
  rewardPopup: null,
  openOptions: null,
  optionsPanel(onClose): ui.group('Options'),
}
