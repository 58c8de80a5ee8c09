// What fills one bay of an upper floor: 3 wide and 3.2 high, on the wall z = 0.
local k = import 'shapes.libsonnet';

local room = { glow: '#ffd88f', glowShare: 0.42 };
local glazed = room { color: '$glass', gloss: 0.7, shade: [1.3, 0.72] };
local pane(size, at) = k.panel(size, at, null) + glazed;

local bars(width, height, sill, color='$trim') = k.group([
  k.panel([0.07, height], [0, sill, 0.1], color),
  k.panel([width, 0.07], [0, sill + height * 0.68, 0.1], color),
]) + k.near;
local sillAt(width, y) = k.ledge([width + 0.5, 0.12, 0.22], [0, y - 0.14], '$trim') { open: 'back left right' } + k.near;

local sash(width=1.2, height=1.75, sill=0.85) = [
  k.panel([width + 0.3, height + 0.3], [0, sill - 0.14, 0.035], '$trim'),
  pane([width, height], [0, sill, 0.07]),
  bars(width, height, sill),
  sillAt(width, sill),
];
local drapes = k.panel([0.27, 1.75], [0.465, 0.85, 0.085], '#e4d9c2') + room + k.mirrored + k.near + { glow: '#e9a868', shade: [1, 0.75] };
local blind = k.panel([1.2, 0.7], [0, 1.9, 0.085], '#d9d2c0') + room + k.near + { glow: '#f0bd7a', shade: [1, 0.8] };
local shutters = k.panel([0.52, 1.85], [1.03, 0.8, 0.06], '$accent') + k.mirrored + { pattern: 'planks' };
local flowers = k.group([
  k.ledge([1.2, 0.22, 0.34], [0, 0.5], '#9a5a3c'),
  k.box([1.14, 0.2, 0.3], [0, 0.82, 0.2], '#4f8a3f') { open: 'back bottom' },
  k.panel([0.15, 0.15], [-0.42, 0.8, 0.37], '$bloom') + { rotate: [0, 0, 45] } + k.repeated(4, [0.28, 0, 0]),
]) + k.near;
local blooms = { bloom: ['#e2474f', '#f08db0', '#f6d24a'] };
local cooler = k.group([k.ledge([0.75, 0.5, 0.4], [0, 0], '#d9dad4'), k.cutout(k.circle(0.19, 6), [0.1, 0.25, 0.42], '#555b61')], [1.05, 0.15, 0]) + k.near;

local balcony(width, depth, rails) = [
  k.panel([1.5, 2.6], [0, 0.05, 0.035], '$trim'),
  pane([1.2, 2.35], [0, 0.15, 0.07]),
  bars(1.2, 2.35, 0.15),
  k.ledge([width, 0.16, depth], [0, -0.05], '$trim') + k.near,
  k.mat([width, depth], [0, 0.11, depth / 2], '$trim') + k.far,
  rails,
];
local ironRails(width, depth) = [
  k.group(k.railing(width - 0.1, k.iron, 0.95, 0.24), [0, 0.11, depth - 0.05]) + k.near,
  k.group(k.railing(depth - 0.05, k.iron, 0.95, 0.24), [width / 2 - 0.05, 0.11, depth / 2]) { rotate: [0, 90, 0] } + k.mirrored + k.near,
];

local arched(outline, width, height, sill) = [
  k.cutout(outline(width + 0.34, height + 0.3), [0, sill - 0.12, 0.035], '$trim') + k.near,
  k.panel([width + 0.34, height - width * 0.3], [0, sill - 0.12, 0.035], '$trim') + k.far,
  k.cutout(outline(width, height), [0, sill, 0.07], null) + glazed,
  bars(width, height * 0.98, sill),
  sillAt(width, sill),
];

local office = { glow: '#e4efe0', glowShare: 0.4 };

