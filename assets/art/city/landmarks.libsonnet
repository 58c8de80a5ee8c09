// The buildings and monuments that a place is known by.
local k = import 'shapes.libsonnet';

local stone = '#dccfb4';
local copper = '#5aa392';
local gold = '#e2b84a';
local water = { color: '#58a9c4', gloss: 1 };

local clock(y, z, radius) = k.group([
  k.cutout(k.circle(radius * 1.15, 14), [0, 0, 0], k.iron),
  k.cutout(k.circle(radius, 14), [0, 0, 0.04], k.white) + k.shines('#fff0c0'),
  k.group(k.panel([0.16, radius * 0.85], [0, 0, 0.08], k.iron)) { rotate: [0, 0, 60] },
  k.group(k.panel([0.2, radius * 0.6], [0, 0, 0.08], k.iron)) { rotate: [0, 0, -55] },
  k.panel([0.1, 0.25], [0, radius - 0.32, 0.08], k.iron) { count: 12, turn: [0, 0, 30] } + k.near,
], [0, y, z]);

{
  clock:: clock,

  clockTower: { tints: { stone: stone, roof: copper }, shapes: [
    k.block([8, 6, 8], [0, 0, 0], '$stone') { pattern: 'stone', tone: 0.9 } + k.solid,
    k.block([7.4, 8, 7.4], [0, 6, 0], '$stone') { pattern: 'stone', open: 'top bottom' } + k.repeated(3, [0, 8, 0]) + k.solid,
    k.box([8.2, 0.45, 8.2], [0, 6, 0], k.white) + k.repeated(4, [0, 8, 0]),
    k.block([5.8, 5, 5.8], [0, 30, 0], '$stone') { pattern: 'stone' } + k.solid,
    k.group([
      k.cutout(k.arch(3.8, 5.2), [0, 0, 4.04], k.white),
      k.cutout(k.arch(3, 4.7), [0, 0, 4.08], k.darkWood) { pattern: 'ribs' },
      k.cutout(k.arch(1.1, 3.6), [1.2, 8.2, 3.75], '#33506b') + k.repeated(2, [0, 8, 0]) + k.mirrored + k.shines('#ffd88f'),
      clock(26, 3.75, 2.2),
      k.cutout(k.arch(1.5, 3.4), [1.2, 30.8, 2.95], '#2c2a2e') + k.mirrored,
      k.cone(0.6, 2.6, 4, '$roof', [3.5, 30.2, 3.5]),
      k.lamp(14, [0, 19, 8], '#c79a58'),
    ]) + k.around(4),
    k.lathe([[4.8, 35], [3, 37], [1.3, 41], [1.5, 41.3], [0.12, 48]], 4, '$roof') { pattern: 'ribs' },
    k.ball(0.4, [0, 48.2, 0], gold),
  ] },
  fountain: { shapes: [
    k.lathe([[5, 0], [4.8, 0.55], [4.95, 0.7], [4.4, 0.7], [4.4, 0.4]], 16, stone) { pattern: 'plaster' } + k.solid,
    k.cylinder(4.45, 0.45, 16, null) + water + k.shines('#3f9fb8'),
    k.lathe([[1, 0.4], [0.5, 1.5], [2.1, 2.1], [2.1, 2.25], [0.35, 2.2], [0.3, 3.3], [1.1, 3.7], [1.1, 3.8], [0, 3.8]], 10, stone) { smooth: 40 } + k.solid,
    k.cylinder(1.95, 0.03, 10, null, [0, 2.25, 0]) + water,
    k.lathe([[0.08, 3.8], [0.12, 4.8], [0.35, 5], [0, 5.2]], 6, '#dff2f8'),
    k.bar([[2.05, 2.2, 0], [2.55, 1.9, 0], [2.85, 0.45, 0]], 0.05, '#dff2f8', 3) + k.around(10) + k.near,
    k.lamp(9, [0, 2.8, 0], '#6fb5c4'),
  ] },
  obelisk: { shapes: [
    k.lathe([[3, 0], [3, 0.4], [2.2, 0.4], [2.2, 0.8], [1.3, 0.8], [1.2, 2.6], [0.85, 2.7], [0.55, 11]], 4, stone) { pattern: 'stone' } + k.solid,
    k.cone(0.55, 1, 4, gold, [0, 11, 0]) { gloss: 0.7 },
    k.panel([1.1, 0.9], [0, 1.3, 0.93], '#6b5a36') + k.around(4) + k.near,
  ] },
  bandstand: { tints: { roof: copper }, shapes: [
    k.lathe([[5.4, 0], [4.4, 0.3], [0, 0.3]], 8, stone) + k.solid,
    k.bar([[3.7, 0.3, 1.53], [3.7, 4.2, 1.53]], 0.12, k.white, 5) + k.around(8) + k.solid,
    k.lathe([[4.1, 3.8], [4.1, 4.2]], 8, k.white) { twoSided: true },
    k.lathe([[0, 4.2], [4.9, 4.2], [2.2, 5.4], [0.5, 6.8], [0, 8]], 8, '$roof') { pattern: 'ribs' },
    k.lamp(10, [0, 3.4, 0], halo=1.4),
  ] },
  fuelStation: { shapes: [
    k.box([16, 0.8, 8], [0, 5.3, 0], k.white) + k.solid,
    k.box([16.1, 0.4, 8.1], [0, 5.3, 0], '#d1402f') { open: 'top bottom' } + k.shines('#ff5a44'),
    k.group([
      k.block([0.4, 4.9, 0.4], [0, 0, 0], k.white) + k.solid,
      k.block([1.2, 0.18, 4.4], [0, 0, 0], k.concrete),
      k.block([0.55, 1.6, 0.9], [0, 0.18, 1.3], '#d1402f') { mirror: 'z' } + k.solid,
      k.box([0.6, 0.45, 0.65], [0, 1.4, 1.3], k.white) { mirror: 'z' } + k.shines(k.white) + k.near,
      k.lamp(12, [0, 4.2, 0], '#dfe6d8'),
    ], [4, 0, 0]) + k.mirrored,
    k.block([0.4, 6, 0.4], [10.5, 0, 3], k.steel) + k.solid,
    k.box([2.8, 1.6, 0.45], [10.5, 6.6, 3], '#d1402f') + k.shines('#ff5a44'),
    k.group(k.text('FUEL', 0.6, [0, 0, 0.27], k.white) + k.shines(k.white) + k.around(2), [10.5, 6.6, 3]),
  ] },
  portico: { shapes: [
    k.lathe([[0.55, 0], [0.42, 0.4], [0.36, 6], [0.55, 6.3]], 8, k.white, [-4.5, 0, 2.2]) { smooth: 50 } + k.repeated(4, [3, 0, 0]) + k.solid,
    k.ledge([11, 1, 3], [0, 6.3], stone),
    { outline: [[-5.9, 0], [5.9, 0], [0, 2.4]], depth: 3.3, at: [0, 7.3, 1.6], color: k.white },
    clock(8.2, 3.28, 0.6),
    k.lamp(10, [0, 4.5, 3.5], '#d9a25a'),
  ] },
  // One span, 28 long along z and 19 wide, whose deck the city's own ground provides.
  bridgeSide: { tints: { stone: stone }, shapes: [
    k.profile([[-14, -3], [-11, -3], [-8, -1.2], [-4, -0.55], [4, -0.55], [8, -1.2], [11, -3], [14, -3], [14, 0.8], [-14, 0.8]], 0.6, '$stone') { pattern: 'stone' } + k.solid,
    k.block([0.9, 1.3, 0.9], [0, 0, 14], '$stone') { mirror: 'z' },
  ] },
}
