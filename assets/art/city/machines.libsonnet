// Things that move or are shot at, as trees of named nodes. Each faces +z.
local harbour = import 'harbour.libsonnet';
local k = import 'shapes.libsonnet';
local street = import 'street.libsonnet';

local glass = { color: '#6f98b544', glass: true, gloss: 0.9 };
local paint = { color: '$paint', gloss: 0.55 };
local dark = '#2a2d33';
local node(name, at, shapes, children=[]) = { name: name, at: at, shapes: shapes, children: children };

// An eight-sided cross-section.
local hoop(z, half, bottom, top) =
  local cut = std.min(half, (top - bottom) / 2) * 0.5;
  [[p[0], p[1], z] for p in [[cut - half, bottom], [half - cut, bottom], [half, bottom + cut], [half, top - cut], [half - cut, top], [cut - half, top], [-half, top - cut], [-half, bottom + cut]]];
local seat(at, color='#4a4640') = k.group([k.block([0.52, 0.14, 0.5], [0, 0.07, 0], color), k.block([0.52, 0.62, 0.1], [0, 0.2, -0.33], color)], at);

local helicopter = {
  tints: { paint: '#2b3a52', stripe: '#e0a330' },
  shapes: [
    { loft: [hoop(-4.3 + 2, 0.4, 1.45, 2.3), hoop(-1.5, 0.92, 0.6, 2.4), hoop(-0.8, 1, 0.5, 2.4)], smooth: 50 } + paint,
    { loft: [hoop(-7, 0.12, 1.95, 2.2), hoop(-2.3, 0.4, 1.45, 2.3)], smooth: 50 } + paint,
    { loft: [hoop(-0.8, 1, 0.5, 0.85), hoop(0.7, 1, 0.5, 0.85)] } + paint,
    // The cockpit: the cabin's floor runs on under the pilots' feet, between walls up to the glass, to the console.
    { loft: [hoop(0.7, 1, 0.5, 0.85), hoop(1.9, 0.85, 0.55, 0.85)] } + paint,
    k.face([[0.98, 0.85, 0.7], [0.83, 0.85, 1.9], [0.83, 1.25, 1.9], [0.98, 1.25, 0.7]], null) + paint + { twoSided: true } + k.mirrored,
    { loft: [hoop(1.9, 0.85, 0.55, 1.25), hoop(2.6, 0.5, 0.7, 1.2), hoop(2.85, 0.15, 0.88, 1.08)], smooth: 50 } + paint,
    { loft: [hoop(-0.8, 0.85, 2.25, 2.42), hoop(1.3, 0.72, 2.22, 2.38)] } + paint,
    { loft: [[[-half[0], 1.2, half[1]], [half[0], 1.2, half[1]], [half[2], half[4], half[3]], [-half[2], half[4], half[3]]] for half in [[0.98, 0.7, 0.74, 0.7, 2.25], [0.85, 1.9, 0.66, 1.35, 2.25], [0.45, 2.6, 0.4, 2.3, 1.65]]], capped: false } + glass,
    k.face([[-0.45, 1.2, 2.6], [0.45, 1.2, 2.6], [0.4, 1.65, 2.3], [-0.4, 1.65, 2.3]], null) + glass,
    k.bar([[0.98, 0.8, 0.7], [0.98, 1.25, 0.7], [0.74, 2.27, 0.7]], 0.06, null) + paint + k.mirrored,
    k.bar([[0.45, 1.2, 2.6], [0.4, 1.65, 2.3], [0.66, 2.27, 1.35]], 0.04, null) + paint + k.mirrored,
    k.box([2.03, 0.16, 0.6], [0, 1.35, -1.12], '$stripe'),
    k.box([0.6, 0.5, 0.3], [0, 2.03, -5.0], '$stripe') { scale: [0.85, 1.15, 1] },
    k.box([1.05, 0.5, 2.2], [0, 2.6, -0.7], null) + paint + { bevel: 0.16 },
    k.bar([[0.3, 2.6, -1.7], [0.35, 2.68, -2.2]], 0.15, dark, 6) + k.mirrored,
    k.cylinder(0.09, 0.45, 6, k.steel, [0, 2.8, 0]),
    k.profile([[-6.5, 2.1], [-7.1, 3.3], [-7.5, 3.3], [-7.15, 2.05], [-7.3, 1.4], [-7, 1.4]], 0.1, '$stripe'),
    k.box([2, 0.06, 0.45], [0, 2.05, -5.7], null) + paint,
    k.bar([[1.1, 0.06, -1.4], [1.1, 0.06, 1.7], [1.1, 0.25, 2.1]], 0.06, k.steel, 5) + k.mirrored,
    k.bar([[1.1, 0.06, -0.8], [0.98, 0.42, -0.8], [0.6, 0.58, -0.8]], 0.05, k.steel) + k.repeated(2, [0, 0, 1.9]) + k.mirrored,
    seat([0.42, 0.85, 1.05]) + k.mirrored,
    k.block([1.7, 0.2, 0.6], [0, 0.85, -0.3], '#4a4640'),
  ],
  children: [
    node('Rotor', [0, 3.22, 0], [
      k.cylinder(0.24, 0.16, 8, k.steel, [0, -0.08, 0]),
      k.group([k.box([0.3, 0.04, 4.7], [0, 0, 2.55], dark), k.box([0.3, 0.04, 0.35], [0, 0, 5.07], '$stripe')]) + k.around(4),
      k.lathe([[5.25, 0], [0, 0]], 20, '#30343c22') { glass: true },
    ]),
    node('TailRotor', [0.2, 2.25, -7], k.box([0.03, 1.5, 0.14], [0, 0, 0], dark) { count: 2, turn: [90, 0, 0] }),
  ],
};

