// Boats, docks, railways and building sites.
local k = import 'shapes.libsonnet';

local yellow = '#e8b323';

// A hull facing +z with its water line at y = 0.
local hull(length, beam, freeboard, color, deckColor) =
  local rib(z, width, top) = [[-width / 2, top, z], [-width * 0.4, -0.3, z * 0.92], [width * 0.4, -0.3, z * 0.92], [width / 2, top, z]];
  local stations = [[-0.5, 0.85, 1], [-0.1, 1, 1], [0.25, 0.8, 1.06], [0.5, 0.04, 1.25]];
  local edge = [[beam * s[1] / 2, freeboard * s[2] + 0.03, length * s[0]] for s in stations];
  [
    { loft: [rib(length * s[0], beam * s[1], freeboard * s[2]) for s in stations], color: color, gloss: 0.3, shade: [0.75, 1] } + k.solid,
    [
      k.face([[-edge[i + 1][0] * 0.88] + edge[i + 1][1:], [edge[i + 1][0] * 0.88] + edge[i + 1][1:], [edge[i][0] * 0.88] + edge[i][1:], [-edge[i][0] * 0.88] + edge[i][1:]], deckColor) { pattern: 'planks' }
      for i in [0, 1, 2]
    ],
    k.bar(edge, 0.09, k.white) + k.mirrored + k.near,
  ];

local container(color, at=[0, 0, 0]) = k.group([
  k.block([2.45, 2.6, 6.1], [0, 0, 0], color) { pattern: 'ribs', shade: [0.82, 1] } + k.solid,
  k.group([
    k.panel([0.06, 2.4], [0.25, 0.1, 3.09], k.steel) + k.repeated(2, [0.55, 0, 0]) + k.mirrored,
    k.block([0.14, 2.62, 0.14], [1.18, 0, 3], color) { tone: 0.75, mirror: 'xz' },
    k.text('KVL', 0.7, [1.25, 1.6, 1.2], k.white) { rotate: [0, 90, 0] } + k.around(2),
  ]) + k.near,
], at);
local freight = ['#b5412f', '#2c6aa0', '#d98a2b', '#3f8a66', '#8a9096', '#1f8a96'];
local freightTints = { a: freight, b: freight, c: freight };

