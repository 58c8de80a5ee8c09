// Lumen's architecture: curtain-walled towers on podiums, and tiled lanes hung with neon.
local kit = import 'art/city/kit.libsonnet';
local rooftops = import 'art/city/rooftops.libsonnet';
local k = import 'art/city/shapes.libsonnet';
local shopKit = import 'art/city/shops.libsonnet';

local neon = { pink: '#ff5fa8', cyan: '#4fe6f0', lime: '#b4f05a', amber: '#ffb84a', violet: '#b48cff' };
local shops = shopKit.neonShops(['BAR', 'SOUP', 'GAME', 'CLUB', 'TECH', 'DELI', 'STAR', 'CHIC', 'MART', 'JAZZ'], std.objectValues(neon));
local plant = { kind: 'flat', pattern: 'slabs', props: ['chiller', 'chiller', 'stairhead', 'vents', 'solarPanels', 'dish'] };
local common = { glass: '#3a6484', deck: ['#8a9098', '#9a9ea4'], trim: '#d0d6dc', base: '#4a505a', accent: ['#e0567c', '#2fa8b8', '#e6a22c'], roof: '#59626e' };
local vermilion = '#d1452f';

local shining(shape) = shape + k.shines(shape.color);
// Twelve by eight, on the wall z = 0.
local screen(words, colors) = { shapes: [
  k.ledge([12.5, 8.5, 0.5], [0, 0], '#181b22'),
  shining(k.panel([12, 8], [0, 0.25, 0.55], colors[0])),
  shining(k.cutout([[-6, 0], [6, 0], [6, 4], [-6, 1.4]], [0, 0.25, 0.6], colors[1])),
  shining(k.cutout(k.circle(1.9, 14), [3.4, 5.2, 0.65], colors[2])),
  shining(k.text(words[0], std.min(1.7, 7 / std.length(words[0])), [-2.1, 5.8, 0.7], k.white)),
  shining(k.text(words[1], 0.75, [0, 1.15, 0.7], k.white)),
  k.lamp(20, [0, 2, 6], colors[0]),
] };
local eaves(radius, y) = k.lathe([[0, y], [radius, y + 0.25], [radius * 0.62, y + 0.9], [radius * 0.36, y + 2]], 4, '#3f4a58') { pattern: 'tiles' };

