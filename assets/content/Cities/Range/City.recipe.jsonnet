local kit = import 'art/city/kit.libsonnet';
local p = import 'art/city/plan.libsonnet';
local k = import 'art/city/shapes.libsonnet';

local distances = [25, 50, 75, 100, 125, 150];
local lawn = { color: '#7fae55', pattern: 'grass' };
local gravel = { color: '#cdbd98', pattern: 'asphalt' };
local t = p.town({ asphalt: lawn, pavement: lawn, kerb: lawn.color, quay: '#8a7a5c' });

local props = {
  ['marker%d' % distance]: { shapes: [
    k.bar([[1, 0, -0.1], [1, 2.6, -0.1]], 0.07, k.darkWood) + k.mirrored,
    k.box([2.8, 1.5, 0.1], [0, 2.1, 0], '#e8b323'),
    k.text(std.toString(distance), 0.9, [0, 2.1, 0.1], k.iron),
  ] }
  for distance in distances
} + {
  // Twenty long.
  berm: { shapes: k.profile([[-7, 0], [-1, 4.5], [1, 4.5], [7, 0]], 20, '#a98f66') { pattern: 'grass', shade: [1, 0.85] } + k.solid },
  sandbags: { shapes: [
    k.box([0.75, 0.26, 0.45], [-1.1 + layer % 2 * 0.36, 0.12 + layer * 0.22, 0], '#b8a678') { bevel: 0.09, smooth: 60 } + k.repeated(4 - layer % 2, [0.73, 0, 0])
    for layer in [0, 1, 2]
  ] },
};

local styles = { club: kit.style {
  pattern: 'planks',
  tints: { wall: '#7a5a3c', base: '#9a968c', trim: '#efe8d8', accent: '#35604f', glass: '#3d6180', deck: '#9a9894', roof: '#44604f' },
  windows: [['wide']],
  street: ['door', 'groundWindows'],
  roofs: [{ kind: 'pitched', pattern: 'ribs', pitch: 0.4 }],
} };

local field = [
  t.land(p.corners([-90, -50, 90, 178])),
  t.slab(p.corners([-89, -49, 89, 177]), round=0),
  [p.patch([x, 4, x + 6, 158], { color: '#8cb95e', pattern: 'grass' }) for x in std.makeArray(5, function(i) i * 12 - 27)],
  p.patch([-34, -30, 34, 3], gravel, { round: 2 }),
  [[
    p.path([[-32, distance], [32, distance]], 1.4, gravel),
    [p.put('marker%d' % distance, [side * (14 + distance / 8), distance], 180) for side in [-1, 1]],
  ] for distance in distances],
  p.run('berm', [-50, 166], [50, 166], 20),
  [[
    p.run('berm', [side * 46, 20], [side * 46, 166], 20),
    p.row('flagpole', [side * 36, 12], [side * 36, 150], 4, 0, { tints: { flag: '#d1402f' } }),
    p.row('floodlight', [side * 38, 30], [side * 38, 140], 4, -side * 90),
    p.row('sandbags', [side * 4, 2], [side * 28, 2], 5),
    p.row(['crates', 'drums'], [side * 33, 40], [side * 36, 135], 5, 20),
    p.strew(['fir', 'fir', 'tree'], [side * 71 - 15, -40, side * 71 + 15, 172], 70, 0.35),
    p.building('club', [side * 19 - 11, -27, side * 19 + 11, -16], 1, 'north'),
    p.put('lantern', [side * 10, -4]),
  ] for side in [-1, 1]],
  p.building('club', [-8, -28, 8, -14], 2, 'north', { bare: true }),
];

local countryside = [
  p.plain([-1400, -1400, 1400, 1400], '#76a352'),
  p.row('fir', [-220, 185], [220, 270], 130, 0, { distant: true, strewn: true, vary: 0.35, scale: [2, 2, 2] }),
  [p.distant('hill', at, [280, 90, 220]) for at in [[-330, 0, 380], [300, 0, 440], [-480, 0, 0], [480, 0, 40], [0, 0, -420]]],
  p.distant('peak', [0, 0, 760], [380, 240, 280]),
];

kit.recipe(import 'cities/range.libsonnet', p.merge([field, countryside]), styles, props)
