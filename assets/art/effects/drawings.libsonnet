// The pictures of the effects. Each cell is drawn around the origin, from -50 to 50; most are white, to be tinted.
local tau = 2 * 3.14159265;
// From 0 to 1, and the same for the same two numbers.
local chance(seed, i) = local wave = std.sin(seed * 127.1 + i * 311.7) * 43758.5453; wave - std.floor(wave);
local between(low, high, seed, i) = low + (high - low) * chance(seed, i);
local polar(turn, radius) = [radius * std.cos(turn * tau), radius * std.sin(turn * tau)];
local each(count, draw) = std.join('', std.makeArray(count, draw));

local disc(at, radius, fill) = '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % [at[0], at[1], radius, fill];
local polygon(points, fill) = '<polygon points="%s" fill="%s"/>' % [std.join(' ', ['%.1f,%.1f' % p for p in points]), fill];
local blurred(art, amount) = '<g filter="url(#blur%s)">%s</g>' % [amount, art];

local definitions = '<defs>%s</defs>' % std.join('', [
  '<filter id="blur%s" filterUnits="userSpaceOnUse" x="-50" y="-50" width="100" height="100"><feGaussianBlur stdDeviation="%d"/></filter>' % blur
  for blur in [['Slight', 1], ['Soft', 3]]
] + [
  '<radialGradient id="%s">%s</radialGradient>' % [gradient[0], std.join('', [
    '<stop offset="%.2f" stop-color="%s" stop-opacity="%.2f"/>' % stop
    for stop in gradient[1]
  ])]
  for gradient in [
    ['glow', [[0, '#fff', 1], [0.2, '#fff', 0.62], [0.5, '#fff', 0.2], [1, '#fff', 0]]],
    ['billow', [[0, '#fff', 1], [0.6, '#f2f2f2', 1], [1, '#cfcfcf', 1]]],
    ['ring', [[0.55, '#fff', 0], [0.88, '#fff', 0.8], [1, '#fff', 0]]],
    ['shade', [[0, '#000', 1], [0.45, '#000', 0.75], [1, '#000', 0]]],
  ]
]);

local puff(seed) = blurred(
  each(8, function(i) disc(polar((i + chance(seed, i)) / 8, between(17, 26, seed, i + 9)), between(12, 18, seed, i + 20), 'url(#billow)'))
  + disc([-2, -3], 22, 'url(#billow)'),
  'Soft'
);

local spikes(seed, count, inner, outer) = [
  polar((i + chance(seed, i) * 0.6) / (count * 2), if i % 2 == 0 then between(outer * 0.55, outer, seed, i + 40) else inner)
  for i in std.range(0, count * 2 - 1)
];

local flash(seed) =
  disc([0, 0], 46, 'url(#glow)')
  + blurred(polygon(spikes(seed, 7, 13, 48), '#ffb347') + polygon(spikes(seed, 7, 9, 32), '#fff0b8'), 'Slight')
  + blurred(disc([0, 0], 10, '#fff'), 'Soft');

// Its tip is at the top.
local tongue(width, tip, fill) =
  '<path d="M0,44 C%(w)d,30 %(w)d,8 %(h)d,-10 L%(h)d,-2 L0,%(t)d L-%(h)d,2 L-%(h)d,-14 C-%(w)d,8 -%(w)d,30 0,44Z" fill="%(f)s"/>'
  % { w: width, h: width * 0.4, t: tip, f: fill };
local flame = blurred(tongue(38, -46, '#ff9a33') + tongue(22, -18, '#fff0b8'), 'Soft');

local chip(seed) =
  local corners = [polar((i + chance(seed, i) * 0.7) / 5, between(24, 44, seed, i + 7)) for i in std.range(0, 4)];
  polygon(corners, '#fff') + polygon(corners[:3] + [[0, 0]], '#b4b4b4');

local splash(seed, fill) =
  each(9, function(i) disc(polar(chance(seed, i), between(3, 14, seed, i + 10)), between(6, 12, seed, i + 20), fill))
  + each(13, function(i)
    local turn = (i + chance(seed, i + 30)) / 13;
    local reach = between(22, 40, seed, i + 50);
    polygon([polar(turn - 0.05, 12), polar(turn, reach), polar(turn + 0.05, 12)], fill)
    + disc(polar(turn, reach - 1), between(0.8, 2.4, seed, i + 70), fill))
  + each(26, function(i) disc(polar(chance(seed, i + 90), between(22, 47, seed, i + 130)), between(0.5, 1.7, seed, i + 170), fill));

local drawing(art, side=100) = { width: side, height: side, svg: definitions + art };
local single(art) = drawing('<g transform="translate(50 50)">%s</g>' % art);
// Frames count along the rows from the bottom left.
local sheet(cells) = drawing(
  each(16, function(i) '<g transform="translate(%d %d)">%s</g>' % [i % 4 * 100 + 50, 350 - std.floor(i / 4) * 100, cells[i]]),
  400
);

{
  // In the order of `frames` in lib/effects.libsonnet.
  Particles: sheet(
    [puff(seed) for seed in [1, 2, 3, 4]]
    + [disc([0, 0], 48, 'url(#glow)'), disc([0, 0], 48, 'url(#ring)'), flash(5), flash(6), flame]
    + [blurred('<path d="M0,-46 C30,-30 22,0 0,47 C-22,0 -30,-30 0,-46Z" fill="#fff"/>', 'Soft')]
    + [disc([0, 0], 38, '#d8d8d8') + disc([-7, -7], 26, '#fff')]
    + [chip(seed) for seed in [7, 8, 9]]
    + [splash(seed, '#fff') for seed in [10, 11]]
  ),
  Ribbon: single('<rect x="-70" y="-28" width="140" height="56" fill="#fff" opacity="0.25"/><rect x="-70" y="-15" width="140" height="30" fill="#fff"/>'),
  Hole: single(
    blurred(polygon(spikes(12, 9, 22, 40), '#00000040'), 'Soft')
    + polygon(spikes(13, 8, 15, 27), '#8a847e')
    + each(7, function(i) local turn = (i + chance(14, i)) / 7; polygon([polar(turn - 0.03, 8), polar(turn, between(30, 48, 14, i + 9)), polar(turn + 0.03, 8)], '#3c3936'))
    + polygon(spikes(15, 7, 10, 15), '#141210')
  ),
  Splash: single(splash(16, '#fff')),
  Pool: single(
    each(11, function(i) disc(polar((i + chance(17, i)) / 11, between(10, 27, 17, i + 12)), between(9, 18, 17, i + 30), '#fff'))
    + disc([0, 0], 22, '#fff')
    + each(7, function(i) disc(polar(chance(18, i), between(40, 46, 18, i + 9)), between(1, 3, 18, i + 20), '#fff'))
  ),
  Shade: single(disc([0, 0], 49, 'url(#shade)')),
}
