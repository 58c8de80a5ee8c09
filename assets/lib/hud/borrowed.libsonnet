// What the in-mission interface takes from the menus.
local assembly = import 'menus/assembly.libsonnet';
local bars = import 'menus/top-bar.libsonnet';
local ui = import 'ui.libsonnet';

{
  topBar: bars.live.hidden(),
  tips: bars.tips,
  popups: assembly.sharedPopups,
  registry: assembly.sharedRegistry { _topBarUI: 'TopBar', _screenManager: 'Screens', popUpManager: 'Popups', _uiCamera: './Camera' },
  rewardPopup: 'Popups/Reward',
  optionsButton: 'TopBar/Settings',
  openOptions: ui.call(self.registry._options, 'Show'),
}
