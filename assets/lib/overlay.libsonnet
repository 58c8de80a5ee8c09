// Interface roots that lie over every scene: the SDK layer's tips and dialog, and the publisher's sheets.
// They have a layer of their own, so their cameras draw nothing twice.
local layer = 29;

function(ui, name, depth, children)
  ui.root(name, children, depth).edit('Camera', function(camera) camera.change('Camera', { cullingMask: std.pow(2, layer), clearMode: 'Nothing' }))
  { layer: layer }
