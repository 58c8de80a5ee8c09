// What fills one bay of a street floor: 6 wide and 4.2 high, on the wall z = 0.
local k = import 'shapes.libsonnet';

local lit = { glow: '#ffdf9e', glowShare: 0.96 };
local display(size, at) = k.panel(size, at, '$glass') + lit + { gloss: 0.6, shade: [1.35, 0.6] };
local spill = k.lamp(6, [0, 2.4, 1.6], '#b58a4e');
local paints = { paint: ['#1f5a4c', '#8f2f2f', '#24466e', '#3a3a44', '#b5652a', '#2c7b86'], ware: ['#e9b44c', '#d9604c', '#e8e2d0', '#79a86b'] };
local letterHeight(name, room, tallest) = std.min(tallest, room / std.length(name));

local awning = [
  k.group([
    k.face([[-0.26, 2.55, 1.45], [0.26, 2.55, 1.45], [0.26, 3.15, 0.1], [-0.26, 3.15, 0.1]], stripe[0]) { twoSided: true },
    k.cutout([[-0.26, 0], [-0.26, -0.16], [0, -0.26], [0.26, -0.16], [0.26, 0]], [0, 2.55, 1.45], stripe[0]),
  ], [stripe[1], 0, 0]) + k.repeated(5, [1.04, 0, 0]) + k.near
  for stripe in [['$paint', -2.34], [k.white, -1.82]]
] + [k.face([[-2.6, 2.45, 1.45], [2.6, 2.45, 1.45], [2.6, 3.15, 0.1], [-2.6, 3.15, 0.1]], '$paint') { tone: 1.45 } + k.far];

local front(name, letters) = [
  k.panel([5.5, 3.9], [0, 0, 0.05], '$paint'),
  display([3.4, 2.3], [0.8, 0.65, 0.09]),
  display([1.1, 2.7], [-1.8, 0.25, 0.09]),
  k.sheen([1.1, 1.7], [-1.8, 1.2, 0.115]) + lit,
  k.group([
    k.ledge([5.7, 0.1, 0.28], [0, 3.85], '$paint'),
    k.panel([0.08, 2.3], [0.8, 0.65, 0.14], '$paint'),
    k.panel([1.1, 0.12], [-1.8, 1.1, 0.14], '$paint'),
    k.panel([3.4, 0.05], [0.8, 0.9, 0.115], k.wood) + k.repeated(2, [0, 0.62, 0]),
    k.panel([0.34, 0.36], [-0.55, 0.95, 0.115], '$ware') + k.repeated(5, [0.68, 0, 0]),
    k.cutout(k.circle(0.17, 6), [-0.3, 1.72, 0.115], '$ware') { tone: 0.8 } + k.repeated(4, [0.74, 0, 0]),
    k.text(name, letterHeight(name, 4.6, 0.42), [0, 3.52, 0.1], '#f6ecd0') + letters,
  ]) + k.near,
  k.panel([std.min(4.4, std.length(name) * 0.4), 0.2], [0, 3.42, 0.1], '#d8d0ba') + letters + k.far,
  spill,
];

local doorway(outline) = [
  k.cutout(outline(2, 3.1), [0, 0, 0.04], '$trim'),
  k.cutout(outline(1.5, 2.8), [0, 0, 0.08], '$accent') { pattern: 'ribs' },
  k.group([
    k.panel([0.04, 2.7], [0, 0, 0.11], k.iron),
    k.ledge([2.2, 0.12, 0.45], [0, 0], k.concrete),
    k.ledge([0.2, 0.3, 0.22], [1.25, 2.4], k.lampLight) + k.shines(k.lampLight),
  ]) + k.near,
  k.lamp(5, [1.25, 2.5, 0.7], '#b58a4e'),
];
local sideWindows = k.group([
  k.panel([1.2, 1.9], [0, 1.1, 0.04], '$trim'),
  k.panel([0.95, 1.65], [0, 1.22, 0.08], '$glass') { gloss: 0.7, shade: [1.3, 0.72], glow: '#ffd88f', glowShare: 0.5 },
  k.panel([0.06, 1.65], [0, 1.22, 0.11], '$trim') + k.near,
], [2.05, 0, 0]) + k.mirrored;

