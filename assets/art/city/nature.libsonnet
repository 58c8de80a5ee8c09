// Trees, shrubs, rocks and hills.
local k = import 'shapes.libsonnet';

local bark = '#6a4f3a';
local trunk(height, radius) = k.bar([[0, 0, 0], [0.05, height, 0]], radius, bark, 5) { endRadius: radius * 0.6 } + k.solid;
local leaves(radii, at, detail, seed, tone=1) = k.ball(radii, at, '$leaf', detail) { rough: [radius * 0.13 for radius in radii], seed: seed, tone: tone, shade: [0.62, 1.2] };
local broadleaf(colors) = { tints: { leaf: colors }, shapes: [
  trunk(3.6, 0.22),
  leaves([2.35, 2.1, 2.35], [0, 4.9, 0], 0, 1) + k.far,
  k.group([
    k.bar([[0, 2.3, 0], [1, 3.8, 0.4]], 0.1, bark, 3) + k.around(3),
    leaves([1.85, 1.7, 1.85], [0, 5.2, 0], 1, 1),
    leaves([1.25, 1.05, 1.25], [1.15, 4.2, 0.4], 0, 2, 0.95) + k.around(3),
  ]) + k.near,
] };
local fir(snow) = { tints: { leaf: ['#2f5d46', '#35684a', '#294f42'] }, shapes: [
  trunk(2, 0.2),
  [
    local radius = 2.3 - tier * 0.55, foot = 1.5 + tier * 1.7;
    [
      k.cone(radius, 3, 7, '$leaf', [0, foot, 0]) { shade: [0.75, 1.25], rotate: [0, tier * 20, 0] },
      if snow then k.cone(radius * 0.72, 2.1, 7, '#eef3f8', [0, foot + 1, 0]) { rotate: [0, tier * 20, 0] } else [],
    ]
    for tier in [0, 1, 2]
  ],
] };
local frond(droop) = k.group([
  k.face([[0, 0, 0], [0.55, 0.45, 1.4], [0, 0.7, 1.5]], '$leaf') { twoSided: true } + k.mirrored,
  k.face([[0.55, 0.45, 1.4], [0, -droop, 3.2], [0, 0.7, 1.5]], '$leaf') { twoSided: true, tone: 1.12 } + k.mirrored,
]);
// Each band is a piece of the profile, with its colour and shade.
local terrain(sides, rough, bands) = [k.lathe(band[0], sides, band[1]) { rough: [rough, rough, rough], shade: band[2] } for band in bands];
local mountain = terrain(11, 0.06, [
  [[[1, -0.08], [0.76, 0.14]], '#4a6660', [1, 1]],
  [[[0.76, 0.14], [0.56, 0.32], [0.4, 0.52]], '$land', [0.9, 1.1]],
  [[[0.4, 0.52], [0.26, 0.7], [0.13, 0.86], [0, 1]], '#eef2f8', [0.95, 1]],
]);

