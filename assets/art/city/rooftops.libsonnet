// What stands on roofs. Each fits a plot of about 4 by 4.
local k = import 'shapes.libsonnet';

local poster(words, colors) = {
  shapes: [
    k.bar([[2.2, 0, -0.2], [2.2, 4.6, -0.2], [2.2, 0, -1.6]], 0.09, k.iron) + k.mirrored,
    k.box([7.2, 3.2, 0.2], [0, 3.2, 0], k.white) + k.solid,
    k.panel([6.9, 2.9], [0, 1.75, 0.14], colors[0]) + k.shines(colors[0]) + { shade: [0.85, 1.1] },
    k.cutout(k.circle(1, 12), [2.2, 3.2, 0.18], colors[1]) + k.shines(colors[1]),
    k.cutout([[-0.5, -0.45], [0.5, -0.45], [0, 0.6]], [2.2, 3.2, 0.22], colors[0]) + k.shines(colors[0]),
    k.text(words[0], std.min(0.85, 4 / std.length(words[0])), [-1.1, 3.65, 0.18], k.white) + k.shines(k.white),
    k.text(words[1], std.min(0.42, 4 / std.length(words[1])), [-1.1, 2.6, 0.18], colors[1]) + k.shines(colors[1]) + k.near,
  ],
};

