// Street furniture. A kerbside prop faces the road.
local k = import 'shapes.libsonnet';

local post(height, radius, color) = [
  k.bar([[0, 0, 0], [0, height, 0]], radius, color, 3) + k.far + k.solid,
  k.lathe([[radius * 2.2, 0], [radius * 2, 0.7], [radius * 1.1, 0.9], [radius * 0.8, height]], 6, color) + k.near,
];
local chair = k.group([
  k.block([0.42, 0.05, 0.42], [0, 0.42, 0], k.wood),
  k.panel([0.42, 0.3], [0, 0.58, 0.21], k.wood) { twoSided: true },
  k.bar([[0.19, 0, 0.2], [0.19, 0.85, 0.2]], 0.025, k.iron, 3) + k.mirrored,
  k.bar([[0.19, 0, -0.19], [0.19, 0.42, -0.19]], 0.025, k.iron, 3) + k.mirrored,
], [0, 0, 0.8]);
local cloths = ['#c9443a', '#2f7f86', '#e0a330', '#3a5f9c', '#4f8f52'];

local crate(size, at) = k.group([
  k.block([size, size, size], [0, 0, 0], '#b98c55') { pattern: 'planks' },
  k.group([
    k.panel([size, 0.1], [0, 0, size / 2 + 0.02], '#8f6a3e') + k.repeated(2, [0, size - 0.1, 0]),
    k.panel([0.1, size], [size / 2 - 0.05, 0, size / 2 + 0.025], '#8f6a3e') + k.mirrored,
    k.box([0.1, size * 1.25, 0.03], [0, size / 2, size / 2], '#8f6a3e') { rotate: [0, 0, 45], open: 'back top bottom left right' },
  ]) + k.around(4) + k.near,
], at);
local drum(color, at) = k.group([
  k.lathe([[0.3, 0], [0.3, 0.28], [0.32, 0.3], [0.3, 0.32], [0.3, 0.58], [0.32, 0.6], [0.3, 0.62], [0.3, 0.88], [0.32, 0.92], [0.27, 0.88], [0, 0.88]], 10, color) { smooth: 40, gloss: 0.4 } + k.near,
  k.cylinder(0.31, 0.9, 5, color) + k.far,
], at);

