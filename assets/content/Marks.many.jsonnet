// The arrows that point people out, and the panel that draws them below the scope's frame.
local palette = import 'palette.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local mark(name, color) = ui.group(name, ui.group('Arrow', [
  ui.group('Bob', ui.sprite('Point', 'Triangle', [26, 22], color).at(0, 46)).with(ui.bob()),
])).with(s.c('Mark')) { layer: ui.layer };

{
  'Prefab/MarkPanel.template': ui.root('MarkPanel', [], depth=2.4).with(s.c('MarkPanel', { markCam: 'Camera' })),
  'Effect/Mark.template': mark('Mark', palette.bad),
  'Effect/MarkPVPAttacker.template': mark('MarkPVPAttacker', palette.bad),
  'Effect/MarkPVPKiller.template': mark('MarkPVPKiller', palette.arena),
}