{
  props: shops {
    hotelSign: rooftops.roofSign('AURORA', 2.4, neon.cyan),
    storeSign: rooftops.roofSign('EMPORIUM', 1.8, neon.pink),
    pulseScreen: screen(['PULSE', 'HEAR EVERYTHING'], ['#5a2fc0', '#e0479a', '#ffd24a']),
    novaScreen: screen(['NOVA', 'DRIVE TOMORROW'], ['#0f7fb8', '#12407a', '#8ff0f0']),
    zestScreen: screen(['ZESTO', 'NOW IN PEACH'], ['#f07a3c', '#d1354f', '#fff0a0']),
    spire: { shapes: [
      k.bar([[0, 0, 9], [0, 16, 3.2], [0, 34, 1.6]], 1.3, k.white, 6) { endRadius: 0.8, smooth: 70 } + k.around(3) + k.solid,
      k.lathe([[2.2, 0], [2.2, 34], [1.7, 78]], 10, '#dfe2e6') { smooth: 50 } + k.solid,
      k.lathe([[1.7, 76], [8, 81], [8.6, 82]], 16, k.white) { smooth: 40 },
      k.lathe([[8.6, 82], [8.6, 85]], 16, '#3f7fa8') { gloss: 1 } + k.shines('#bff4ff'),
      k.lathe([[8.9, 85], [5, 87.5], [1.2, 90], [0.5, 104], [0.1, 122]], 16, k.white) { smooth: 30 },
      [shining(k.lathe([[2.3, y], [2.3, y + 1]], 10, neon.pink)) for y in [40, 52, 64]],
      k.lamp(1, [0, 122, 0], '#ff4a3a', 3),
      k.lamp(22, [0, 9, 9], '#b06fc0') + k.around(3),
    ] },
    pavilion: { shapes: [
      k.block([9, 0.4, 9], [0, 0, 0], k.concrete) { pattern: 'stone' } + k.solid,
      [
        local size = 6 - tier * 1.1, y = 0.4 + tier * 3.9;
        [
          k.block([size, 3.6, size], [0, y, 0], vermilion) + k.solid,
          k.group(k.panel([size * 0.7, 1.8], [0, y + 1.1, size / 2 + 0.02], '#f2e6c8') { pattern: 'slabs' } + k.shines('#ffd88f')) + k.around(4),
          // The screens' lattice: a frame, four mullions and two rails, in dark lacquer.
          local w = size * 0.35, z = size / 2 + 0.06, lacquer = '#3a1c16';
          k.group([
            k.bar([[-w, y + 1.1, z], [w, y + 1.1, z], [w, y + 2.9, z], [-w, y + 2.9, z], [-w, y + 1.1, z]], 0.07, lacquer),
            [k.bar([[w * x, y + 1.1, z], [w * x, y + 2.9, z]], 0.04, lacquer, 3) for x in [-0.6, -0.2, 0.2, 0.6]],
            [k.bar([[-w, y + rail, z], [w, y + rail, z]], 0.04, lacquer, 3) for rail in [1.7, 2.3]],
          ]) + k.around(4) + k.near,
          eaves(size * 1.25, y + 3.1),
        ]
        for tier in [0, 1, 2]
      ],
      k.lathe([[1.8, 13.2], [0.2, 14.4], [0.05, 17.5]], 4, '#c9a24a'),
      k.lamp(10, [0, 3, 6], '#e0905a') + k.around(4),
    ] },
    hoop: { shapes: [
      k.cylinder(3.2, 0.45, 14, '#3a404a') + k.solid,
      k.cylinder(2.9, 0.48, 14, '#3fa5c8') { gloss: 1 } + k.shines('#2f93c8'),
      [shining(k.bar([[point[0], point[1] + 3.4, 0] for point in k.circle(2.8, 14) + [[2.8, 0]]], 0.16, ring[0], 5)) { rotate: [0, ring[1], 0] } for ring in [[neon.cyan, 20], [neon.pink, 110]]],
      k.lamp(13, [0, 3.4, 0], '#9f8fe0'),
    ] },
    vendingMachine: { tints: { paint: ['#d1354f', '#2f7fd0', '#f0f0ea'] }, shapes: [
      k.block([1, 1.9, 0.7], [0, 0, 0], '$paint') + k.solid,
      k.panel([0.75, 1], [0, 0.75, 0.38], '#cfeaf2') { pattern: 'cobbles' } + k.shines('#dff8ff'),
    ] },
    // Sixteen long, to hang across a lane.
    paperLanterns: { shapes: [
      k.bar([[i * 2, 5.6 + i * i * 0.05, 0] for i in std.range(-4, 4)], 0.02, k.iron, 3) + k.near,
      [k.lathe([[0.12, 0], [0.3, 0.25], [0.12, 0.55]], 5, '#e8503c', [i * 2, 5 + i * i * 0.05, 0]) + k.shines('#ff7a4a') for i in std.range(-3, 3)],
      k.lamp(9, [0, 4.8, 0], '#e0704a'),
    ] },
    lightPillar: { shapes: [
      k.block([0.25, 3.4, 0.25], [0, 0, 0], '#3a404a') + k.solid,
      k.block([0.25, 1.3, 0.25], [0, 3.4, 0], '#e6f4f8') + k.shines('#e6f8ff'),
      k.lamp(11, [0, 4.2, 0], '#cfe0f0', 1.4),
    ] },
    roofPool: { shapes: [
      k.block([20, 0.2, 8], [0, 0, 0], k.white),
      k.mat([19, 7], [0, 0.23, 0], '#46bcd8') { gloss: 0.8, pattern: 'grass' } + k.shines('#3fc4e6'),
      k.profile([[-0.9, 0.2], [0.9, 0.2], [0.9, 0.7], [0.4, 0.32], [-0.9, 0.32]], 0.7, k.white) { at: [-8, 0, 5.6] } + k.repeated(9, [2, 0, 0]) + k.near,
      k.lamp(14, [5, 2, 0], '#4fa8c8') + k.mirrored,
    ] },
    greatWheel: { shapes: [
      k.bar([[point[0], point[1] + 46, 0] for point in k.circle(40, 20) + [[40, 0]]], 0.7, k.white, 3),
      k.group(k.group([k.bar([[0, 0, 0], [0, 40, 0]], 0.3, k.white, 3), k.box([3.4, 3.4, 3.4], [0, 41, 0], neon.pink)]) { count: 16, turn: [0, 0, 22.5] }, [0, 46, 0]),
      k.bar([[18, 0, 0], [0, 46, 0]], 1.1, k.steel) + k.mirrored,
    ] },
  },

  styles: {
    tower: kit.style {
      widths: [20, 26],
      bay: 6,
      modelledBay: 6,
      stretch: 2,
      sideSpacing: 1,
      cornice: 0,
      pattern: 'plain',
      basePattern: 'slabs',
      tints: common { wall: ['#2c4258', '#d8dce0', '#39424e'], glass: ['#4a90b8', '#3fa0a8', '#5878b8', '#6a9cc0'] },
      windows: [['curtain']],
      street: ['lobby'],
      yard: ['lobby'],
      roofs: [plant],
    },
    banded: self.tower { pattern: 'slabs', tints+: { wall: ['#e8e8e4', '#d8c8b8', '#c4ccd6'], glass: ['#35607f', '#2f6f78'] }, windows: [['ribbon']] },
    store: self.banded { street: std.objectFields(shops), tints+: { wall: '#e8e2dc' } },
    lane: kit.style {
      widths: [8, 12],
      pattern: 'slabs',
      basePattern: 'slabs',
      cornice: 0,
      tints: common { wall: ['#dcd6cc', '#b8c4c8', '#d8b4a8', '#8f98a8', '#c4d0b8', '#6c7484'] },
      windows: [[['wide', 'wideCooled']], [['wideCooled', 'wide'], 'panelBalcony']],
      street: std.objectFields(shops),
      roofs: [plant { props+: ['waterTank', 'aerial', 'roofGarden'] }],
    },
  },
}