{
  crate:: crate,
  drum:: drum,

  lantern: { shapes: [
    post(4, 0.075, k.iron),
    k.lathe([[0.16, 4], [0.3, 4.55]], 4, '#f4ecd2') + k.shines(k.lampLight),
    k.cone(0.4, 0.3, 4, k.iron, [0, 4.55, 0]),
    k.lamp(11, [0, 4.3, 0], halo=1.5),
  ] },
  streetLamp: { tints: { pole: '#59626b' }, shapes: [
    post(6.6, 0.09, '$pole'),
    k.bar([[0, 6.5, 0], [0, 7.1, 0.5], [0, 7.2, 1.7]], 0.06, '$pole', 3),
    k.box([0.36, 0.1, 0.9], [0, 7.22, 1.9], '$pole') + k.near,
    k.box([0.3, 0.12, 0.7], [0, 7.11, 1.9], '#f4ecd2') + k.shines(k.lampLight),
    k.lamp(14, [0, 7, 1.9], '#ffc670', 1.9),
  ] },
  floodlight: { shapes: [
    post(12, 0.16, k.steel),
    k.box([2.2, 0.6, 0.4], [0, 12, 0.1], '#f4f2e6') + k.shines('#ffffff'),
    k.lamp(30, [0, 11.8, 1], '#e6d6a8', 3),
  ] },
  trafficLight: { shapes: [
    post(3.4, 0.06, k.iron),
    k.box([0.34, 0.95, 0.28], [0, 3.1, 0.12], '#23272d'),
    k.group([
      k.cutout(k.circle(0.1, 6), [0, 3.39, 0.28], '#5a2420'),
      k.cutout(k.circle(0.1, 6), [0, 3.1, 0.28], '#5f4a1c'),
      k.cutout(k.circle(0.1, 6), [0, 2.81, 0.28], '#4fe07a') + k.shines('#5cff8c'),
    ]) + k.near,
  ] },
  bench: { shapes: [
    k.block([1.9, 0.07, 0.5], [0, 0.4, 0], k.wood) { pattern: 'planks' },
    k.panel([1.9, 0.36], [0, 0.55, -0.28], k.wood) { pattern: 'planks', twoSided: true },
    k.group(k.profile([[-0.33, 0], [0.24, 0], [0.24, 0.4], [-0.25, 0.4], [-0.29, 0.9], [-0.33, 0.9]], 0.06, k.iron), [0.8, 0, 0]) + k.mirrored + k.near,
    k.block([1.9, 0.45, 0.5], [0, 0, 0], null) + k.collider,
  ] },
  bin: { clutter: true, shapes: k.lathe([[0.24, 0], [0.3, 0.8], [0.33, 0.82], [0.2, 0.98], [0, 0.98]], 6, '#3d5c4c') },
  hydrant: { clutter: true, shapes: [
    k.lathe([[0.17, 0], [0.12, 0.1], [0.12, 0.55], [0.16, 0.58], [0, 0.78]], 6, '#c9382e'),
    k.box([0.42, 0.11, 0.11], [0, 0.42, 0], '#c9382e'),
  ] },
  postBox: { clutter: true, shapes: [k.block([0.14, 0.6, 0.14], [0, 0, 0], k.iron), k.profile(k.arch(0.42, 0.62, 3), 0.55, '#e2b12c') { at: [0, 0.6, 0] }] },
  roadSign: { clutter: true, tints: { sign: ['#2f62b0', '#c9382e'] }, shapes: [
    k.bar([[0, 0, 0], [0, 2.7, 0]], 0.04, k.steel),
    k.cutout(k.circle(0.33, 8), [0, 2.5, 0.05], '$sign') { twoSided: true },
    k.panel([0.42, 0.12], [0, 2.44, 0.07], k.white),
  ] },
  manhole: { clutter: true, shapes: k.cylinder(0.45, 0.03, 8, '#43464c') },
  trafficCone: { clutter: true, shapes: [k.cone(0.2, 0.65, 6, '#ee6a26'), k.lathe([[0.13, 0.27], [0.09, 0.4]], 6, k.white), k.block([0.42, 0.04, 0.42], [0, 0, 0], '#ee6a26')] },
  pallets: { clutter: true, shapes: k.block([1.2, 0.1, 1], [0, 0.05, 0], '#c2a070') { pattern: 'planks' } + k.repeated(3, [0.04, 0.16, 0.02]) },
  pots: { clutter: true, shapes: [
    k.lathe([[0.18, 0], [0.36, 0.45], [0.16, 0.8], [0.22, 0.9]], 7, '#b8693f') { smooth: 60 },
    k.lathe([[0.14, 0], [0.27, 0.3], [0.13, 0.55], [0.17, 0.6]], 7, '#2f7f8c', [0.6, 0, 0.15]) { smooth: 60 },
  ] },
  bollard: { shapes: k.lathe([[0.2, 0], [0.16, 0.4], [0.26, 0.5], [0, 0.62]], 6, k.iron) + k.near },
  planter: { shapes: [
    k.block([1.5, 0.55, 1.5], [0, 0, 0], k.concrete) { pattern: 'plaster' } + k.solid,
    k.group([k.mat([1.3, 1.3], [0, 0.57, 0], '#54402f'), k.ball(0.42, [0.35, 0.78, 0.3], '#6aa848') { shade: [0.7, 1.2] } + k.around(3)]) + k.near,
    k.ball([0.75, 0.55, 0.75], [0, 0.7, 0], '#55953f') { rough: [0.1, 0.1, 0.1], shade: [0.6, 1.2] },
  ] },
  // Six long.
  railing: { shapes: [k.railing(6, k.iron, 1, 0.5), k.block([0.35, 1.15, 0.35], [3, 0, 0], k.concrete), k.block([6, 0.9, 0.1], [0, 0, 0], null) + k.collider] },
  hoarding: { tints: { board: ['#2f6f9f', '#3a79a8'] }, shapes: [
    k.block([6, 1.9, 0.1], [0, 0, 0], '$board') { pattern: 'ribs' } + k.solid,
    k.panel([6, 0.2], [0, 1.5, 0.08], k.white) + k.near,
  ] },
  barrier: { shapes: k.profile([[-0.32, 0], [0.32, 0], [0.1, 0.3], [0.1, 0.85], [-0.1, 0.85], [-0.1, 0.3]], 2.6, k.concrete) + k.solid },
  busStop: { shapes: [
    k.block([4, 0.12, 1.5], [0, 2.5, 0.1], '#2f5f6f'),
    k.bar([[1.9, 0, -0.5], [1.9, 2.5, -0.5]], 0.06, k.iron) + k.mirrored,
    k.box([3.8, 1.9, 0.05], [0, 1.4, -0.5], '#8fb5c4') { gloss: 0.8 } + k.solid,
    k.panel([1, 1.6], [1.2, 0.6, -0.44], '#f0c75a') + k.shines('#ffe9a8'),
    k.group([k.block([2.2, 0.06, 0.4], [-0.5, 0.45, -0.25], k.wood), k.text('BUS', 0.3, [-0.6, 2, -0.44], k.white)]) + k.near,
  ] },
  kiosk: { shapes: [
    k.cylinder(1.6, 2.7, 6, '#1f5a4c') { pattern: 'ribs' } + k.solid,
    k.lathe([[2.3, 2.6], [0.9, 3.3], [0.5, 3.8], [0, 4.2]], 6, '#3f8a74') { twoSided: true },
    k.group([k.panel([1.2, 1.1], [0, 1.1, 1.42], '#e8d9a8') + k.shines('#ffdf9e'), k.text('NEWS', 0.2, [0, 2.4, 1.42], k.white) + k.near]) + k.around(6),
    k.lamp(7, [0, 3, 0], '#b58a4e'),
  ] },
  posterColumn: { shapes: [
    k.cylinder(0.62, 2.9, 8, '#e4d9c0') + k.solid,
    k.lathe([[0.8, 2.9], [0.5, 3.2], [0, 3.6]], 8, '#1f5a4c'),
    [k.group(k.panel([0.42, 1.1], [0, 0.6 + (i % 2) * 0.9, 0.6], cloths[i % 5])) { rotate: [0, i * 45, 0] } + k.near for i in std.range(0, 7)],
  ] },
  cafeTable: { tints: { cloth: ['#c9443a', '#f1e6cc'] }, shapes: [
    k.lathe([[1.45, 2.2], [1.45, 2.32], [0, 2.85]], 8, '$cloth') { twoSided: true } + k.near,
    k.cone(1.45, 0.6, 6, '$cloth', [0, 2.25, 0]) + k.far,
    k.bar([[0, 0, 0], [0, 2.5, 0]], 0.035, k.white, 3),
    k.group([k.lathe([[0.05, 0.66], [0.5, 0.7], [0.5, 0.74], [0, 0.74]], 8, k.white), k.group(chair) + k.around(3)]) + k.near,
    k.cylinder(0.5, 0.74, 4, null) + k.collider,
    k.lamp(4, [0, 2, 0], '#a07a44'),
  ] },
  stall: { tints: { cloth: cloths, fruit: ['#e8892c', '#cf3b34', '#9cc043'], greens: ['#5a9c42', '#e9cb48', '#7a4a8c'] }, shapes: [
    k.block([3, 0.85, 1.3], [0, 0, 0.2], k.wood) { pattern: 'planks' } + k.solid,
    k.face([[-1.7, 2.25, 1.25], [1.7, 2.25, 1.25], [1.7, 2.85, 0], [-1.7, 2.85, 0]], '$cloth') { mirror: 'z', tone: 1.2 } + k.far,
    k.group([
      [
        k.group([
          k.face([[-0.21, 2.25, 1.25], [0.21, 2.25, 1.25], [0.21, 2.85, 0], [-0.21, 2.85, 0]], stripe[0]) { twoSided: true },
          k.cutout([[-0.21, 0], [0, -0.24], [0.21, 0]], [0, 2.25, 1.25], stripe[0]),
        ], [stripe[1], 0, 0]) + k.repeated(4, [0.84, 0, 0]) + { mirror: 'z' }
        for stripe in [['$cloth', -1.47], [k.white, -1.05]]
      ],
      k.dome(0.36, 0.24, 5, '$fruit', [-1.05, 0.85, 0.35]) + k.repeated(2, [1.4, 0, 0]),
      k.dome(0.36, 0.24, 5, '$greens', [-0.35, 0.85, 0.35]) + k.repeated(2, [1.4, 0, 0]),
    ]) + k.near,
    k.bar([[1.55, 0, 1.05], [1.55, 2.33, 1.05]], 0.045, k.darkWood, 3) { mirror: 'xz' },
    k.lamp(5.5, [0, 2.1, 0.6], '#d9a25a', 0.7),
  ] },
  flagpole: { tints: { flag: cloths }, shapes: [
    k.bar([[0, 0, 0], [0, 8, 0]], 0.08, k.white, 4) { endRadius: 0.04 } + k.solid,
    k.face([[0, 7.9, 0], [0.9, 7.8, 0.2], [0.9, 6.7, 0.2], [0, 6.8, 0]], '$flag') { twoSided: true },
    k.face([[0.9, 7.8, 0.2], [1.9, 7.75, -0.1], [1.9, 6.65, -0.1], [0.9, 6.7, 0.2]], '$flag') { twoSided: true },
  ] },
  // Twenty long, to hang across a street.
  bunting: { clutter: true, shapes: [
    k.cutout([[-0.22, 0], [0, -0.55], [0.22, 0]], [i * 0.66, 6.5 + std.pow(i / 15, 2) * 1.2, 0], (cloths + [k.white])[(i + 15) % 6]) { twoSided: true }
    for i in std.range(-15, 15)
  ] + [k.bar([[i * 2, 6.5 + std.pow(i / 5, 2) * 1.2, 0] for i in std.range(-5, 5)], 0.02, k.iron, 3)] },
  bicycles: { clutter: true, tints: { paint: cloths }, shapes: k.group([
    k.lathe([[0.34, 0], [0.3, 0]], 8, k.iron, [0, 0.34, 0.52]) { rotate: [0, 0, 90], twoSided: true, mirror: 'z' },
    k.bar([[0, 0.34, -0.52], [0, 0.85, -0.2], [0, 0.34, 0], [0, 0.85, 0.38], [0, 0.34, 0.52]], 0.03, '$paint', 3),
    k.box([0.5, 0.04, 0.04], [0, 1, 0.38], k.steel),
    k.box([0.14, 0.06, 0.26], [0, 0.92, -0.22], k.iron),
  ], [-0.7, 0, 0]) + k.repeated(3, [0.7, 0, 0]) },
  foodCart: { tints: { cloth: cloths }, shapes: [
    k.block([1.9, 0.8, 1], [0, 0.35, 0], k.white) + k.solid,
    k.cone(1.5, 0.6, 8, '$cloth', [0, 2.2, 0]) { twoSided: true },
    k.bar([[0, 1.1, 0], [0, 2.4, 0]], 0.03, k.steel, 3),
    k.group([
      k.lathe([[0, -0.56], [0.35, -0.56], [0.35, 0.56], [0, 0.56]], 8, '$cloth', [0.5, 0.35, 0]) { rotate: [90, 0, 0] },
      k.text('SNACKS', 0.18, [0, 0.92, 0.52], '$cloth') + k.around(2),
    ]) + k.near,
  ] },
  picnicTable: { shapes: [
    k.block([2, 0.07, 0.8], [0, 0.7, 0], k.wood) { pattern: 'planks' } + k.solid,
    k.block([2, 0.06, 0.3], [0, 0.4, 0.7], k.wood) { mirror: 'z' },
    k.bar([[0.7, 0, 0.8], [0.7, 0.7, 0.2]], 0.05, k.darkWood, 3) { mirror: 'xz' } + k.near,
  ] },
  swings: { shapes: [
    k.bar([[1.9, 0, 1], [1.9, 2.5, 0], [1.9, 0, -1]], 0.07, '#c9443a') + k.mirrored + k.solid,
    k.bar([[-1.9, 2.5, 0], [1.9, 2.5, 0]], 0.07, '#e0a330'),
    k.group([k.block([0.6, 0.05, 0.25], [0, 0.5, 0], '#3a5f9c'), k.bar([[0.28, 0.5, 0], [0.28, 2.5, 0]], 0.015, k.iron, 3) + k.mirrored], [0.8, 0, 0]) + k.mirrored + k.near,
  ] },
  forklift: { shapes: [
    k.box([1.2, 0.8, 2], [0, 0.7, -0.1], '#e8a323') { bevel: 0.12 } + k.near,
    k.block([1.2, 1, 2], [0, 0.1, -0.1], '#e8a323') + k.far + k.solid,
    k.block([1.15, 0.08, 1.3], [0, 2.1, 0], k.iron),
    k.bar([[0.4, 0.1, 1.05], [0.4, 2.6, 1.05]], 0.07, k.iron) + k.mirrored,
    k.group([
      k.bar([[0.52, 1.1, 0.55], [0.52, 2.1, 0.55]], 0.04, k.iron, 3) { mirror: 'xz' },
      k.block([0.14, 0.05, 1.1], [0.32, 0.12, 1.65], k.steel) + k.mirrored,
      k.lathe([[0, -0.66], [0.32, -0.66], [0.32, 0.66], [0, 0.66]], 8, '#24262b', [0, 0.32, 0.62]) { rotate: [0, 0, 90], mirror: 'z' },
    ]) + k.near,
  ] },
  cableReel: { shapes: k.group([
    k.lathe([[0, 0.4], [0.9, 0.4], [0.9, 0.5], [0, 0.5]], 9, '#b98c55') { mirror: 'y' },
    k.lathe([[0.6, -0.4], [0.6, 0.4]], 7, '#33373d'),
  ], [0, 0.87, 0]) { rotate: [0, 0, 90] } + k.solid },
  sacks: { tints: { spice: ['#d1542f', '#e6b02c', '#8a3a2a', '#7f9a3c'] }, clutter: true, shapes: k.group([
    k.lathe([[0.28, 0], [0.36, 0.25], [0.33, 0.55]], 6, '#c9b48a') { smooth: 70 },
    k.cone(0.33, 0.25, 6, '$spice', [0, 0.53, 0]),
  ], [0.42, 0, 0]) + k.around(3) },
  dumpster: { tints: { paint: ['#3d6b4c', '#35597f'] }, shapes: [
    k.block([1.9, 1.15, 1.1], [0, 0.1, 0], '$paint') + k.solid,
    k.block([2, 0.1, 1.2], [0, 1.25, 0], '#2f343a') + k.near,
  ] },
  crates: { shapes: k.group([crate(1.2, [0, 0, 0]), crate(1, [1.25, 0, 0.2]), crate(0.9, [0.1, 1.2, 0])]) + k.solid },
  drums: { tints: { paint: ['#35699f', '#5b7a4a', '#7f858b'] }, shapes: [
    drum('$paint', [0, 0, 0]),
    drum('$paint', [0.68, 0, 0.1]),
    drum('$paint', [0.3, 0, 0.64]),
    k.block([1.3, 0.9, 1.2], [0.33, 0, 0.3], null) + k.collider,
  ] },
}
