// Every sprite of the skin, by name.
local emblems = import 'emblems.libsonnet';
local glyphs = import 'glyphs.libsonnet';
local svg = import 'svg.libsonnet';

(import 'surfaces.libsonnet')
+ { ['Icon' + name]: svg.drawing(40, 40, svg.place(0.8, 0.8, 1.6, glyphs[name]('#ffffff'))) for name in std.objectFields(glyphs) }
+ { [name]: svg.drawing(64, 64, emblems.icons[name]) for name in std.objectFields(emblems.icons) }
+ emblems.pins