{
  poster:: poster,
  // Free-standing letters on a frame.
  roofSign(words, height, color):: { shapes: [
    k.text(words, height, [0, 1 + height / 2, 0], color) { twoSided: true } + k.shines(color),
    k.box([std.length(words) * height, 0.1, 0.1], [0, 0.85, -0.1], k.iron),
    k.bar([[std.length(words) * height * 0.4, 0, -1.2], [std.length(words) * height * 0.4, 1 + height, -0.1], [std.length(words) * height * 0.4, 0, -0.1]], 0.06, k.iron) + k.mirrored,
  ] },

  chimney: { shapes: [
    k.block([1.3, 2.6, 0.7], [0, -0.6, 0], '#a2624c') { pattern: 'brick' },
    k.group([k.block([1.46, 0.14, 0.86], [0, 2, 0], k.concrete), k.cylinder(0.15, 0.45, 5, '#c07a4e', [0.33, 2.14, 0]) + k.mirrored]) + k.near,
  ] },
  stairhead: { shapes: [
    k.block([2.6, 2.5, 3], [0, 0, 0], '$wall') { pattern: 'plaster', shade: [0.8, 1], open: 'bottom top' } + k.solid,
    k.block([2.9, 0.15, 3.3], [0, 2.5, 0], '$deck') { tone: 1.1 },
    k.panel([1, 2.05], [0.3, 0, 1.54], '$accent'),
  ] },
  chiller: { shapes: [
    k.block([2.4, 1.2, 1.3], [0, 0, 0], '#c6cbcd') { pattern: 'ribs', shade: [0.7, 1] } + k.solid,
    k.group([k.cylinder(0.46, 0.1, 8, '#3f464d', [0.58, 1.2, 0]), k.cylinder(0.12, 0.14, 5, k.steel, [0.58, 1.2, 0])]) + k.mirrored + k.near,
    k.bar([[1.2, 0.5, 0], [1.8, 0.5, 0], [1.9, 0, 0]], 0.14, k.steel) + k.near,
  ] },
  skylight: { shapes: [
    k.block([2, 0.3, 3], [0, 0, 0], '#d8d8d2') + k.near,
    k.face([[0.9, 0.32, 1.4], [0.9, 0.32, -1.4], [0, 0.85, -1.4], [0, 0.85, 1.4]], '#6f9dbb') { gloss: 0.8, glow: '#ffd88f', glowShare: 0.5 } + k.mirrored,
    k.cutout([[-0.9, 0], [0.9, 0], [0, 0.53]], [0, 0.32, 1.4], '#d8d8d2') { mirror: 'z' },
  ] },
  waterTank: { shapes: [
    k.bar([[0.85, 0, 0.85], [0.75, 1.5, 0.75]], 0.08, k.iron, 3) + k.around(4),
    k.lathe([[0, 1.5], [1.25, 1.5], [1.2, 3.7]], 8, '#8d6748') { pattern: 'ribs' } + k.solid,
    k.cone(1.4, 0.75, 8, '#55595f', [0, 3.7, 0]),
    k.lathe([[1.28, 2], [1.28, 2.08]], 8, k.iron) + k.repeated(2, [0, 1, 0]) + k.near,
  ] },
  solarPanels: { shapes: k.group([
    k.face([[-1.6, 0.25, 0.6], [1.6, 0.25, 0.6], [1.6, 0.85, -0.6], [-1.6, 0.85, -0.6]], '#2b4472') { gloss: 0.7, pattern: 'ribs' },
    k.panel([3.2, 0.85], [0, 0, -0.6], k.steel) { rotate: [0, 180, 0] },
  ], [0, 0, -0.9]) + k.repeated(2, [0, 0, 1.8]) },
  roofGarden: { shapes: [
    k.mat([3.6, 3.6], [0, 0.06, 0], k.wood) { pattern: 'planks' },
    k.block([3.4, 0.8, 0.6], [0, 0, -1.5], '#4f8a45') { pattern: 'grass', shade: [0.6, 1.1] },
    k.cone(1.3, 0.5, 6, '$accent', [0.3, 2, 0.3]) { tone: 1.3 },
    k.group([k.bar([[0.3, 0, 0.3], [0.3, 2.1, 0.3]], 0.04, k.white), k.cylinder(0.5, 0.7, 6, k.white, [0.3, 0, 0.3])]) + k.near,
  ] },
  smallDome: { shapes: [k.cylinder(1.7, 0.7, 8, '$wall'), k.dome(1.6, 1.6, 8, '$trim', [0, 0.7, 0]) { smooth: 60 }] },
  canopy: { shapes: [
    k.bar([[1.5, 0, 1.5], [1.5, 2.3, 1.5]], 0.06, k.darkWood, 3) + k.around(4),
    k.face([[-1.6, 2.3, 1.6], [1.6, 2.3, 1.6], [1.6, 2.15, -1.6], [-1.6, 2.15, -1.6]], '$accent') { twoSided: true, tone: 1.25, pattern: 'ribs' },
    k.mat([2.4, 1.7], [0, 0.05, 0], '#a5402f') { pattern: 'cobbles' },
  ] },
  vents: { clutter: true, shapes: [
    k.lathe([[0.2, 0], [0.2, 0.8], [0.36, 0.8], [0, 1.1]], 6, k.steel, [-0.8, 0, 0.5]) + k.repeated(2, [0.9, 0, 0.3]),
    k.block([0.8, 0.55, 0.8], [0.7, 0, -0.8], '#aab0b2'),
  ] },
  aerial: { clutter: true, shapes: [
    k.bar([[0, 0, 0], [0, 3.6, 0]], 0.04, k.iron, 3),
    k.bar([[-0.7, 2.6, 0], [0.7, 2.6, 0]], 0.025, k.iron, 3) + k.repeated(3, [0, 0.38, 0]),
  ] },
  dish: { clutter: true, shapes: [
    k.bar([[0, 0, 0], [0, 1, 0]], 0.06, k.steel),
    k.lathe([[0, 0], [0.4, 0.06], [0.7, 0.22]], 8, k.white, [0, 1.1, 0]) { rotate: [55, 0, 0], twoSided: true },
  ] },
  washing: { clutter: true, shapes: [
    k.bar([[1.7, 0, 0], [1.7, 1.8, 0]], 0.04, k.iron, 3) + k.mirrored,
    k.bar([[-1.7, 1.75, 0], [1.7, 1.75, 0]], 0.015, k.iron, 3),
    [k.panel([0.7, sheet[1]], [sheet[0], 1.75 - sheet[1], 0], sheet[2]) { twoSided: true } for sheet in [[-1, 1, k.white], [-0.1, 0.7, '#d9604c'], [0.9, 0.9, '#6fa3c7']]],
  ] },
  helipad: { shapes: [
    k.cylinder(6, 0.06, 16, '#4a5058'),
    k.lathe([[5.2, 0.1], [4.8, 0.1]], 16, '#f0c030') { twoSided: true },
    k.text('H', 4, [0, 0.1, 0], k.white) { rotate: [-90, 0, 0] },
    k.block([0.25, 0.2, 0.25], [5.7, 0, 0], '#7de08a') + k.shines('#7dff9a') + k.around(8),
    k.lamp(12, [0, 4, 0], '#8a9a90'),
  ] },
  mast: { shapes: [
    k.lathe([[0.45, 0], [0.22, 7], [0.06, 14]], 4, '#d8dadc'),
    k.cylinder(0.6, 1.1, 6, k.white, [0, 5, 0]),
    k.ball(0.25, [0, 14, 0], '#e0402f') + k.shines('#ff4a3a'),
    k.lamp(1, [0, 14, 0], '#ff4a3a', 1.8),
  ] },
}
