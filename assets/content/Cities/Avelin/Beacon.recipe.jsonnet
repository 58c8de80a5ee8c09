// The light that turns in the lighthouse's lantern (1.4 round, 2.6 high), as one sees it from the town: a bright
// band that runs round the glass, and on both sides a glare, brightest at its middle, that faces one way and so
// flares up as it turns towards the eye. Origin at the lantern's floor, on its axis. The glare ends 1.9 from the axis,
// within the gallery where a marksman stands (2.7 out), and it has no beam, so nothing sweeps across the gallery.
local k = import 'art/city/shapes.libsonnet';

local pi = std.acos(-1);
local middle = 1.3;
// A band of `width` degrees round the glass, in steps of about 8 degrees, between 0.2 and 2.4 above the floor.
local band(width, radius, color) =
  local steps = std.max(1, std.floor(width / 8)), step = width / steps;
  local at(angle, y) = [radius * std.sin(angle * pi / 180), y, radius * std.cos(angle * pi / 180)];
  [
    local from = -width / 2 + i * step, to = from + step;
    k.face([at(from, 0.2), at(to, 0.2), at(to, 2.4), at(from, 2.4)], color)
    for i in std.range(0, steps - 1)
  ];
// Rings that grow dimmer outwards, facing along +z.
local rings = [[0, 0.3, '#fff6e0'], [0.3, 0.6, '#e2ca94'], [0.6, 0.9, '#8c7852'], [0.9, 1.2, '#3c3326']];
local glare = [k.lathe([[ring[0], 0], [ring[1], 0]], 16, ring[2], [0, middle, 1.5]) { rotate: [90, 0, 0] } for ring in rings];

{
  baker: 'prop',
  output: 'Cities/Avelin/Beacon',
  shapes: [],
  children: [{ name: 'Lens', shapes: [k.group(band(36, 1.48, '#8a7a56') + glare) + k.around(2)] }],
}
