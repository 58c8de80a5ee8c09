// The canvas menus, behind `TestController.ChangeUIDirection`. Their panels are the templates in UIPrefabs/.
local stand = import 'menus/arsenal/stand.libsonnet';
local added = import 'menus/assembly.libsonnet';
local config = import 'menus/canvas-config.libsonnet';
local bars = import 'menus/top-bar.libsonnet';
local s = import 'scene.libsonnet';
local toolkit = import 'ui.libsonnet';

local ui = toolkit.canvas;
local layers = { Base: 0, Pop: 3, Top: 4 };
local layer(name) = ui.group(name + 'Layer').with([
  s.c('Canvas', { overrideSorting: true, sortingOrder: layers[name] }),
  s.c('Menu.WindowManager'),
]);
// Opens the title in the scene's first frames.
local opener = s.c('AlphaTween', { duration: 0, onFinished: [s.call('Menus', 'OpenBasePanel', 'Home')] });

s.scene([
  ui.root('Menus', [
    ui.camera('BackCamera', 0).change('Camera', { clearMode: 'Color', backgroundColor: ui.color.night, cullingMask: 0 }),
    ui.backdrop('Workshop').with(s.c('Canvas', { overrideSorting: true, camera: 'BackCamera' })),
    ui.group('Opener').with(opener),
    [layer(name) for name in std.objectFields(layers)],
    bars.canvas.with(s.c('SetSortOrderController', { beSetOrderSelf: true, targetObj: 'BaseLayer', intervalOrderNum: 1 })),
    ui.group('Popups', added.sharedPopups).with(s.c('Menu.WindowManager')),
    bars.tips,
  ]).with([
    s.c('PanelControl', { popUpManager: './Popups', _uiCamera: './Camera' } + added.sharedRegistry),
    s.c('YorvPanelManager', {
      panelConfigs: [{ panelEnum: name, windowManager: name + 'Layer', rootTF: name + 'Layer' } for name in std.objectFields(layers)],
    }),
    s.c('UIConfigManager', config),
  ]),
  // The hub's turntable, always on: every panel but the hub's covers it with a backdrop of its own. The stand keeps to
  // the left of the stats block, as on the live hub, and a download shows on no window here.
  [
    object {
      components: [if c['$type'] == 'RifleView' then std.mergePatch(c, { _weaponDownloadStatus: null, _baseOffestPos: [0, 0, 0] }) else c for c in object.components],
      children: [if std.get(child, 'name') == 'WhileShown' then child { active: true } else child for child in std.get(object, 'children', [])],
    }
    for object in stand.objects
  ],
])
