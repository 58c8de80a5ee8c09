// Menu backdrops, 1600 by 720: a 16:9 window shows the middle 1280.
local svg = import 'svg.libsonnet';

local width = 1600, height = 720;
local whole(fill, more={}) = svg.rect(0, 0, width, height, fill, more);

local roof(kind, x, top, span) =
  if kind < 0.2 then 'M%d %dh%dv-16h-%dzM%d %dh2v-52h-2z' % [x + span * 0.2, top, span * 0.6, span * 0.6, x + span / 2, top]
  else if kind < 0.32 then 'M%d %dl%d-26V%dz' % [x, top + 1, span, top + 1]
  else if kind < 0.42 then 'M%d %dl%d-34 %d 34z' % [x + span * 0.15, top + 1, span * 0.35, span * 0.35]
  else if kind < 0.75 then 'M%d %dh%dv-10h-%dz' % [x + span * 0.15, top + 1, span * 0.35, span * 0.35]
  else '';
local windows(seed, x, top, span, pitch, lit) = std.join('', [
  'M' + (x + pitch * column) + ' ' + (top + pitch * 2 * row) + 'h' + (pitch - 3) + 'v' + (pitch - 2) + 'h-' + (pitch - 3) + 'z'
  for row in std.range(1, 12)
  for column in std.range(1, std.floor(span / pitch) - 2)
  if svg.random(seed + row, column) < lit
]);
// One row of towers: `spec` gives their ground line, height, spacing, colours and share of lit windows.
local skyline(seed, spec) = [
  svg.linear('row%d' % seed, [[0, spec.color], [1, spec.haze]]),
  [
    local x = i * spec.spacing - 30, span = std.floor(spec.spacing * (0.7 + 0.45 * svg.random(seed, i)));
    local top = std.floor(spec.ground - spec.tall * (0.25 + 0.75 * std.pow(svg.random(seed + 1, i), 1.6)));
    [
      svg.path(roof(svg.random(seed + 2, i), x, top, span), spec.color, { 'fill-rule': 'nonzero' }),
      svg.rect(x, top, span, height - top, svg.url('row%d' % seed)),
      svg.rect(x + span * 0.72, top, span * 0.28, height - top, '#000000', svg.faint(0.1)),
      if spec.lit > 0 then svg.path(windows(seed * 50 + i * 13, x, top, span, spec.pitch, spec.lit), spec.light, svg.faint(0.6)),
    ]
    for i in std.range(0, std.ceil(width / spec.spacing))
  ],
];
local clouds(color) = [
  svg.blur('cloud', 5),
  svg.group({ filter: svg.url('cloud'), opacity: 0.22 }, [
    svg.ellipse(width * svg.random(40, i), 70 + 270 * svg.random(41, i), 90 + 170 * svg.random(42, i), 4 + 8 * svg.random(43, i), color)
    for i in std.range(0, 17)
  ]),
];
local city(mood) = [
  svg.linear('sky', [[0, mood.sky[0]], [0.42, mood.sky[1]], [0.72, mood.sky[2]]]),
  svg.radial('sun', [[0, mood.sun, 0.9], [0.3, mood.sun, 0.35], [1, mood.sun, 0]]),
  whole(svg.url('sky')),
  svg.circle(mood.sunAt[0], mood.sunAt[1], 520, svg.url('sun')),
  if mood.sunSize > 0 then svg.circle(mood.sunAt[0], mood.sunAt[1], mood.sunSize, '#fff0c9', svg.faint(0.92)),
  clouds(mood.sun),
  skyline(mood.seed, { ground: 520, tall: 210, spacing: 44, color: mood.rows[0], haze: mood.sky[2], lit: 0 }),
  skyline(mood.seed + 4, { ground: 610, tall: 250, spacing: 70, color: mood.rows[1], haze: mood.rows[0], lit: 0.16, pitch: 6, light: mood.light }),
  skyline(mood.seed + 8, { ground: 720, tall: 240, spacing: 112, color: mood.rows[2], haze: mood.rows[1], lit: 0.2, pitch: 9, light: mood.light }),
];
local dimmed(amount) = [svg.radial('dim', [[0.2, '#090d14', amount], [1, '#090d14', 0.5 + amount / 2]], { r: 0.7 }), whole(svg.url('dim'))];

