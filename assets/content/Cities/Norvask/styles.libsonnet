// Norvask's architecture: painted timber, dark brick mills and concrete slabs, all under snow.
local kit = import 'art/city/kit.libsonnet';
local landmarks = import 'art/city/landmarks.libsonnet';
local rooftops = import 'art/city/rooftops.libsonnet';
local k = import 'art/city/shapes.libsonnet';
local shopKit = import 'art/city/shops.libsonnet';

local snow = '#e6ecf4';
local shops = shopKit.shops(['COCOA', 'WOOL', 'SMOKERY', 'SKIS', 'TAVERN', 'TOOLS', 'TOYS', 'POST']);
local street = std.objectFields(shops) + ['door', 'door', 'door', 'groundWindows'];
local sashes = ['sash', 'sashDraped', 'sashBlind'];
local pitched = { kind: 'pitched', pattern: 'plaster', props: 'chimney' };
local flat = { kind: 'flat', pattern: 'plaster', props: ['stairhead', 'chiller', 'waterTank', 'vents', 'aerial', 'drift', 'drift'] };
local common = { glass: '#3a5670', deck: snow, roof: snow, trim: '#efece4', accent: ['#2c4a42', '#2f4a6a', '#5a2f2a'] };
local bulbs = ['#ffd98a', '#ff7a5c', '#8fd0ff'];