{
  sash: { shapes: sash() },
  sashDraped: { shapes: [sash(), drapes] },
  sashBlind: { shapes: [sash(), blind] },
  sashFlowers: { tints: blooms, shapes: [sash(), drapes, flowers] },
  sashCooled: { shapes: [sash(), blind, cooler] },
  shuttered: { shapes: [sash(), shutters] },
  shutteredFlowers: { tints: blooms, shapes: [sash(), shutters, flowers, blind] },
  shutteredShut: { shapes: [
    k.panel([1.5, 2.05], [0, 0.71, 0.035], '$trim'),
    k.panel([0.58, 1.75], [0.31, 0.85, 0.07], '$accent') + k.mirrored + { pattern: 'planks' },
    sillAt(1.2, 0.85),
  ] },
  pedimented: { shapes: [
    sash(1.2, 1.8, 0.65),
    { outline: [[-0.95, 0], [0.95, 0], [0, 0.4]], depth: 0.24, at: [0, 2.62, 0.1], color: '$trim' } + k.near,
  ] },
  balcony: { shapes: balcony(2.3, 0.9, ironRails(2.3, 0.9)) },
  longBalcony: { shapes: balcony(3, 1.1, k.group(k.railing(3, k.iron, 0.95, 0.25), [0, 0.11, 1.05]) + k.near) },
  panelBalcony: { shapes: balcony(2.8, 1.2, k.box([2.8, 0.9, 1.2], [0, 0.56, 0.6], '$accent') { open: 'back top bottom', twoSided: true }) },
  arched: { shapes: arched(k.arch, 1.3, 2.1, 0.6) },
  pointed: { shapes: arched(k.pointedArch, 1.05, 1.9, 0.8) },
  slit: { shapes: [
    pane([0.55, 1.2], [0.42, 1.1, 0.05]) + k.mirrored,
    k.ledge([1.8, 0.16, 0.14], [0, 2.3], k.darkWood) + k.near,
    sillAt(1.2, 1.1),
  ] },
  beamed: { shapes: [
    k.panel([1.25, 1.45], [0, 0.9, 0.035], '$accent'),
    pane([0.95, 1.15], [0, 1.05, 0.07]),
    bars(0.95, 1.15, 1.05, '$accent'),
    k.ledge([0.16, 0.16, 0.55], [-1, 2.85], k.darkWood) + k.repeated(3, [1, 0, 0]) + k.near,
  ] },
  // A wooden oriel with latticed sides.
  oriel: { shapes: [
    k.ledge([1.9, 2.1, 0.7], [0, 0.5], '#7a5236') { pattern: 'planks' },
    pane([0.42, 1], [-0.56, 1.3, 0.74]) + k.repeated(3, [0.56, 0, 0]),
    k.profile([[0, 2.6], [0.95, 2.6], [0, 3]], 2.2, '$accent'),
    k.profile([[0, 0.5], [0.6, 0.5], [0, 0]], 1.5, k.darkWood) + k.near,
  ] },
  sunshade: { shapes: [
    sash(1.1, 1.5, 0.9),
    k.face([[-0.85, 2.05, 0.85], [0.85, 2.05, 0.85], [0.85, 2.65, 0.1], [-0.85, 2.65, 0.1]], '$accent') { twoSided: true },
  ] },
  fireEscape: { shapes: [
    sash(),
    k.ledge([2.9, 0.08, 1], [0, 0.3], k.iron) + k.near,
    k.mat([2.9, 1], [0, 0.38, 0.5], k.iron) + k.far,
    k.group(k.railing(2.9, k.iron, 0.95, 0.48), [0, 0.38, 0.98]) + k.near,
    k.bar([[-1.1, 0.35, 0.8], [1.1, 3.2, 0.8]], 0.07, k.iron) + k.repeated(2, [0, 0, -0.5]) + k.near,
    k.mat([0.25, 0.5], [-0.9, 0.65, 0.55], k.iron) + k.repeated(8, [0.26, 0.335, 0]) + k.near,
  ] },
  // The many small panes of a mill or a warehouse.
  gridded: { shapes: [
    pane([2, 1.8], [0, 0.8, 0.05]),
    k.panel([2.3, 0.26], [0, 2.6, 0.05], '$trim'),
    k.group([
      k.panel([0.06, 1.8], [-1, 0.8, 0.09], k.iron) + k.repeated(5, [0.5, 0, 0]),
      k.panel([2, 0.06], [0, 1.38, 0.09], k.iron) + k.repeated(2, [0, 0.6, 0]),
    ]) + k.near,
    sillAt(1.8, 0.8),
  ] },
  wide: { shapes: [
    k.panel([2.3, 1.7], [0, 0.85, 0.035], '$trim'),
    pane([2.1, 1.5], [0, 0.95, 0.07]),
    k.panel([0.07, 1.5], [0.35, 0.95, 0.1], '$trim') + k.mirrored + k.near,
  ] },
  wideCooled: { shapes: [$.wide.shapes, k.group(cooler, [-0.3, 0, 0]), k.panel([2.1, 0.5], [0, 1.95, 0.085], '#d9d2c0') + k.near] },
  // The two below are modelled 6 wide and meet their neighbours.
  ribbon: { shapes: [
    pane([6, 1.8], [0, 0.9, 0.06]) + office,
    k.panel([0.09, 1.8], [-3, 0.9, 0.1], '$trim') + k.repeated(5, [1.5, 0, 0]) + k.near,
    k.ledge([6, 0.1, 0.3], [0, 2.7], '$trim') { open: 'back left right' } + k.near,
  ] },
  curtain: { shapes: [
    pane([5.7, 2.65], [0, 0.4, 0.06]) + office + { shade: [0.88, 1.18], gloss: 1 },
    k.panel([0.08, 2.65], [-1.43, 0.4, 0.1], '$trim') + k.repeated(3, [1.43, 0, 0]) + k.near,
    k.ledge([0.2, 3.2, 0.28], [2.9, 0], '$trim') { open: 'back top bottom' } + k.mirrored + k.near,
  ] },

  dormer: { shapes: [
    k.box([1.4, 1.45, 2.2], [0, 0.62, -1.1], '$trim') { open: 'back bottom top' },
    pane([0.95, 0.95], [0, 0.22, 0.04]),
    k.panel([0.06, 0.95], [0, 0.22, 0.07], '$trim') + k.near,
    k.cutout([[-0.7, 0], [0.7, 0], [0, 0.45]], [0, 1.34, 0], '$trim'),
    k.face([[0.9, 1.25, 0.18], [0.9, 1.25, -2.9], [0, 1.84, -2.9], [0, 1.84, 0.18]], '$roof') + k.mirrored + { tone: 0.9 },
  ] },
  attic: { shapes: [
    k.cutout(k.arch(1.3, 1.8, 4), [0, 0.5, 0.035], '$trim'),
    k.cutout(k.arch(1, 1.5, 4), [0, 0.65, 0.07], null) + glazed,
    k.ledge([0.18, 0.18, 1], [0, 2.9], k.darkWood) + k.near,
  ] },
  blank: {},
}