local speedboat = {
  tints: { paint: '#c9382e' },
  shapes: [
    harbour.hull(7.4, 2.5, 0.75, '$paint', '#c69a62'),
    k.mat([1.8, 3], [0, 0.8, -1.6], '#e9e2d0'),
    k.face([[-0.95, 0.8, 0.35], [-0.55, 0.8, 0.9], [-0.5, 1.35, 0.55], [-0.9, 1.3, 0.1]], null) + glass + k.mirrored,
    k.face([[-0.55, 0.8, 0.9], [0.55, 0.8, 0.9], [0.5, 1.35, 0.55], [-0.5, 1.35, 0.55]], null) + glass,
    k.bar([[-0.9, 1.3, 0.1], [-0.5, 1.35, 0.55], [0.5, 1.35, 0.55], [0.9, 1.3, 0.1]], 0.03, k.steel),
    seat([0.45, 0.6, -0.6], k.white) + k.mirrored,
    k.box([1.9, 0.5, 0.3], [0, 1, -2.95], k.white) { bevel: 0.08 },
    k.box([0.5, 0.7, 0.7], [0, 0.95, -3.85], dark) { bevel: 0.12, gloss: 0.5 },
    k.box([0.16, 1, 0.3], [0, 0.15, -3.9], dark),
    k.bar([[0.9, 0.8, -3.4], [0.9, 1.9, -3.6]], 0.02, k.steel),
    k.face([[0.9, 1.9, -3.6], [0.9, 1.72, -4.2], [0.9, 1.55, -3.55]], '#f0c030') { twoSided: true },
  ],
};

// A coach 14 long with its floor at 0.9; `nose` rounds its front into a cab.
local coach(nose) = {
  local front = if nose then 5.4 else 7,
  local length = front + 7,
  local middle = (front - 7) / 2,
  tints: { paint: '#1f6a70' },
  shapes: [
    k.group([
      k.box([0.08, 1.05, length], [1.4, 1.2, middle], null) + paint,
      k.box([0.04, 0.14, length], [1.44, 1.58, middle], '#e8b323'),
      k.box([0.08, 1.2, 0.3], [1.4, 2.3, -6.85], k.white) + k.repeated(if nose then 7 else 8, [0, 0, if nose then 2.02 else 1.96]),
      k.face([[1.4, 1.7, -7], [1.4, 1.7, front], [1.4, 2.9, front], [1.4, 2.9, -7]], null) + glass,
      seat([0.85, 1.1, -5.9], '#8f3a36') + k.repeated(6, [0, 0, 2]),
    ]) + k.mirrored,
    k.profile([[-1.45, 2.9], [1.45, 2.9], [1.3, 3.3], [0.6, 3.55], [-0.6, 3.55], [-1.3, 3.3]], length, '#d9dcdc') { rotate: [0, 0, 0], at: [0, 0, middle], smooth: 40 },
    k.box([2.8, 0.25, length], [0, 0.78, middle], '#4a4d53'),
    k.box([2.8, 2.2, 0.08], [0, 1.8, -6.96], null) + paint,
    k.box([1.2, 2.1, 0.5], [0, 1.9, -7.25], dark),
    k.block([1.3, 0.25, 2.2], [0, 3.52, -3], k.steel) + k.repeated(2, [0, 0, 5.5]),
    k.group([
      k.box([2, 0.35, 2.6], [0, 0.5, 0], dark),
      k.lathe([[0, -0.9], [0.42, -0.9], [0.42, 0.9], [0, 0.9]], 10, '#3a3e45', [0, 0.42, 0.85]) { rotate: [0, 0, 90], mirror: 'z' },
    ], [0, 0, 4.6]) { mirror: 'z' },
    if nose then [
      { loft: [hoop(5.4, 1.44, 0.5, 1.75), hoop(6.9, 1.35, 0.45, 1.75), hoop(7.6, 0.95, 0.5, 1.55)], smooth: 40, color: '#e8b323', gloss: 0.5 },
      { loft: [[[-1.38, 1.7, 5.4], [1.38, 1.7, 5.4], [1.15, 1.7, 7.1], [-1.15, 1.7, 7.1]], [[-1.38, 2.9, 5.4], [1.38, 2.9, 5.4], [1.1, 2.9, 6.3], [-1.1, 2.9, 6.3]]], capped: false } + glass,
      k.bar([[1.15, 1.7, 7.1], [1.1, 2.92, 6.3]], 0.07, k.white) + k.mirrored,
      { loft: [hoop(5.4, 1.44, 2.88, 3.52), hoop(6.4, 1.15, 2.88, 3.15)], smooth: 40, color: '#d9dcdc' },
      k.box([0.3, 0.2, 0.1], [0.5, 1.1, 7.6], '#fbf6dc') + k.mirrored,
    ] else k.box([2.8, 2.2, 0.08], [0, 1.8, 6.96], null) + paint,
  ],
};

