// Panels, buttons, bars and other sprites that stretch. White ones take their colour from the widget.
local glyphs = import 'glyphs.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local white = palette.white;
local even(size) = [size, size, size, size];
local face = svg.url('face');
local plate(size, cut, top, bottom, edge, opacity=1, extra=[]) = svg.drawing(size, size, [
  svg.linear('face', [[0, top], [1, bottom]]),
  svg.polygon(svg.chamfer(0.5, 0.5, size - 1, size - 1, cut), face, svg.outline(edge, 1) + { 'fill-opacity': opacity }),
  extra,
], even(cut + 4));
local button(top, bottom, light, lip) = svg.drawing(56, 56, [
  svg.linear('face', [[0, top], [1, bottom]]),
  svg.polygon(svg.chamfer(0, 0, 56, 56, 11), lip),
  svg.polygon(svg.chamfer(0, 0, 56, 52.5, 11), face),
  svg.line('M.8 52V11.3L11.3 .8H55.5', light, 1.3, { opacity: 0.85, 'stroke-linecap': 'butt' }),
], [14, 14, 14, 17]);
local roundButton(top, bottom, edge, opacity) = svg.drawing(96, 96, [
  svg.linear('face', [[0, top], [1, bottom]]),
  svg.circle(48, 48, 46, face, svg.outline(edge, 2.2) + { 'fill-opacity': opacity }),
]);
local fade(to, list=[[0, white, 1], [1, white, 0]]) = svg.drawing(32, 32, [svg.linear('face', list, to), svg.rect(0, 0, 32, 32, face)]);
local corner = 'M1.5 14V1.5H14';
local switch(on) = svg.drawing(72, 36, [
  svg.rect(1, 1, 70, 34, if on then palette.accent else palette.night, { rx: 17 } + svg.outline(if on then '#ffd089' else palette.edge, 1.5)),
  svg.circle(if on then 54 else 18, 18, 13, if on then white else palette.dim),
]);
local cartridge(tip, case) = [
  svg.path('M6 0c2.2 3.5 3 7 3 11H3c0-4 .8-7.5 3-11z', tip),
  svg.path('M3 11.7h6v3l2 3V37h-1v1h1v2H1v-2h1v-1H1V17.7l2-3z', case),
];