{
  // A painted shop front; every other one gets an awning.
  shops(names):: {
    ['shop' + names[i]]: { tints: paints, shapes: [front(names[i], k.shines('#fff3d0')), if i % 2 == 0 then awning else []] }
    for i in std.range(0, std.length(names) - 1)
  },

  // A dark front with a glowing name and a sign that stands out from the wall.
  neonShops(names, colors):: {
    ['shop' + names[i]]: {
      local neon = colors[i % std.length(colors)],
      tints: paints { paint: ['#20242e', '#2b2238', '#1c2f38'] },
      shapes: [
        front(names[i], { color: neon, glow: neon }),
        k.panel([5.5, 0.09], [0, 3.05, 0.12], neon) + k.shines(neon),
        k.ledge([0.2, 3.3, 1], [2.6, 4.5], neon) + k.shines(neon),
        k.group([
          k.group([k.text(names[i][j], 0.52, [0, 7.3 - j * 0.76, 0.13], '#1a1c26') for j in std.range(0, std.min(3, std.length(names[i]) - 1))], [2.6, 0, 0.55]) { rotate: [0, yaw, 0] }
          for yaw in [90, -90]
        ]) + k.near,
        k.lamp(8, [2, 4.2, 1.6], neon, 0),
      ],
    }
    for i in std.range(0, std.length(names) - 1)
  },

  // An open arch under a cloth, with wares before it.
  booths(names):: {
    ['shop' + name]: {
      tints: { paint: ['#b5412f', '#1f7f8c', '#d8962c', '#6c3f7a', '#2f5f9a'], ware: paints.ware },
      shapes: [
        k.cutout(k.pointedArch(4.2, 3.5), [0, 0, 0.04], '$trim'),
        k.cutout(k.pointedArch(3.6, 3.15), [0, 0, 0.08], '#3d2c24') + lit + { glow: '#e8a85c', shade: [1.3, 0.7] },
        k.face([[-2.3, 2.5, 1.5], [2.3, 2.5, 1.5], [2.3, 3.2, 0.12], [-2.3, 3.2, 0.12]], '$paint') { twoSided: true, pattern: 'ribs' },
        k.group([
          k.ledge([2.6, 0.75, 0.6], [0.3, 0], k.wood) { pattern: 'planks' },
          k.cone(0.27, 0.35, 6, '$ware', [-0.6, 0.75, 0.33]) + k.repeated(4, [0.6, 0, 0]),
          k.panel([0.7, 1.7], [2.45, 0.6, 0.1], '$paint') { pattern: 'slabs' },
          k.text(name, letterHeight(name, 4, 0.36), [0, 3.72, 0.06], k.darkWood),
        ]) + k.near,
        spill,
      ],
    }
    for name in names
  },

  names(props):: std.objectFields(props),

  door: { shapes: [doorway(k.arch), sideWindows] },
  pointedDoor: { shapes: doorway(k.pointedArch) },
  groundWindows: { shapes: sideWindows { at: [1.5, 0, 0] } },
  arcade: { shapes: k.group([
    k.cutout(k.arch(2.4, 3.6), [0, 0, 0.04], '$trim'),
    k.cutout(k.arch(1.9, 3.3), [0, 0, 0.08], '$glass') + lit + { gloss: 0.5, shade: [1.1, 0.6] },
    k.sheen([1.9, 2.3], [0, 0.3, 0.1]) + lit,
    k.panel([1.9, 0.45], [0, 0, 0.115], k.iron) + k.near,
    k.group([k.panel([0.08, 3.3], [0, 0, 0.12], k.iron), k.panel([1.9, 0.08], [0, 2.3, 0.12], k.iron)]) + k.near,
    k.lamp(5, [0, 2.4, 1.6], '#8a6a3c'),
  ], [1.5, 0, 0]) + k.mirrored },
  lobby: { shapes: [
    display([5.6, 3.2], [0, 0.2, 0.06]) { glow: '#f2ecd2' },
    k.sheen([2.6, 3.2], [1.4, 0.2, 0.08]) + lit + { glow: '#f2ecd2' },
    k.panel([0.1, 3.2], [-1.4, 0.2, 0.1], '$trim') + k.repeated(3, [1.4, 0, 0]) + k.near,
    k.ledge([6, 0.2, 1.2], [0, 3.4], '$trim'),
    k.lamp(7, [0, 2.6, 1.8], '#8f8a74'),
  ] },
  rollerDoor: { shapes: [
    k.panel([4.2, 3.6], [0, 0, 0.04], '$trim'),
    k.panel([3.8, 3.4], [0, 0, 0.08], '$accent') { pattern: 'planks', shade: [1, 0.8] },
    k.group([k.ledge([0.5, 0.12, 0.4], [0, 3.75], k.lampLight) + k.shines(k.lampLight), k.panel([0.22, 1], [2.25, 0, 0.1], '#e6b830') + k.mirrored]) + k.near,
    k.lamp(8, [0, 3.6, 1.4], '#c79a58'),
  ] },
  backDoor: { shapes: [
    k.panel([1.1, 2.3], [-1.5, 0, 0.05], '$accent'),
    sideWindows { mirror: '', at: [1.2, 0, 0] },
  ] },
}