{
  tree: broadleaf(['#5d9a43', '#6faa48', '#4f8c44', '#82ab45']),
  autumnTree: broadleaf(['#d99a36', '#c9672f', '#d6b53f']),
  blossomTree: broadleaf(['#f2a9c4', '#f6bfd2', '#e892b6']),
  poplar: { tints: { leaf: ['#47803f', '#3d7442'] }, shapes: [
    trunk(2, 0.18),
    leaves([1.3, 3.8, 1.3], [0, 5, 0], 0, 3) + k.far,
    leaves([1.2, 3.6, 1.2], [0, 5, 0], 1, 3) + k.near,
  ] },
  fir: fir(false),
  snowyFir: fir(true),
  palm: { tints: { leaf: ['#4f8c3c', '#5f9a3a', '#437f42'] }, shapes: [
    k.bar([[0, 0, 0], [0.25, 3.5, 0], [0.7, 7, 0]], 0.27, '#8f7050', 5) { endRadius: 0.16, pattern: 'planks' } + k.solid,
    k.group([
      frond(0.7) + k.around(7),
      k.group(frond(-0.3) { rotate: [-25, 25, 0], scale: [0.8, 0.8, 0.7] } + k.around(5)) + k.near,
    ], [0.7, 7, 0]),
  ] },
  bush: { tints: { leaf: ['#4f8c44', '#5d9a43', '#3f7a42'] }, shapes: [
    leaves([0.95, 0.7, 0.95], [0, 0.4, 0], 0, 4),
    leaves([0.6, 0.5, 0.6], [0.7, 0.3, 0.3], 0, 5, 1.1) + k.near,
  ] },
  hedge: { shapes: [
    k.box([4, 1.1, 0.9], [0, 0.35, 0], '#457f42') { bevel: 0.18, pattern: 'grass', shade: [0.55, 1.15] } + k.near,
    k.block([4, 0.9, 0.9], [0, 0, 0], '#457f42') { shade: [0.65, 1.15] } + k.far + k.solid,
  ] },
  flowerBed: { tints: { bloom: ['#e2474f', '#f08db0', '#f6d24a', '#a57be0'] }, shapes: [
    k.lathe([[1.7, 0], [1.7, 0.22], [1.5, 0.22]], 8, k.concrete) + k.near,
    k.group([k.lathe([[1.7, 0], [1.2, 0.35]], 6, '#457f42'), k.lathe([[1.2, 0.35], [0.7, 0.42]], 6, '$bloom'), k.lathe([[0.7, 0.42], [0, 0.45]], 6, '#6f9a5c')]) + k.far,
    k.group([
      k.lathe([[1.55, 0.15], [0.9, 0.38], [0, 0.45]], 8, '#457f42'),
      k.cone(0.24, 0.2, 5, '$bloom', [1.1, 0.33, 0]) + k.around(11),
      k.cone(0.24, 0.2, 5, k.white, [0.5, 0.44, 0]) + k.around(5),
    ]) + k.near,
  ] },
  rock: { tints: { rock: ['#8d8c88', '#9c988e', '#7c7d7e'] }, shapes: k.ball([1.5, 1.1, 1.3], [0, 0.2, 0], '$rock') { rough: [0.3, 0.25, 0.3], shade: [0.6, 1.1] } },
  drift: { shapes: k.dome(1.6, 0.5, 6, '#eef3f8') { scale: [1, 1, 0.55], smooth: 60 } },
  // The rest have a radius and a height of 1, to be scaled.
  hill: { tints: { land: '#7aa35e' }, shapes: terrain(22, 0.045, [
    [[[1, -0.06], [0.86, 0.12], [0.72, 0.3]], '$land', [1.1, 0.95]],
    [[[0.72, 0.3], [0.58, 0.52], [0.44, 0.7]], '$land', [0.78, 0.86]],
    [[[0.44, 0.7], [0.3, 0.86], [0.15, 0.96], [0, 1]], '$land', [1, 1.12]],
  ]) },
  peak: { tints: { land: '#6f7c8e' }, shapes: [
    mountain,
    k.group(mountain, [0.5, 0, 0.25]) { scale: [0.62, 0.66, 0.62], rotate: [0, 70, 0] },
    k.group(mountain, [-0.45, 0, -0.3]) { scale: [0.55, 0.5, 0.55], rotate: [0, 160, 0] },
  ] },
  mesa: { tints: { land: '#c98a58' }, shapes: terrain(16, 0.05, [
    [[[1.1, -0.06], [0.84, 0.14], [0.66, 0.4]], '$land', [1.12, 1]],
    [[[0.66, 0.4], [0.62, 0.62]], '$land', [0.8, 0.86]],
    [[[0.62, 0.62], [0.55, 0.68]], '$land', [1.1, 1.1]],
    [[[0.55, 0.68], [0.52, 0.96]], '$land', [0.84, 0.94]],
    [[[0.52, 0.96], [0.3, 1], [0, 1]], '$land', [1.1, 1.1]],
  ]) },
  dune: { shapes: terrain(9, 0.1, [[[[1, -0.15], [0.6, 0.35], [0.25, 0.85], [0, 1]], '#e0bb80', [0.96, 1.04]]]) },
}
