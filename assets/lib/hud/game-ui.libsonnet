// The in-mission interface. `twin` is the family, toolkit or canvas, of the widgets that have both forms.
local arena = import 'arena.libsonnet';
local borrowed = import 'borrowed.libsonnet';
local celebrations = import 'celebrations.libsonnet';
local missionPopups = import 'events/mission-popups.libsonnet';
local hud = import 'hud.libsonnet';
local screens = import 'screens.libsonnet';
local ui = import 'ui.libsonnet';

function(twin) {
  objects: [
    ui.root('GameUI', depth=20, children=[
      ui.group('Screens', [hud(twin), screens.briefing(twin), screens.paused(twin), screens.win, screens.lost, arena.screens])
      .with(ui.c('GameScreen.ScreenManager', { _popupsWindowManager: 'Popups' })),
      borrowed.topBar,
      // In stacking order.
      ui.group('Popups', [celebrations, arena.popups, missionPopups, borrowed.popups]).with(ui.c('Menu.WindowManager')),
      borrowed.tips,
    ]).with(ui.c('PanelControl', borrowed.registry + arena.registry)) { position: [0, -5000, 0] },
  ],
}