local crane = {
  tints: { paint: '#e8b323' },
  shapes: [
    k.group([
      k.profile([[-2.6, 0.5], [-2.2, 0], [2.2, 0], [2.6, 0.5], [2.2, 1], [-2.2, 1]], 0.8, dark) { pattern: 'ribs' },
      k.cutout(k.circle(0.33, 8), [0.41, 0.5, -1.8], '#6c727a') { rotate: [0, 90, 0] } + k.repeated(5, [0, 0, 0.9]),
    ], [1.5, 0, 0]) + k.mirrored,
    k.box([2.4, 0.5, 3], [0, 0.7, 0], '#4a4d53'),
    k.cylinder(1.1, 0.35, 12, dark, [0, 0.95, 0]),
  ],
  children: [node('Body', [0, 1.3, 0], [
    k.box([3.2, 0.25, 4.8], [0, 0.12, -0.5], '#4a4d53'),
    k.box([3, 1.4, 2.4], [0, 0.95, -1.5], null) + paint + { bevel: 0.15 },
    k.box([3.2, 1.1, 0.8], [0, 0.7, -3], dark) { bevel: 0.12 },
    k.panel([0.3, 0.5], [-1.2, 0.45, -3.41], '$paint') { rotate: [0, 180, 0] } + k.repeated(5, [0.6, 0, 0]),
    k.cylinder(0.09, 0.8, 6, dark, [1, 1.6, -1.8]),
    k.group([
      k.box([1.25, 0.6, 1.8], [0, 0.55, 0], null) + paint,
      k.box([1.2, 1.15, 1.75], [0, 1.42, 0], null) + glass + { open: 'top bottom' },
      k.bar([[0.58, 0.85, 0.86], [0.58, 2, 0.86]], 0.05, dark) { mirror: 'xz' },
      k.box([1.35, 0.12, 1.9], [0, 2.05, 0], null) + paint,
    ], [-1, 0, 0.9]),
  ], [node('Arm1', [0.5, 0.7, 1], [
    k.group(k.lattice(0.9, 15, '$paint', 0.05)) { rotate: [30, 0, 0] },
    k.box([1.2, 0.7, 0.9], [0, 0, 0], dark),
  ], [node('Arm2', [0, 13, 7.5], [
    k.group(k.lattice(0.65, 7.5, '$paint', 0.045)) { rotate: [80, 0, 0] },
    k.lathe([[0, -0.5], [0.5, -0.5], [0.5, 0.5], [0, 0.5]], 8, dark) { rotate: [0, 0, 90] },
    k.lathe([[0, -0.3], [0.4, -0.3], [0.4, 0.3], [0, 0.3]], 8, dark, [0, 1.3, 7.4]) { rotate: [0, 0, 90] },
  ], [node('Anchor', [0, 1.3, 7.6], [])])])])],
};

local ring(radius, z, color) = k.cutout(k.circle(radius, 20), [0, 1.15, z], color);

