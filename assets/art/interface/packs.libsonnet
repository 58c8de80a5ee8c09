// Store pictures, 256 by 192: heaps and containers that grow with the pack.
local glyphs = import 'glyphs.libsonnet';
local svg = import 'svg.libsonnet';

local flattened(name) = svg.text((import 'emblems.libsonnet').icons[name]);
local coin = flattened('Coin'), diamond = flattened('Diamond');
local item(art, x, y, size, turn=0) = svg.place(x, y, size / 64, svg.place(-32, -32, 1, art), turn);
local picture(glow, body) = svg.drawing(256, 192, [
  svg.radial('halo', [[0, glow, 0.5], [0.55, glow, 0.15], [1, glow, 0]]),
  svg.radial('ground', [[0, '#000000', 0.6], [1, '#000000', 0]]),
  svg.ellipse(128, 100, 126, 92, svg.url('halo')),
  svg.ellipse(128, 168, 116, 18, svg.url('ground')),
  body,
  [svg.polygon(svg.star(s[0], s[1], s[2], 0.17, 4), '#ffffff') for s in [[70, 58, 9], [190, 46, 12], [208, 92, 6]]],
]);
local stack(x, y, count) = [
  local left = x + 3 * svg.random(x, i) - 1.5, top = y - 9 * i;
  [
    svg.path('M%g %gv8a26 10 0 0 0 52 0v-8z' % [left - 26, top], '#d98a0b', svg.outline('#94570a', 1)),
    svg.ellipse(left, top, 26, 10, '#ffe27a'),
    svg.ellipse(left, top, 19, 6.5, '#f5b825'),
  ]
  for i in std.range(0, count - 1)
];
// Rows of the item, narrowing upwards from a base of `across` at height y.
local heap(art, y, across, size, rows=across) = [
  local count = across - row;
  item(art, 128 + (i - (count - 1) / 2) * size * 0.7, y - row * size * 0.45 + 6 * svg.random(row, i), size, 50 * svg.random(i, row + 9) - 25)
  for row in std.reverse(std.range(0, rows - 1))
  for i in std.range(0, across - row - 1)
];
local spill(art) = [item(art, 50, 156, 36, -20), item(art, 204, 154, 40, 15), item(art, 178, 164, 30, -10)];
local bag(art) = [
  svg.linear('cloth', [[0, '#66754f'], [1, '#343f28']]),
  svg.ellipse(128, 100, 72, 14, '#1a2013'),
  heap(art, 94, 4, 42, 3),
  svg.path('M56 100q72 22 144 0 18 34 8 60-4 9-16 9H64q-12 0-16-9-10-26 8-60z', svg.url('cloth')),
  svg.line('M57 101q71 22 142 0', '#8a9a6d', 4),
  svg.line('M92 111v56m72-56v56M92 120q36 44 72 0', '#232a1a', 8, { 'stroke-linecap': 'butt' }),
  spill(art),
];
local chest(top, bottom, trim, contents, mark=glyphs.Crosshair) = [
  svg.linear('chest', [[0, top], [1, bottom]]),
  svg.path('M58 34h140l6 70H52z', bottom, svg.outline(trim, 3)),
  svg.path('M67 43h122l4 58H63z', '#00000070'),
  contents,
  svg.rect(46, 104, 164, 64, svg.url('chest'), { rx: 5 }),
  svg.rect(43, 102, 170, 11, trim, { rx: 3 }),
  svg.mirrored(128, [svg.rect(64, 113, 11, 55, '#00000040'), svg.rect(62, 106, 15, 21, '#e3e9f2', { rx: 2 }), svg.path('M45 150h8l10 10v9H45z', trim)]),
  svg.place(110, 122, 1.5, mark(trim)),
];
local ladder(name, art, glow, small) = {
  [name + '1']: picture(glow, small[0]),
  [name + '2']: picture(glow, small[1]),
  [name + '3']: picture(glow, small[2]),
  [name + '4']: picture(glow, bag(art)),
  [name + '5']: picture(glow, [chest('#56688a', '#27334a', '#a9b9d1', heap(art, 98, 5, 40, 3)), spill(art)]),
  [name + '6']: picture(glow, [chest('#a8322a', '#571512', '#ffcf4a', heap(art, 98, 5, 42, 4)), heap(art, 164, 8, 34, 1), spill(art)]),
};
local rifle = svg.place(56, 2, 6, glyphs.Sniper('#e3e9f2'));
local kit(glow, top, bottom, trim, mark) = picture(glow, [chest(top, bottom, trim, [rifle, item(coin, 176, 98, 38), item(diamond, 148, 100, 34)], mark)]);
local pass(glow, top, bottom, art) = picture(glow, svg.place(128, 100, 1, [
  svg.linear('pass', [[0, top], [1, bottom]], [1, 1]),
  svg.rect(-84, -54, 168, 108, svg.url('pass'), { rx: 10 } + svg.outline('#ffffffb0', 2)),
  svg.path('M10-53h34L-6 53h-34z', '#ffffff20'),
  item(art, -40, -6, 62),
  svg.line('M6-22h58M6-4h40M-64 38h128', '#ffffffc0', 6),
], -8));
local trio(glow, art) = picture(glow, [item(art, 76, 122, 78, -14), item(art, 180, 122, 78, 14), item(art, 128, 104, 116)]);

ladder('Coins', coin, '#ffb81f', [
  [stack(112, 154, 3), item(coin, 150, 136, 62, 10)],
  [stack(128, 140, 7), stack(88, 156, 4), item(coin, 160, 140, 60, 10)],
  [stack(104, 134, 8), stack(156, 136, 10), stack(66, 152, 5), stack(192, 154, 4), stack(112, 160, 3), item(coin, 152, 146, 54, 10)],
])
+ ladder('Diamonds', diamond, '#3fbaf7', [heap(diamond, 128, 2, 72, 1), heap(diamond, 138, 3, 62, 2), heap(diamond, 142, 4, 58)])
+ {
  Starter: kit('#5fd068', '#66754f', '#2c3622', '#b7c794', glyphs.Star),
  Sniper: kit('#45a8f5', '#2f6cab', '#16304f', '#a8dbff', glyphs.Crosshair),
  Elite: kit('#c58bff', '#7142c4', '#2f1b57', '#dcc2ff', glyphs.Skull),
  Vip: picture('#ffb81f', chest('#33363f', '#14151a', '#ffcf4a', item(flattened('Vip'), 128, 68, 96), glyphs.Star)),
  Daily: picture('#ff6a5c', [item(flattened('Gift'), 128, 104, 136), spill(coin)]),
  Monthly: pass('#45a8f5', '#43a6f2', '#1a3f8c', diamond),
  Certificate: pass('#ffb81f', '#d9a441', '#6b3f0c', flattened('Vip')),
  Energy: trio('#a6e84a', flattened('Energy')),
  ArenaEnergy: trio('#c58bff', flattened('ArenaEnergy')),
  TournamentEnergy: trio('#ff7a45', flattened('TournamentEnergy')),
  Precision: trio('#ff6a5c', flattened('Precision')),
  Spotter: trio('#5fd068', flattened('Spotter')),
  SlowMo: trio('#45a8f5', flattened('SlowMo')),
  Powerups: picture('#ffb81f', [item(flattened('Spotter'), 72, 122, 80, -14), item(flattened('SlowMo'), 184, 122, 80, 14), item(flattened('Precision'), 128, 104, 108)]),
}
