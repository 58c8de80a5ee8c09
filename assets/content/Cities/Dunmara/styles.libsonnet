// Dunmara's architecture: mud brick and whitewash under flat roofs, with turquoise domes.
local kit = import 'art/city/kit.libsonnet';
local rooftops = import 'art/city/rooftops.libsonnet';
local k = import 'art/city/shapes.libsonnet';
local shopKit = import 'art/city/shops.libsonnet';

local shops = shopKit.booths(['SPICES', 'CARPETS', 'TEA', 'COPPER', 'DATES', 'SILK', 'LAMPS']);
local street = std.objectFields(shops) + ['pointedDoor', 'pointedDoor', 'pointedDoor', 'groundWindows'];
local flat = { kind: 'flat', pattern: 'plaster', crowding: 0.6, props: ['canopy', 'canopy', 'smallDome', 'stairhead', 'windTower', 'washing', 'dish', 'pots'] };
local common = { glass: '#34475a', deck: ['#d2b68c', '#c9a97e', '#dcc7a4'], accent: ['#1f7f8c', '#2f5f9a', '#b5412f', '#d8962c'], roof: '#3aa6a6' };

local sandstone = '#d8b482';
local turquoise = '#35aab0';
local cream = '#efe2c4';
local gold = '#e2b84a';
local onion(radius, at) = k.group([
  k.lathe([[0.86, 0], [1, 0.3], [0.97, 0.62], [0.72, 0.98], [0.3, 1.26], [0, 1.5]], 14, turquoise) { smooth: 60, gloss: 0.5, shade: [0.85, 1.15] },
  k.lathe([[0.03, 1.45], [0.08, 1.6], [0, 1.9]], 5, gold),
], at) { scale: [radius, radius, radius] };
local merlons(length, at) = k.block([0.9, 0.9, 0.5], [at[0] - length / 2 + 0.75, at[1], at[2]], sandstone) + k.repeated(std.floor(length / 1.5), [1.5, 0, 0]);
local portal(width, height, z) = [
  k.panel([width + 1.8, height + 1.4], [0, 0, z + 0.04], turquoise) { pattern: 'cobbles' },
  k.cutout(k.pointedArch(width + 0.8, height + 0.6), [0, 0, z + 0.08], cream),
  k.cutout(k.pointedArch(width, height), [0, 0, z + 0.12], '#27506e') { pattern: 'cobbles', shade: [1.1, 0.6] },
  k.cutout(k.pointedArch(width * 0.5, height * 0.5), [0, 0, z + 0.16], k.darkWood) { pattern: 'ribs' },
];

