// The panels of the canvas menus, which `YorvPanelManager` opens by name.
local ui = (import 'ui.libsonnet').canvas;

local title = (import 'menus/title.libsonnet')(ui, ui.call('Home', 'OnClickToStart'), 'OnClickToBack');
local onward(panel, caption, method) =
  ui.button('Start', caption, ui.call(panel, method), size=[320, 88], icon='IconCrosshair').as('CanvasButton', 'UButton')
  .bottomRight(ui.margin, ui.margin).key('Return');
local page(name, type, backdrop, caption, children) =
  ui.window(name, ui.c(type), [ui.backdrop(backdrop), ui.screenTitle(caption), children]) { layer: ui.layer };

{
  // Over the top bar.
  'Home.template': ui.window('Home', ui.c('Menu.PanelHome', title.fields + title.logoFields), title.children)
                   .change('Canvas', { overrideSorting: true, sortingOrder: 2 }).blocking() { layer: ui.layer },
  'Hub.template': page('Hub', 'Menu.PanelHub', 'Workshop', 'HubTitle', onward('Hub', 'HubMissions', 'OnClickToStart')),
  'Arsenal.template': page('Arsenal', 'Menu.PanelArsenal', 'Workshop', 'HubArsenal', onward('Arsenal', 'HubMissions', 'OnClickToStart')),
  'MissionsMap.template':
    page('MissionsMap', 'Menu.PanelMissionsMap', 'Night', 'HubMissions', onward('MissionsMap', 'CanvasStartMission', 'OnClickToStartGame')),
  'QuitConfrim.template': ui.popup('QuitConfrim', ui.c('Menu.PanelQuit', { panelEnum: 'Pop' }), 'QuitTitle', [620, 320], [
    ui.label('Text', 'CanvasQuitText').font(26).fill(16, 0, 16, 84),
    ui.buttonRow([ui.button('Stay', 'QuitStay', ui.call('QuitConfrim', 'OnClickToBack'), 'secondary')]),
  ], close='OnClickToBack') { layer: ui.layer },
}
