// Pictures laid over the game: the logo, the scope, and full-screen effects.
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// Letters 100 units high, each [advance, outline]; the O is the reticle.
local letters = {
  K: [88, 'M0 12L12 0h11v39L56 0h28L43 48l43 52H57L23 58v42H0z'],
  E: [80, 'M0 14L14 0h55v21H23v18h38v21H23v19h46v21H0z'],
  L: [58, 'M0 0h23v79h43v9l-12 12H0z'],
  V: [88, 'M0 0h25l21 66L67 0h25L57 100H35z'],
  R: [84, 'M0 0h58l18 18v31L61 63l20 37H55L38 66H23v34H0zM23 20v27h25l5-5V25l-5-5z'],
  A: [92, 'M35 0h22l35 100H67l-5-17H30l-5 17H0zM46 30L36 64h20z'],
};
local word(text, x, fill) =
  if text == '' then [] else [svg.place(x, 0, 1, svg.path(letters[text[0]][1], fill))] + word(text[1:], x + letters[text[0]][0], fill);
local reticle = [
  svg.ring(0, 0, 44, palette.accent, 17),
  svg.around(0, 0, 4, svg.path('M-4.5-72h9v44L0-15l-4.5-13z', palette.accent)),
  svg.circle(0, 0, 6, palette.bad),
];
local slanted(y, body) = svg.group({ transform: 'translate(54 %d) skewX(-8)' % y }, body);
local splat(seed, x, y, size) = [
  svg.circle(x, y, size * 0.45, '#8f0a0a'),
  [
    local reach = svg.random(seed, i), at = svg.polar(x, y, size * (0.25 + reach), 360 * svg.random(seed + 1, i));
    svg.circle(at[0], at[1], size * (0.02 + 0.22 * std.pow(1 - reach, 2)), '#8f0a0a')
    for i in std.range(0, 39)
  ],
];
local edges(color, from, strength) = [svg.radial('edges', [[from, color, 0], [(1 + from) / 2, color, strength * 0.35], [1, color, strength]], { r: 0.72 }), svg.rect(0, 0, 640, 360, svg.url('edges'))];

{
  Logo: svg.drawing(720, 200, [
    svg.linear('steel', [[0, '#ffffff'], [0.55, '#e9eff7'], [1, '#a9b9d1']]),
    svg.blur('drop', 6),
    svg.group({ filter: svg.url('drop'), opacity: 0.6 }, slanted(52, word('KELV', 0, '#000000') + word('RA', 450, '#000000'))),
    slanted(48, [word('KELV', 0, svg.url('steel')), svg.place(372, 50, 1, reticle), word('RA', 450, svg.url('steel'))]),
  ]),
  Mark: svg.drawing(160, 160, svg.place(80, 80, 1.05, reticle)),

  // The lens is clear out to 330 of its 360 units, and black from there to the corners.
  Scope: svg.drawing(720, 720, [
    svg.radial('lens', [[0.66, '#04121c', 0], [0.82, '#04121c', 0.16], [0.89, '#02080d', 0.5], [0.917, '#000000', 0.95], [0.925, '#000000', 1]]),
    svg.linear('barrel', [[0, '#4a5566'], [0.45, '#12161d'], [1, '#2a313c']], [1, 1]),
    svg.rect(0, 0, 720, 720, svg.url('lens')),
    svg.ring(360, 360, 342, svg.url('barrel'), 19),
    svg.ring(360, 360, 332, '#66748a', 1, svg.faint(0.7)),
    svg.ring(360, 360, 353.5, '#1a1f28', 2),
    svg.around(360, 360, 72, svg.line('M360 15v6', '#8493a9', 1, svg.faint(0.55))),
    svg.around(360, 360, 4, svg.path('M354 12h12l-6 12z', palette.accent)),
    svg.line('M86 236A301 301 0 0 1 236 86', '#bfe6ff', 7, svg.faint(0.07)),
  ]),
  // The heavy posts of the reticle, to lay over the scope; its fine lines and marks are widgets.
  ScopePosts: svg.drawing(720, 720, svg.around(360, 360, 4, svg.path('M356.5 28h7v52l-3.5 14-3.5-14z', '#05070a'))),
  FocusMask: svg.drawing(256, 256, [svg.radial('focus', [[0.3, '#000000', 0], [0.5, '#000000', 0.55], [0.75, '#000000', 0.85]]), svg.rect(0, 0, 256, 256, svg.url('focus'))]),
  Vignette: svg.drawing(640, 360, edges('#ffffff', 0.45, 1)),
  Blood: svg.drawing(640, 360, [
    edges('#8f0505', 0.35, 0.95),
    svg.group(svg.faint(0.7), [splat(3, 40, 50, 80), splat(7, 610, 300, 95), splat(11, 560, 20, 50), splat(17, 110, 345, 55)]),
  ]),
  BloodSplat: svg.drawing(256, 256, [svg.radial('wet', [[0, '#d61414', 0.75], [1, '#d61414', 0]]), svg.circle(128, 128, 128, svg.url('wet')), svg.group(svg.faint(0.8), splat(5, 128, 128, 90))]),
  Rays: svg.drawing(256, 256, [
    svg.radial('rays', [[0, '#ffffff', 0.9], [0.45, '#ffffff', 0.35], [1, '#ffffff', 0]], { gradientUnits: 'userSpaceOnUse', cx: 128, cy: 128, r: 128 }),
    svg.polygon(std.flattenArrays([[[128, 128], svg.polar(128, 128, 130, 22.5 * i), svg.polar(128, 128, 130, 22.5 * i + 10)] for i in std.range(0, 15)]), svg.url('rays')),
  ]),
}