{
  props: shops {
    hotelSign: rooftops.roofSign('OASIS', 1.6, '#4fe0d8'),
    teaPoster: rooftops.poster(['AMBER', 'MINT TEA'], ['#b5412f', '#f6d24a']),
    windTower: { shapes: [
      k.block([2, 4.2, 2], [0, 0, 0], '$wall') { pattern: 'plaster' } + k.solid,
      k.group(k.panel([0.45, 1.6], [0.38, 2.2, 1.04], '#5a4434') + k.mirrored) + k.around(4),
    ] },
    palaceDome: { shapes: [
      k.cylinder(8.4, 6, 14, sandstone) { pattern: 'stone' } + k.solid,
      k.lathe([[8.5, 4.6], [8.5, 5.6]], 14, '#27506e') { pattern: 'cobbles' },
      k.cutout(k.pointedArch(1.4, 2.8), [0, 1.2, 8.46], '#34475a') + k.shines('#ffd88f') + k.around(14),
      k.dome(8.6, 6.5, 14, turquoise, [0, 6, 0]) { smooth: 40, gloss: 0.4, shade: [0.85, 1.15] },
      onion(1.5, [0, 12.3, 0]),
      k.lamp(18, [0, 6, 15], '#c79a58') + k.around(4),
    ] },
    palaceDoor: { shapes: [
      k.block([15, 17, 5], [0, 0, 0], sandstone) { pattern: 'stone' } + k.solid,
      portal(9, 13.5, 2.5),
      merlons(15, [0, 17, 2.25]),
      k.lamp(16, [0, 5, 7], '#e0a860'),
    ] },
    watchtower: { shapes: [
      k.lathe([[4.6, 0], [3.9, 20], [4.7, 21], [4.7, 22], [0, 22]], 4, sandstone) { pattern: 'stone' } + k.solid,
      k.lathe([[4.08, 17.4], [4.04, 18.6]], 4, turquoise) { pattern: 'cobbles' },
      k.group([
        k.cutout(k.pointedArch(1.1, 2.4), [0, 7, 3.12], '#34475a') + k.shines('#ffd88f') + k.repeated(2, [0, 6, -0.15]),
        merlons(6.1, [0, 22, 3.05]),
        k.bar([[1.8, 22, 1.8], [1.8, 25.4, 1.8]], 0.22, cream),
      ]) + k.around(4),
      k.lathe([[0, 25.4], [4, 25.4], [0, 27.6]], 4, turquoise) { pattern: 'tiles' },
      k.bar([[0, 27.4, 0], [0, 31, 0]], 0.06, k.darkWood, 3),
      k.face([[0, 31, 0], [2.6, 30.4, 0.4], [0, 29.8, 0]], '#b5412f') { twoSided: true },
    ] },
    // Twelve long, with its walk 9 high.
    rampart: { shapes: [
      k.profile([[-2.8, 0], [2.8, 0], [2, 9], [-2, 9]], 12, sandstone) { pattern: 'stone', shade: [0.85, 1] } + k.solid,
      merlons(12, [0, 9, 1.75]),
    ] },
    bastion: { shapes: [
      k.lathe([[5, 0], [4.2, 12], [4.7, 12.6], [4.7, 13.4], [0, 13.4]], 10, sandstone) { pattern: 'stone', shade: [0.85, 1] } + k.solid,
      k.block([1.5, 0.9, 0.5], [0, 13.4, 4.2], sandstone) + k.around(10),
    ] },
    gatehouse: { shapes: [k.block([16, 15, 8], [0, 0, 0], sandstone) { pattern: 'stone' } + k.solid, portal(8, 11, 4), merlons(16, [0, 15, 3.75]), k.lamp(14, [0, 5, 7], '#e0a860')] },
    well: { shapes: [
      k.lathe([[3.4, 0], [3.4, 0.25], [1.9, 0.25], [1.9, 0.9], [1.6, 0.9], [1.6, 0.7]], 8, cream) { pattern: 'stone' } + k.solid,
      k.cylinder(1.65, 0.7, 8, '#3fa5b5') { gloss: 1 },
      k.bar([[2, 0.25, 2], [2, 3.8, 2]], 0.16, cream, 6) + k.around(4),
      k.block([4.8, 0.5, 4.8], [0, 3.8, 0], sandstone),
      onion(2.1, [0, 4.3, 0]),
      k.lamp(10, [0, 3.2, 0], halo=1.3),
    ] },
    // Ten by twenty-eight.
    pool: { shapes: [
      k.block([10, 0.4, 28], [0, 0, 0], cream) { pattern: 'stone' } + k.solid,
      k.mat([8.8, 26.8], [0, 0.43, 0], '#3fb0c0') { gloss: 0.9, pattern: 'grass' } + k.shines('#2f93a8'),
      k.lathe([[0.3, 0.4], [0.06, 0.8], [0.1, 1.9], [0.3, 2.1], [0, 2.3]], 5, '#e2f4f8', [0, 0, -9]) + k.repeated(4, [0, 0, 6]),
    ] },
    tent: { tints: { cloth: ['#b5412f', '#d8962c', '#1f7f8c', '#6c3f7a'] }, shapes: [
      k.lathe([[4, 2.3], [4, 2.6], [1.6, 3.3], [0, 4.6]], 4, '$cloth') { twoSided: true, pattern: 'ribs' },
      k.bar([[2.7, 0, 2.7], [2.7, 2.6, 2.7]], 0.07, k.darkWood, 3) + k.around(4) + k.solid,
      k.mat([4.6, 3.6], [0, 0.06, 0], '#8f2f2f') { pattern: 'cobbles' },
      k.group([
        k.cylinder(0.6, 0.35, 8, gold) { gloss: 0.6 },
        k.box([0.8, 0.3, 0.8], [1.4, 0.2, 0], '$cloth') { bevel: 0.1, tone: 1.2 } + k.around(4),
      ]) + k.near,
      k.lamp(7, [0, 2.4, 0], '#e0a860', 0.9),
    ] },
    carpets: { tints: { a: ['#a5302a', '#27506e', '#6c3f7a'], b: ['#d8962c', '#1f7f8c'] }, shapes: [
      k.bar([[-1.7, 0, 0], [-1.7, 2.3, 0], [1.7, 2.3, 0], [1.7, 0, 0]], 0.05, k.darkWood, 3),
      [[
        k.panel([1.4, 2], [rug[0], 0.3, 0], rug[1]) { twoSided: true },
        k.cutout([[0, -0.7], [0.45, 0], [0, 0.7], [-0.45, 0]], [rug[0], 1.3, 0.03], rug[2]) { mirror: 'z' } + k.near,
      ] for rug in [[-0.8, '$a', cream], [0.8, '$b', '$a']]],
    ] },
  },

  styles: {
    adobe: kit.style {
      widths: [8, 13],
      bay: 3.4,
      cornice: 0,
      basePattern: 'plaster',
      tints: common { wall: ['#d6ab78', '#cb9868', '#e0bd8c', '#c98a62', '#dcb07a'], base: ['#c49a6c', '#ba8a5e'], trim: '#ead8b4' },
      windows: [['beamed'], [['slit', 'sunshade']], ['beamed', 'oriel']],
      street: street,
      roofs: [flat],
    },
    whitewash: self.adobe {
      tints+: { wall: ['#efe8d8', '#eadfc8', '#e8d2b8'], base: ['#6fa8b8', '#e2d6bc'], trim: '#d8b482' },
      windows: [['pointed', 'oriel'], [['shuttered', 'shutteredShut', 'sunshade']]],
    },
    palace: kit.style {
      pattern: 'stone',
      bands: true,
      bay: 3.3,
      tints: common { wall: sandstone, base: '#c9a06e', trim: cream },
      windows: [['pointed']],
      street: ['arcade'],
      yard: ['arcade'],
      roofs: [flat { props: 'smallDome', crowding: 0.5 }],
    },
    hotel: self.palace { pattern: 'plaster', tints+: { wall: '#ecdcc0', trim: '#c98a62' }, windows: [['pointed', 'balcony']] },
    shed: kit.style {
      pattern: 'ribs',
      basePattern: 'ribs',
      cornice: 0,
      tints: common { wall: '#b8b0a0', base: '#b8b0a0', trim: '#8a8478', roof: '#a8704a' },
      windows: [['blank']],
      street: ['rollerDoor'],
      roofs: [{ kind: 'pitched', pattern: 'ribs', pitch: 0.25 }],
    },
  },
}