{
  hull:: hull,
  containerShapes:: container,

  container: { tints: freightTints, shapes: container('$a') },
  containers2: { tints: freightTints, shapes: [container('$a'), container('$b', [0, 2.6, 0.1])] },
  containers3: { tints: freightTints, shapes: [container('$a'), container('$b', [0, 2.6, 0.1]), container('$c', [0, 5.2, -0.1])] },

  yacht: { tints: { paint: [k.white, '#24466e', k.white], cover: ['#2f5f9c', '#b5412f'] }, shapes: [
    hull(8.5, 2.7, 0.8, '$paint', '#cdae7c'),
    k.block([1.5, 0.55, 2.8], [0, 0.8, 0.2], k.white),
    k.box([1.54, 0.18, 2], [0, 1.1, 0.2], '#2c3f52') + k.near,
    k.bar([[0, 1, 1], [0, 10.5, 1]], 0.07, k.white, 3),
    k.bar([[0, 2.1, 1], [0, 2, -3]], 0.17, '$cover', 5),
    k.bar([[0, 1, 4.2], [0, 10.4, 1], [0, 0.9, -4.2]], 0.02, k.steel, 3) + k.near,
  ] },
  sailingYacht: self.yacht { shapes+: [
    k.face([[0, 2.3, 0.9], [0.5, 2.2, -3], [0, 10.2, 0.9]], k.white) { twoSided: true },
    k.face([[0, 1.3, 4], [0.7, 1.6, 0.8], [0, 9.5, 1.2]], '$cover') { twoSided: true, tone: 1.3 },
  ] },
  trawler: { tints: { paint: ['#b5412f', '#2c6aa0', '#2f7a62'] }, shapes: [
    hull(11, 3.8, 1.2, '$paint', '#b79a70'),
    k.block([2.3, 2.2, 2.6], [0, 1.2, 1], k.white),
    k.box([2.36, 0.6, 2.66], [0, 2.75, 1], '#2c3f52') { open: 'top bottom', gloss: 0.7 },
    k.block([2.7, 0.14, 3], [0, 3.4, 1], '$paint'),
    k.bar([[0, 1.2, -0.8], [0, 6.5, -0.8], [0, 3, -4.6]], 0.08, '#d9a733', 3),
    k.block([1, 0.5, 1], [0.6, 1.2, -3], '#e0742c') + k.repeated(2, [-1.2, 0, 0.6]) + k.near,
  ] },
  rowingBoat: { tints: { paint: ['#c9443a', '#2f7f86', '#e0a330'] }, shapes: [
    hull(4, 1.5, 0.4, '$paint', '#7d5f40'),
    k.block([1.3, 0.06, 0.3], [0, 0.45, -0.8], k.wood) + k.repeated(2, [0, 0, 1.1]) + k.near,
  ] },
  freighter: { shapes: [
    hull(84, 15, 5.5, '#26364d', '#8a4a3a'),
    k.block([13, 9, 9], [0, 5.5, -33], k.white) + k.solid,
    k.block([16, 2.6, 6], [0, 14.5, -32], k.white),
    k.box([16.1, 0.9, 6.1], [0, 16, -32], '#2c3f52') { open: 'top bottom' } + k.shines('#ffdf9e'),
    k.panel([0.9, 0.8], [-4.5, 8, -28.45], '#2c3f52') + k.repeated(6, [1.8, 0, 0]) + k.shines('#ffdf9e'),
    k.cylinder(1.9, 6, 8, '#c9443a', [0, 14.5, -37]),
    k.bar([[0, 6, 34], [0, 16, 34]], 0.25, k.white),
    [
      k.block([3.9, 2.6 * (1 + (row * 5 + column * 3 + 1) % 3), 8.2], [column * 4, 5.6, -22 + row * 8.6], freight[(row * 7 + column * 2 + 8) % 6]) { pattern: 'ribs', shade: [0.8, 1] }
      for row in std.range(0, 5)
      for column in [-1, 0, 1]
    ],
  ] },
  // Twelve long, with its deck at y = 0.
  jetty: { shapes: [
    k.box([2.2, 0.25, 12], [0, -0.125, 0], '#a98a62') { pattern: 'ribs' } + k.solid,
    k.cylinder(0.14, 2.6, 5, k.darkWood, [1.15, -2, -5.5]) + k.repeated(3, [0, 0, 5.5]) + k.mirrored,
  ] },
  buoy: { shapes: [k.lathe([[0.7, -0.2], [0.7, 0.4], [0.25, 0.6], [0.12, 2], [0, 2.2]], 6, '#d1402f'), k.lamp(1, [0, 2.2, 0], '#ff5040', 1.2)] },
  // Its gallery's floor is 15 high.
  lighthouse: { shapes: [
    k.cylinder(4.2, 1.2, 12, k.concrete) { pattern: 'stone' } + k.solid,
    [k.lathe([[3 - i * 0.2, 1.2 + i * 2.6], [2.8 - i * 0.2, 3.8 + i * 2.6]], 12, if i % 2 == 0 then k.white else '#c9443a') { smooth: 40, pattern: 'plaster' } + k.solid for i in std.range(0, 4)],
    k.lathe([[2, 14.2], [3.4, 14.8], [3.4, 15], [0, 15]], 12, '#8a9096') + k.solid,
    k.lathe([[3.35, 15.45], [3.35, 15.52]], 12, k.iron) { twoSided: true },
    k.bar([[3.24, 15, 0.87], [3.24, 15.5, 0.87]], 0.03, k.iron) + k.around(12),
    k.cylinder(1.4, 2.6, 8, '#bfe0e6', [0, 15, 0]) + k.shines('#fff6cf'),
    k.cone(1.9, 1.5, 8, '#c9443a', [0, 17.6, 0]),
  ] },
  // Reaches out along +z over a ship.
  gantry: { tints: { paint: '#d1542f' }, shapes: [
    k.block([1, 21, 1], [6, 0, 6], '$paint') { mirror: 'xz' } + k.solid,
    k.box([13, 1.2, 1], [0, 21, 6], '$paint') { mirror: 'z' },
    k.box([0.8, 0.9, 12], [6, 9, 0], '$paint') + k.mirrored,
    k.bar([[6, 9, -6], [6, 21, 6]], 0.3, '$paint') + k.mirrored,
    k.box([1, 1.4, 44], [1.5, 22.3, 9], '$paint') + k.mirrored,
    k.bar([[1.5, 23, 6], [0, 33, 4], [1.5, 23, -6]], 0.35, '$paint') + k.mirrored,
    k.bar([[0, 33, 4], [0, 23, 28]], 0.12, k.iron, 3),
    k.block([5, 3, 7], [0, 23, -8], k.white) { pattern: 'ribs' },
    k.box([2.4, 2.2, 2.6], [0, 20.4, 12], k.white),
    k.box([2.46, 0.9, 2.66], [0, 20.5, 12], '#2c3f52') + k.shines('#ffdf9e'),
    k.block([2.6, 1, 1.4], [6, 0, 6], k.iron) { mirror: 'xz' },
    k.lamp(24, [0, 14, 0], '#b9ab8a'),
  ] },
  towerCrane: { shapes: [
    k.block([4, 1, 4], [0, 0, 0], k.concrete) + k.solid,
    k.lattice(1.8, 38, yellow),
    k.group(k.lattice(1.2, 42, yellow, 0.07), [0, 37, -10]) { rotate: [90, 0, 0] },
    k.bar([[0, 37.6, -9], [0, 43, 0], [0, 37.6, 24]], 0.06, k.iron, 3),
    k.cone(1.1, 5, 4, yellow, [0, 38, 0]),
    k.box([1.8, 2.4, 3], [0, 35.8, -8.5], k.concrete),
    k.box([1.5, 1.9, 2], [1.6, 35.2, 0.8], k.white),
    k.bar([[0, 36.5, 20], [0, 24, 20]], 0.04, k.iron, 3),
    k.box([0.5, 0.8, 0.4], [0, 23.6, 20], '#d1402f'),
    k.lamp(1, [0, 43.2, 0], '#ff4a3a', 1.8),
  ] },
  // A building's bare floors, 24 by 14, at heights of 3.6, 7.2 and 10.8.
  skeleton: { shapes: [
    k.box([24, 0.3, 14], [0, 3.45, 0], k.concrete) { pattern: 'slabs' } + k.repeated(3, [0, 3.6, 0]) + k.solid,
    k.block([0.5, 12.4, 0.5], [-11.5, 0, 6.5], k.concrete) { tone: 0.92, mirror: 'z' } + k.repeated(5, [5.75, 0, 0]) + k.solid,
    k.block([4, 14, 4], [8, 0, -3], k.concrete) { tone: 0.85, pattern: 'stone' } + k.solid,
    k.block([11, 3.3, 0.3], [-6, 0, -6.5], '#b0654a') { pattern: 'brick' } + k.repeated(2, [0, 3.6, 0]) + k.solid,
    k.panel([24, 0.12], [0, 4.1, 6.95], '#e0742c') { twoSided: true } + k.repeated(3, [0, 3.6, 0]),
    k.bar([[-11.5, 12.4, 6.5], [-11.5, 13.4, 6.5]], 0.05, '#7a4a34', 3) { mirror: 'z' } + k.repeated(5, [5.75, 0, 0]) + k.near,
    k.lamp(12, [-3, 6, 5], '#b9ab8a') + k.repeated(2, [0, 3.6, 0]),
  ] },
  siteHut: { shapes: [
    k.block([6, 2.6, 2.6], [0, 0, 0], '#e4dfce') { pattern: 'ribs' } + k.solid,
    k.panel([1.3, 0.9], [-1.7, 1.1, 1.34], '#33506b') + k.repeated(2, [1.8, 0, 0]) + k.shines('#ffdf9e'),
    k.panel([0.9, 2], [2, 0.1, 1.34], '#2f6f9f'),
  ] },
  heap: { tints: { heap: ['#d2b57e', '#8f8d88'] }, shapes: k.lathe([[2.6, 0], [1.3, 1.2], [0, 1.7]], 7, '$heap') { pattern: 'grass' } + k.solid },
  pipes: { shapes: [
    k.bar([[at[0], at[1], -2.5], [at[0], at[1], 2.5]], 0.45, '#a9adb0', 7) { twoSided: true, smooth: 60 } + k.solid
    for at in [[-0.46, 0.45], [0.46, 0.45], [0, 1.22]]
  ] },
  // Twenty long, along x.
  track: { shapes: [
    k.box([20, 0.12, 0.1], [0, 0.1, 0.75], '#8b8f94') { open: 'bottom left right', mirror: 'z', gloss: 0.6 },
    k.mat([0.28, 2.4], [-9.6, 0.05, 0], k.darkWood) + k.repeated(25, [0.8, 0, 0]) + k.near,
    k.mat([20, 2.2], [0, 0.05, 0], '#6c6258') + k.far,
  ] },
  // Twelve long, along x.
  platformRoof: { tints: { paint: '#2f6a5c' }, shapes: [
    k.bar([[3, 0, 0], [3, 3.9, 0]], 0.11, '$paint') + k.mirrored + k.solid,
    k.profile([[-1.7, 4.2], [0, 3.85], [1.7, 4.2], [1.7, 4.35], [0, 4.05], [-1.7, 4.35]], 12, '$paint') { pattern: 'ribs' },
    k.lamp(10, [0, 3.5, 0], '#e6c890', 1),
  ] },
  wagon: { tints: { paint: ['#7f3f30', '#44525c', '#5a6b48'] }, shapes: [
    k.block([11, 2.7, 2.8], [0, 1, 0], '$paint') { pattern: 'ribs', shade: [0.75, 1] } + k.solid,
    k.block([11.2, 0.2, 2.6], [0, 3.7, 0], '#e6ebf0'),
    k.block([2.4, 0.9, 2], [3.6, 0.1, 0], k.iron) + k.mirrored,
    k.panel([2.2, 2.3], [0, 1.15, 1.44], '$paint') { tone: 0.75, mirror: 'z' },
  ] },
  tankWagon: { tints: { paint: ['#c9ccd0', '#33373d'] }, shapes: [
    k.lathe([[0, -5.3], [1.1, -5], [1.35, -4.5], [1.35, 4.5], [1.1, 5], [0, 5.3]], 8, '$paint', [0, 2.4, 0]) { rotate: [0, 0, 90], smooth: 50 } + k.solid,
    k.block([11, 0.25, 2.4], [0, 0.9, 0], k.iron),
    k.block([2.4, 0.9, 2], [3.6, 0.1, 0], k.iron) + k.mirrored,
  ] },
  storageTank: { shapes: [
    k.lathe([[7, 0], [7, 9], [0, 10.2]], 14, '#d5d8d8') { smooth: 30, pattern: 'slabs', shade: [0.8, 1] } + k.solid,
    k.lathe([[7.05, 6.4], [7.05, 7.6]], 14, '#c9443a') { smooth: 30 },
  ] },
  smokestack: { shapes: [
    k.lathe([[2.6, 0], [2.4, 4], [1.5, 36]], 10, '#94503e') { pattern: 'brick', smooth: 40 } + k.solid,
    [k.lathe([[1.52, 36 + i * 2], [1.52, 38 + i * 2]], 10, if i == 1 then '#c9443a' else k.white) { smooth: 40 } for i in [0, 1, 2]],
    k.cylinder(1.7, 0.6, 10, k.iron, [0, 42, 0]),
    k.lamp(1, [0, 43, 0], '#ff4a3a', 2),
  ] },
}