{
  Helicopter: helicopter,
  Speedboat: speedboat,
  Locomotive: coach(true),
  Coach: coach(false),
  Crane: crane,
  // Hangs 6 below its anchor.
  Hook: { shapes: [
    k.bar([[0.12, 0.5, 0], [0.12, 6, 0]], 0.025, dark) + k.mirrored,
    k.box([0.5, 0.6, 0.3], [0, 0.45, 0], '#d1402f') { bevel: 0.08 },
    k.bar([[0, 0.2, 0], [0, -0.05, 0], [0.16, -0.2, 0], [0, -0.38, 0], [-0.16, -0.22, 0]], 0.05, k.steel, 5),
  ] },
  Container: { shapes: harbour.containerShapes('#b5412f') },
  Rope: { shapes: k.bar([[0, 0, 0], [0, 0, 0.05]], 0.022, '#d9c9a0', 5) },
  Barrel: { shapes: k.group([
    street.drum('#cf3327', [0, 0, 0]),
    k.group([
      k.panel([0.17, 0.17], [0, 0.37, 0.305], '#f6d23a') { rotate: [0, 0, 45] },
      k.cutout([[0, 0.08], [-0.045, -0.01], [-0.03, -0.05], [0.03, -0.05], [0.045, 0], [0.015, 0.02]], [0, 0.455, 0.31], dark),
    ]) + k.around(4),
    k.cylinder(0.05, 0.03, 6, k.steel, [0.15, 0.88, 0]),
  ]) { scale: [1.25, 1.25, 1.25] } },
  GasTank: { shapes: [
    k.lathe([[0, -1.5], [0.4, -1.4], [0.62, -1.05], [0.62, 1.05], [0.4, 1.4], [0, 1.5]], 12, k.white, [0, 0.9, 0]) { rotate: [0, 0, 90], smooth: 50, gloss: 0.5 },
    k.lathe([[0.63, 0.7], [0.63, 0.95]], 12, '#cf3327', [0, 0.9, 0]) { rotate: [0, 0, 90], smooth: 50 } + k.mirrored,
    k.block([0.2, 0.45, 0.9], [0.8, 0, 0], k.concrete) + k.mirrored,
    k.cylinder(0.16, 0.25, 8, '#cf3327', [0, 1.48, 0]),
    k.text('GAS', 0.26, [0, 0.9, 0.615], '#cf3327') + k.around(2),
  ] },
  Crate: { shapes: street.crate(1.1, [0, 0, 0]) },
  Bomb: { shapes: [
    k.bar([[-0.22, 0.06, -0.1], [0.22, 0.06, -0.1]], 0.055, '#c9382e', 8) { capped: true, smooth: 60 } + k.repeated(3, [0, 0, 0.1]),
    k.box([0.05, 0.125, 0.33], [0.14, 0.06, 0], dark) + k.mirrored,
    k.box([0.2, 0.06, 0.14], [0, 0.14, 0], dark),
    k.text('30', 0.07, [0, 0.172, 0], '#ff5040') { rotate: [-90, 0, 0] },
  ] },
  RangeTarget: {
    shapes: [k.box([1, 0.16, 0.5], [0, 0.08, 0], '#4f5a48') { bevel: 0.04 }],
    children: [node('Board', [0, 0.16, 0], [
      k.box([0.09, 0.6, 0.05], [0.2, 0.3, 0], k.wood) + k.mirrored,
      { outline: [[-0.36, 0.5], [0.36, 0.5], [0.4, 1.4], [0.28, 1.54], [0.1, 1.58], [0.18, 1.72], [0.17, 1.88], [0.07, 1.97], [-0.07, 1.97], [-0.17, 1.88], [-0.18, 1.72], [-0.1, 1.58], [-0.28, 1.54], [-0.4, 1.4]], depth: 0.06, color: '#30353d' },
      k.group([
        [ring(0.31 - i * 0.06, 0.04 + i * 0.008, if i == 4 then '#e0402f' else if i % 2 == 0 then k.white else '#30353d') for i in std.range(0, 4)],
        k.cutout(k.circle(0.12, 14), [0, 1.79, 0.04], k.white),
        k.cutout(k.circle(0.07, 14), [0, 1.79, 0.05], '#e0402f'),
      ]) { mirror: 'z' },
    ])],
  },
  // Larger than life, so that it can be followed in flight.
  Skeet: { shapes: [
    k.lathe([[0, 0], [0.35, 0], [0.35, 0.05]], 14, dark) { smooth: 40 },
    k.lathe([[0.35, 0.05], [0.3, 0.1], [0.22, 0.11], [0.2, 0.15], [0, 0.15]], 14, '#ff6a1f') { smooth: 40, gloss: 0.3 },
  ] },
  SkeetShard: { shapes: { outline: [[-0.1, -0.08], [0.16, -0.04], [0.02, 0.14]], depth: 0.04, color: '#ff6a1f' } },
  SkeetTrap: { shapes: [
    k.block([1.3, 0.9, 1.3], [0, 0, 0], '#3f6b4a'),
    k.box([1.5, 0.08, 1.6], [0, 1.05, 0.05], '#2f4f3a') { rotate: [-12, 0, 0] },
    k.panel([0.9, 0.3], [0, 0.55, 0.66], dark),
    k.cylinder(0.2, 0.5, 8, '#ff6a1f', [0.35, 1.05, -0.3]),
  ] },
}
