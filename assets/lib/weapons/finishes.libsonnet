// What weapons are made of. Shapes are tagged by material, and a finish paints each material.
local sc = import 'sculpt.libsonnet';

local side = { view: 'side' };
local finish(color, gloss, pattern=[]) = {
  furniture: color,
  furnitureGloss: gloss,
  metal: '#454951',
  polymer: '#303238',
  trim: '#5c616b',
  paint: pattern,
};
local wood(color) = finish(color, 0.3, [
  sc.blotches('furniture', sc.faint(sc.darker(color, 0.55), 0.5), [0.03, 0.007, 0.22], 0.42, 1, 0.35),
  sc.blotches('furniture', sc.faint(sc.mix(color, '#f0b060', 0.5), 0.45), [0.06, 0.03, 0.3], 0.4, 2, 0.6),
]);
local camouflage(base, colors, size) = finish(base, 0.1, [
  sc.blotches('furniture', colors[i], size, 0.4, i + 1, 0.02)
  for i in std.range(0, std.length(colors) - 1)
]);
local scrollwork(on, color) = [sc.blotches(on, color, 0.022, 0.5, 3, 0.02) { facing: { direction: [1, 0, 0], range: [0.9, 2] } }];

{
  plain(color):: finish(color, 0.15),
  walnut: wood('#7d4626'),
  beech: wood('#ad7038'),
  cherry: wood('#8c3a20'),
  woodland: camouflage('#667044', ['#3c4a2c', '#9a8c5c', '#2c2c22'], [0.08, 0.04, 0.075]),
  desert: camouflage('#c4a878', ['#9c7c50', '#e0d0a8'], [0.08, 0.035, 0.08]),
  arctic: camouflage('#e2e6ea', ['#a4b0bc', '#66727e'], [0.08, 0.035, 0.06]),
  urban: camouflage('#76808c', ['#49525e', '#aab2bc'], [0.06, 0.03, 0.05]),
  tiger: finish('#dc8a28', 0.25, [sc.blotches('furniture', '#24201e', [0.2, 0.09, 0.022], 0.42, 1, 0.02)]),
  flames: finish('#2c2426', 0.45, [
    sc.blotches('furniture', layer[0], [0.1, 0.028, 0.12], layer[1], 4, 0.05)
    for layer in [['#b81e14', 0.56], ['#f46c14', 0.4], ['#ffd040', 0.26]]
  ]) { trim: '#e85c18' },
  gilded: wood('#3c2420') { metal: '#d8a83c', trim: '#f0d070', paint+: scrollwork('metal', '#8a5c1450') },
  jade: finish('#2c9470', 0.6, [
    sc.blotches('furniture', '#a0e4c090', [0.05, 0.02, 0.07], 0.36, 1, 0.4),
    sc.blotches('furniture', '#10483890', 0.05, 0.35, 2, 0.4),
  ]) { trim: '#e4bc50' },
  chrome: finish('#2c2c30', 0.2) { metal: '#aeb4bc', trim: '#d8dce2' },

  // Light caught on worn edges and from above, and a little grime, over any finish.
  weathering: [
    sc.coat(['metal', 'polymer', 'furniture'], '#ffffff12') { facing: { direction: [0, 1, 0], range: [0.4, 2] } },
    sc.coat(['metal', 'polymer', 'furniture'], '#00000030') { facing: { direction: [0, -1, 0], range: [0.4, 2] } },
    sc.coat('edged', '#d8e0ea38') { facing: { direction: [1, 0, 0], range: [0.3, 0.85] } },
    sc.blotches(['metal', 'polymer'], '#c8d0dc0e', [0.03, 0.02, 0.06], 0.4, 7, 0.5),
    sc.stripes('ribbed', '#00000080', [0, 0, 0.007], 0.4),
    sc.stripes('treaded', '#00000060', [0, 0.009, 0.002], 0.35),
  ],
}