{
  props: shops {
    worksSign: rooftops.roofSign('NORVASK STEEL', 1.7, '#ff8a3c'),
    cocoaPoster: rooftops.poster(['POLAR', 'HOT COCOA'], ['#24466e', '#bfe4f6']),
    belfry: { shapes: [
      k.block([7.5, 20, 7.5], [0, 0, 0], '#ebe6da') { pattern: 'plaster' } + k.solid,
      k.box([8.1, 0.4, 8.1], [0, 8, 0], '#8a4438') + k.repeated(2, [0, 12, 0]),
      k.group([
        k.cutout(k.arch(3, 5.2), [0, 0, 3.8], '#7a3028') { pattern: 'ribs' },
        landmarks.clock(11.4, 3.8, 1.7),
        k.cutout(k.arch(1.2, 3.6), [1.1, 14.8, 3.8], '#2c2a2e') + k.mirrored,
        k.cutout([[-3.75, 0], [3.75, 0], [0, 4.5]], [0, 20.2, 3.75], '#ebe6da') { twoSided: true },
        k.lamp(13, [0, 8, 8], '#c79a58'),
      ]) + k.around(4),
      k.lathe([[4.3, 20.2], [2, 27], [0.1, 43]], 8, '#3f5560') { pattern: 'tiles' },
      k.ball(0.4, [0, 43.2, 0], '#e2b84a'),
    ] },
    greatFir: { shapes: [
      k.cylinder(3.4, 0.5, 10, '#8a4438') { pattern: 'ribs' } + k.solid,
      [
        local radius = 4.4 - tier * 0.75, foot = 2.2 + tier * 2.3;
        [
          k.cone(radius, 4.2, 9, '#2f6148', [0, foot, 0]) { shade: [0.75, 1.3] },
          k.ball(0.2, [radius * 0.92, foot + 0.4, 0], bulbs[tier % 3]) + k.shines(bulbs[tier % 3]) + k.around(11 - tier),
        ]
        for tier in std.range(0, 4)
      ],
      k.cylinder(0.5, 2.5, 6, k.darkWood),
      k.ball(0.55, [0, 15.8, 0], '#ffd95a') + k.shines('#ffe98a'),
      k.lamp(16, [0, 15.8, 0], '#ffd98a', 2.4),
      k.lamp(9, [6, 3, 0], '#c79a58') + k.around(4),
    ] },
    chalet: { tints: { paint: ['#8f3a30', '#7a5236', '#35604f'] }, shapes: [
      k.profile([[-1.6, 0], [1.6, 0], [1.6, 2.3], [0, 3.4], [-1.6, 2.3]], 2.4, '$paint') { rotate: [0, 0, 0], pattern: 'planks' } + k.solid,
      k.profile([[-2, 2.05], [0, 3.42], [2, 2.05], [2, 2.3], [0, 3.7], [-2, 2.3]], 3, snow) { rotate: [0, 0, 0] },
      k.panel([2.4, 1.1], [0, 1, 1.24], '#d9a860') + k.shines('#ffd88f') + { shade: [1, 0.6] },
      k.group([
        k.box([2.7, 0.08, 0.5], [0, 0.96, 1.4], k.wood),
        k.panel([0.3, 0.34], [-0.9, 1.02, 1.3], '#b5412f') + k.repeated(4, [0.6, 0, 0]),
        k.ball(0.07, [0.2, 3.15, 1.5], bulbs[0]) + k.shines(bulbs[0]) + k.repeated(5, [0.38, -0.26, 0]) + k.mirrored,
      ]) + k.near,
      k.lamp(6, [0, 2, 2.2], '#d9a25a'),
    ] },
    logs: { shapes: [
      [
        k.bar([[(i - (3 - layer) / 2) * 0.84, 0.42 + layer * 0.72, -3], [(i - (3 - layer) / 2) * 0.84, 0.42 + layer * 0.72, 3]], 0.44, '#7a583c', 6) + k.solid
        for layer in [0, 1, 2]
        for i in std.range(0, 3 - layer)
      ],
      [k.cutout(k.circle(0.42, 6), [(i - (3 - layer) / 2) * 0.84, 0.42 + layer * 0.72, 3], '#d9b680') { mirror: 'z' } for layer in [0, 1, 2] for i in std.range(0, 3 - layer)],
      k.block([1.4, 0.18, 5.8], [0, 2.2, 0], snow),
    ] },
    snowman: { shapes: [
      [k.ball(ball[0], [0, ball[1], 0], snow, 1) { smooth: 60 } for ball in [[0.55, 0.45], [0.4, 1.15], [0.27, 1.68]]],
      k.cone(0.05, 0.3, 4, '#e8782c', [0, 1.68, 0.24]) { rotate: [90, 0, 0] },
      k.lathe([[0.32, 1.88], [0.19, 1.9], [0.19, 2.2], [0, 2.2]], 7, k.iron),
      k.lathe([[0.3, 1.42], [0.26, 1.53]], 7, '#c9382e'),
    ] },
    floe: { shapes: k.lathe([[2.2, -0.1], [2, 0.14], [0, 0.16]], 5, '#dbe7f0') { scale: [1.4, 1, 1] } },
    // Six long.
    boards: { shapes: [k.block([6, 0.6, 0.12], [0, 0, 0], k.white), k.block([6, 0.1, 0.18], [0, 0.6, 0], '#c9382e')] },
    // Twelve long.
    pipeline: { shapes: [
      k.bar([[-6, 4.4, 0.5], [6, 4.4, 0.5]], 0.35, '#aeb4b8', 6) { smooth: 70, mirror: 'z' },
      k.bar([[0, 0, 1], [0, 4, 1], [0, 4, -1], [0, 0, -1]], 0.12, '#c98a2c') + k.solid,
    ] },
  },

  styles: {
    timber: kit.style {
      widths: [8, 11],
      pattern: 'planks',
      cornice: 0,
      tints: common { wall: ['#9c3a30', '#d9a441', '#44708a', '#9c3a30', '#e6dcc4', '#4f7a62'], base: ['#8a8c90', '#77797e'] },
      windows: [[sashes], ['shuttered']],
      street: street,
      roofs: [pitched { pitch: 1, gableToStreet: true, attic: 'attic' }, pitched { pitch: 0.75, dormer: 'dormer' }],
    },
    guild: kit.style {
      widths: [12, 16],
      pattern: 'brick',
      bands: true,
      tints: common { wall: ['#96503e', '#a8664a', '#c9a66e'], base: '#7f8186', trim: '#dcd6c8', roof: '#4a5560' },
      windows: [['arched'], ['pedimented', 'arched']],
      street: street,
      roofs: [{ kind: 'mansard', pattern: 'tiles', dormer: 'dormer', props: ['chimney', 'drift'] }],
    },
    townHall: self.timber {
      pattern: 'plaster',
      basePattern: 'plaster',
      tints+: { wall: '#ebe6da', base: '#ebe6da', trim: '#8a4438' },
      windows: [['arched']],
      street: ['arcade'],
      yard: ['arcade'],
      roofs: [{ kind: 'pitched', pattern: 'plaster', pitch: 1 }],
    },
    mill: kit.style {
      widths: [18, 26],
      pattern: 'brick',
      basePattern: 'brick',
      bay: 3.6,
      sideSpacing: 1.1,
      cornice: 0.3,
      tints: common { wall: ['#8a4638', '#7a4a40', '#9c5a42'], base: '#6c3c32', trim: '#b8b2a6', accent: ['#35604f', '#3d6a96'] },
      windows: [['gridded']],
      street: ['rollerDoor', 'backDoor', 'groundWindows'],
      yard: ['rollerDoor', 'backDoor'],
      roofs: [pitched { pitch: 0.35 }, flat],
    },
    hall: self.mill {
      pattern: 'ribs',
      tints+: { wall: ['#4f7488', '#5f7f72'], base: '#8a8c90' },
      basePattern: 'slabs',
      roofs: [{ kind: 'pitched', pattern: 'plaster', pitch: 0.55, gableToStreet: true }],
      widths: [13, 14],
    },
    slab: kit.style {
      widths: [24, 32],
      bay: 3.4,
      pattern: 'slabs',
      basePattern: 'slabs',
      cornice: 0,
      tints: common { wall: ['#b8b8b2', '#c4bca8', '#a9b4ba'], base: '#7f8388', trim: '#d8d8d2', accent: ['#c9622c', '#3f8090', '#c9a22c'] },
      windows: [['wide', 'wide', 'panelBalcony']],
      street: ['door', 'groundWindows', 'groundWindows'],
      roofs: [flat { crowding: 0.3 }],
    },
  },
}