{
  White: svg.drawing(8, 8, svg.rect(0, 0, 8, 8, white), even(2)),
  Chamfer: svg.drawing(32, 32, svg.polygon(svg.chamfer(0, 0, 32, 32, 8), white), even(10)),
  ChamferOutline: svg.drawing(32, 32, svg.polygon(svg.chamfer(1, 1, 30, 30, 7.5), 'none', svg.outline(white, 2)), even(11)),
  Rounded: svg.drawing(20, 20, svg.rect(0, 0, 20, 20, white, { rx: 5 }), even(7)),
  Pill: svg.drawing(28, 24, svg.rect(0, 0, 28, 24, white, { rx: 12 }), [12, 11, 12, 11]),
  Slant: svg.drawing(40, 32, svg.polygon([[10, 0], [40, 0], [30, 32], [0, 32]], white), [12, 0, 12, 0]),
  Outline: svg.drawing(16, 16, svg.rect(1, 1, 14, 14, 'none', svg.outline(white, 2)), even(4)),
  Brackets: svg.drawing(40, 40, svg.around(20, 20, 4, svg.line(corner, white, 3, { 'stroke-linecap': 'butt', 'stroke-linejoin': 'miter' })), even(16)),
  Circle: svg.drawing(64, 64, svg.circle(32, 32, 31.5, white)),
  Ring: svg.drawing(96, 96, svg.ring(48, 48, 45.5, white, 3)),
  RingThick: svg.drawing(96, 96, svg.ring(48, 48, 42.5, white, 9)),
  Hexagon: svg.drawing(64, 64, svg.polygon(svg.ngon(32, 32, 31.5, 6), white)),
  Triangle: svg.drawing(24, 16, svg.path('M0 0h24L12 16z', white)),
  Glow: svg.drawing(64, 64, [svg.radial('face', [[0, white, 1], [0.3, white, 0.55], [0.65, white, 0.13], [1, white, 0]]), svg.rect(0, 0, 64, 64, face)]),
  Shadow: svg.drawing(96, 96, [svg.blur('soft', 8), svg.rect(22, 22, 52, 52, white, { filter: svg.url('soft') })], even(44)),
  Sparkle: svg.drawing(48, 48, svg.polygon(svg.star(24, 24, 23, 0.17, 4), white)),
  FadeDown: fade([0, 1]),
  FadeUp: fade([0, 1], [[0, white, 0], [1, white, 1]]),
  FadeRight: fade([1, 0]),
  FadeLeft: fade([1, 0], [[0, white, 0], [1, white, 1]]),
  FadeSides: fade([1, 0], [[0, white, 0], [0.25, white, 1], [0.75, white, 1], [1, white, 0]]),
  Spinner: svg.drawing(64, 64, [svg.place(32, 32, 1, svg.line('M0-17v-11', white, 5, svg.faint(1 - i / 13)), -30 * i) for i in std.range(0, 11)]),

  Panel: plate(96, 18, '#1a2535', '#0f1621', palette.edge, 0.98, [
    svg.line('M1.2 21V18.8L18.8 1.2H21', palette.accent, 2.4, { 'stroke-linecap': 'butt' }),
    svg.line('M94.8 75v2.2L77.2 94.8H75', palette.accent, 2.4, { 'stroke-linecap': 'butt' }),
  ]),
  Card: plate(64, 10, '#243248', '#182231', palette.edge),
  CardSelected: plate(64, 10, '#3d3a35', '#1f2530', palette.accent, 1, svg.polygon(svg.chamfer(1.2, 1.2, 61.6, 61.6, 9.6), 'none', svg.outline(palette.accent, 2.4))),
  CardGold: plate(64, 10, '#6b4a14', '#241d17', '#d9a441'),
  CardBlue: plate(64, 10, '#1b4d7a', '#14202f', '#4590cf'),
  CardPurple: plate(64, 10, '#4d2f7d', '#1b1a30', '#9568d8'),
  CardRed: plate(64, 10, '#752521', '#24161b', '#cf5148'),
  Inset: plate(32, 6, '#080c12', '#0b111a', '#232f41', 0.85),
  Glass: plate(40, 8, '#0b1119', '#0b1119', '#5c6b8099', 0.72),
  Header: svg.drawing(96, 56, [
    svg.linear('face', [[0, '#2b3b54'], [1, '#1d293b']]),
    svg.path('M17 0H96V56H0V17z', face),
    svg.rect(0, 54, 96, 2, palette.accent),
  ], [20, 20, 4, 4]),
  TopBar: svg.drawing(16, 64, [
    svg.linear('face', [[0, '#0b1018', 0.97], [1, '#141d2b', 0.94]]),
    svg.rect(0, 0, 16, 64, face),
    svg.rect(0, 63, 16, 1, palette.edge),
  ], [2, 2, 2, 2]),
  Ribbon: svg.drawing(64, 32, [svg.path('M0 0h64l-9 16 9 16H0l9-16z', white)], [14, 0, 14, 0]),
  Burst: svg.drawing(80, 80, svg.polygon(svg.star(40, 40, 39.5, 0.84, 14), white)),

  ButtonOrange: button('#ffc14d', '#f78f0e', '#ffe6b0', '#a85604'),
  ButtonGreen: button('#62cf5c', '#2b9a3c', '#b9f2ac', '#186226'),
  ButtonBlue: button('#43a6f2', '#1f6fc4', '#a8dbff', '#12447e'),
  ButtonRed: button('#f25c4f', '#c22c27', '#ffb3a8', '#761714'),
  ButtonPurple: button('#a974f2', '#7142c4', '#dcc2ff', '#43237e'),
  ButtonGray: button('#3b4c66', '#283549', '#6c82a3', '#151d2a'),
  ButtonDisabled: button('#2a313c', '#222832', '#3a4350', '#151920'),
  ButtonRound: roundButton('#1a2535', '#090d14', '#ffffffb0', 0.62),
  ButtonRoundOrange: roundButton('#ffc14d', '#f78f0e', '#ffe6b0', 1),
  Tab: plate(40, 8, '#1a2433', '#141c29', '#2a384c'),
  TabSelected: svg.drawing(40, 40, [
    svg.linear('face', [[0, '#ffc14d'], [1, '#f78f0e']]),
    svg.polygon(svg.chamfer(0, 0, 40, 40, 8), face),
  ], even(12)),
  SwitchOn: switch(true),
  SwitchOff: switch(false),
  Key: svg.drawing(32, 32, [svg.rect(0, 0, 32, 32, '#7a8aa1', { rx: 5 }), svg.rect(0, 0, 32, 28.5, '#e3e9f2', { rx: 5 })], even(9)),
  BarTrack: svg.drawing(16, 12, svg.rect(0.5, 0.5, 15, 11, '#070a10', { rx: 2 } + svg.outline('#2a384c', 1)), even(3)),
  BarFill: svg.drawing(16, 12, [svg.linear('face', [[0, white], [1, '#c4c4c4']]), svg.rect(0, 0, 16, 12, face)], [2, 0, 2, 0]),
  Thumb: svg.drawing(56, 32, [
    svg.linear('face', [[0, '#ffc14d'], [1, '#f78f0e']]),
    svg.polygon(svg.chamfer(0, 0, 56, 32, 7), face),
    svg.line('M17 11h22M17 16h22M17 21h22', '#8a4703', 1.8),
  ]),
  Cartridge: svg.drawing(12, 40, [svg.linear('face', [[0, '#c98f2c'], [0.35, '#ffe9a8'], [1, '#b97c1c']], [1, 0]), cartridge('#e08a52', face)]),
  CartridgeEmpty: svg.drawing(12, 40, cartridge(white, white)),
  Pointer: svg.drawing(48, 56, [
    svg.linear('face', [[0, '#ffd27a'], [1, '#f78f0e']]),
    svg.path('M15 3h18v24h12L24 53 3 27h12z', face, svg.outline('#2b1700', 2.5) + { 'stroke-linejoin': 'round' }),
  ]),
  Finger: svg.drawing(72, 72, svg.place(0, 0, 3, [svg.group(svg.outline(palette.night, 1.4) + { 'stroke-linejoin': 'round' }, glyphs.Hand(white)), glyphs.Hand(white)])),
  HitMarker: svg.drawing(64, 64, svg.around(32, 32, 4, svg.path('M32 1l2.5 5L32 22 29.5 6z', white), 45)),
  HipCrosshair: svg.drawing(64, 64, [
    [svg.around(32, 32, 4, svg.line('M32 9v12', stroke[0], stroke[1])), svg.circle(32, 32, stroke[1] * 0.75, stroke[0])]
    for stroke in [['#00000080', 4], [white, 2]]
  ]),
  DirectionArrow: svg.drawing(48, 48, svg.path('M24 3l19 38-19-9-19 9z', white, svg.outline('#00000090', 2) + { 'stroke-linejoin': 'round' })),
}
