// The shell of the menus. Their windows come from assets/lib/menus/features.libsonnet.
local added = import 'menus/assembly.libsonnet';
local menus = import 'menus/menus.libsonnet';
local bars = import 'menus/top-bar.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local backButton = ui.iconButton('Back', 'IconBack', [s.call('Windows/Arsenal', 'OnClickToBackPVP'), menus.goBack]).change('ClickSound', { clip: 'Audio/Back' })
                   .topLeft(ui.margin, ui.topBarHeight + 16)
                   .with([ui.layerAt(2), s.c('UIFixedRealSize', { _realSizeFactor: 1.4, _power: 0.3 })]);

s.scene([
  ui.root('Menus', [
    ui.camera('BackCamera', 0).change('Camera', { clearMode: 'Color', backgroundColor: ui.color.night, cullingMask: 0 }),
    ui.group('Screens', added.screens),
    ui.group('Windows', added.windows).with(s.c('Menu.WindowManager', { _blockInputInTransitions: true })),
    ui.group('Chrome', [backButton, bars.live]),
    ui.group('Overlays', added.overlays).with(ui.layerAt(3)),
    ui.group('Popups', added.popups).with(s.c('Menu.WindowManager')),
    bars.tips,
  ]).with([
    s.c('PanelControl', { _menuControl: '.', _topBarUI: 'Chrome/TopBar', popUpManager: './Popups', _uiCamera: './Camera' } + added.registry),
    s.c('Menu.Control', {
      _windowManager: './Windows',
      _popupsWindowManager: './Popups',
      _backButton: 'Chrome/Back',
      _menuMusic: menus.sound('MenuTheme', 0.3) { isLoop: true },
    } + added.control),
    added.components,
  ]),
  added.objects,
])