// A marksman on one knee, aiming left; the origin is on the ground beneath him.
local marksman(color) = [
  svg.path('M-22-214c-4-22 8-40 30-40 20 0 33 14 33 34 0 12-4 20-2 28l-44 12-12-14z', color),
  svg.path('M-44-226l26-13 12 14z', color),
  svg.path('M-14-186l50-14c28 10 44 34 50 66l10 62-84 12-10-52-26-44z', color),
  svg.path('M52-192c24-4 44 8 50 30l8 46-30 10z', color),
  svg.line('M4-170l-58 42', color, 31),
  svg.line('M-54-128l-48-46', color, 22),
  svg.line('M40-172L14-132l-50-44', color, 24),
  svg.line('M54-74L-46-98', color, 46),
  svg.line('M-50-98l4 74', color, 33),
  svg.path('M-64-34h36V0h-66c0-14 18-14 30-22z', color),
  svg.line('M66-70L22-20', color, 44),
  svg.line('M22-16l84-10', color, 29),
  svg.path('M98-48l28 4 6 44h-24z', color),
  // The rifle, its stock set into the shoulder.
  svg.path('M20-200h-170v5h-128v-3h-24v13h24v-3h128v8h62v24h24v-22h16l6 26h16l-2-22 52 10 24 6c6-12 6-26 0-38l-26-2z', color),
  svg.path('M-30-222h-16l-6 3h-44l-14-6h-22v21h22l14-5h8v10h8v-10h16v10h8v-10h4l6 3h16zM-78-226h10v8h-10z', color, { 'fill-rule': 'nonzero' }),
  svg.line('M-140-182l-52 8', color, 4),
];
local rooftop = [
  local dark = '#0a0c14';
  [
    svg.path('M880 720V612h-14v-16h734v124z', dark),
    svg.line('M1420 596V470m100 126V470m-100 20l100 96m0-96l-100 96', dark, 7),
    svg.path('M1400 476V366l70-38 70 38v110z', dark),
    svg.line('M1348 596V380m-22 26h44m-36 22h28', dark, 4),
    svg.circle(1348, 378, 4, '#ff4a3d'),
    svg.place(1137, 596, 1.2, marksman('#ffb45e')),
    svg.place(1140, 598, 1.2, marksman(dark)),
    svg.rect(866, 596, 734, 20, dark),
    svg.line('M867 596h160', '#ffb45e', 1.5, svg.faint(0.6)),
  ],
];

local dusk = { seed: 3, sky: ['#141b38', '#6b3a5c', '#f5924a'], sun: '#ffb45e', sunAt: [1090, 372], sunSize: 132, rows: ['#a3565a', '#54324f', '#1f1a30'], light: '#ffd58a' };
local night = { seed: 21, sky: ['#080e1c', '#152a47', '#31587f'], sun: '#5b9bd6', sunAt: [800, 520], sunSize: 0, rows: ['#24425f', '#162a42', '#0c1626'], light: '#ffd58a' };
local storm = { seed: 37, sky: ['#120a24', '#34195c', '#8a3573'], sun: '#f0587a', sunAt: [800, 500], sunSize: 0, rows: ['#5c2a63', '#351b4a', '#170f29'], light: '#ffb3d1' };
local grid(step, opacity) = svg.line(
  std.join('', ['M%d 0v%d' % [x * step, height] for x in std.range(0, width / step)] + ['M0 %dh%d' % [y * step, width] for y in std.range(0, height / step)]),
  '#7fb2f0',
  1,
  svg.faint(opacity)
);

std.mapWithKey(function(name, body) svg.drawing(width, height, body), {
  Title: [city(dusk), rooftop],
  Dusk: [city(dusk { sunSize: 0, sunAt: [800, 480] }), dimmed(0.35)],
  Night: [city(night), dimmed(0.25)],
  Arena: [city(storm), dimmed(0.3)],
  Workshop: [
    svg.radial('lamp', [[0, '#2b3f5c'], [0.55, '#152030'], [1, '#090d14']], { cy: 0.45, r: 0.65 }),
    whole(svg.url('lamp')),
    grid(20, 0.025),
    grid(80, 0.05),
    svg.group(svg.faint(0.07), [svg.ring(800, 340, 280, '#7fb2f0', 2), svg.ring(800, 340, 180, '#7fb2f0', 1), svg.around(800, 340, 60, svg.line('M800 48v12', '#7fb2f0', 2))]),
    dimmed(0),
  ],
})
