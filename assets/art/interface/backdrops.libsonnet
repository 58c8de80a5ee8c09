// Menu backdrops, 1600 by 720, drawn a little taller than the window: a 16:9 window shows the middle 1210 of them,
// a 4:3 one the middle 900 (x 350 to 1250).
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

// A closed outline through the points, smoothed into curves; a point with a third value is a sharp corner.
local outline(points) =
  local n = std.length(points), at(i) = points[(i + n) % n];
  local sharp(p) = std.length(p) > 2;
  local number(v) = std.toString(std.floor(v * 10 + 0.5) / 10);
  local xy(p) = number(p[0]) + ' ' + number(p[1]);
  local handle(p, from, to, sign) = if sharp(p) then p else [p[0] + sign * (to[0] - from[0]) / 6, p[1] + sign * (to[1] - from[1]) / 6];
  'M' + xy(points[0]) + std.join('', [
    'C' + xy(handle(at(i), at(i - 1), at(i + 1), 1)) + ' ' + xy(handle(at(i + 1), at(i), at(i + 2), -1)) + ' ' + xy(at(i + 1))
    for i in std.range(0, n - 1)
  ]) + 'z';

// A marksman on one knee, aiming left, his elbow on the raised knee; the origin is on the ground beneath him.
// With a `rim`, each shape is widened by that much all round: the back light on his edges.
local marksman(color, rim=0) =
  local edge = if rim > 0 then { stroke: color, 'stroke-width': 2 * rim, 'stroke-linejoin': 'round' } else {};
  [
    svg.path(outline(shape), color, { 'fill-rule': 'nonzero' } + edge)
    for shape in [
      // Back, seat and the kneeling leg, its shin along the ground and its toes tucked under behind.
      [[-56, -184], [-48, -200], [-39, -198], [-24, -188], [-8, -172], [0, -148], [3, -124], [12, -100], [24, -76], [18, -54], [10, -36], [8, -20], [38, -18], [52, -24], [62, -34], [71, -32], [82, -12], [90, -1], [88, 0, 1], [40, 0], [10, -1], [-18, 0], [-30, -8], [-30, -30], [-25, -54], [-32, -68], [-40, -82], [-52, -104], [-63, -118], [-68, -144], [-68, -160]],
      // The raised leg, its foot flat in front.
      [[-10, -104], [-40, -108], [-60, -112], [-74, -106], [-88, -96], [-94, -72], [-102, -24], [-112, -17], [-126, -11], [-132, -4], [-131, 0, 1], [-80, 0, 1], [-79, -8], [-81, -24], [-74, -58], [-64, -78], [-34, -74], [-8, -70]],
      // The head in a cap, the cheek down on the stock.
      [[-101, -207, 1], [-84, -204, 1], [-88, -200], [-86, -190], [-80, -186], [-76, -180], [-62, -177], [-38, -194], [-39, -208], [-46, -222], [-62, -228], [-76, -224], [-82, -216], [-86, -212, 1], [-101, -210, 1]],
      // The arm that holds the fore-end, its elbow on the knee.
      [[-136, -182], [-150, -176], [-146, -164], [-132, -156], [-106, -128], [-91, -108], [-82, -99], [-60, -110], [-46, -128], [-40, -162], [-62, -146], [-84, -124], [-106, -150], [-120, -168], [-124, -178]],
      // The trigger arm, its hand on the grip.
      [[-84, -180], [-82, -160], [-60, -140], [-32, -126], [-16, -136], [-18, -162], [-36, -178], [-64, -178]],
    ]
  ] + [
    // The rifle: stock, grip, magazine, fore-end, barrel and muzzle brake, and the folded bipod.
    svg.path('M-40-184L-74-188L-122-190L-178-188L-178-184L-300-183.5L-300-185L-314-185L-314-175.5L-300-175.5L-300-177L-178-177.5L-178-176L-122-175L-112-175L-103-160L-97-160L-100-175L-74-175L-64-157L-55-158L-60-170L-40-160z', color, { 'fill-rule': 'nonzero' } + edge),
    svg.line('M-170-175.5L-224-175', color, 3 + 2 * rim),
    // The scope: eyepiece, tube, turret, objective and rings.
    svg.path('M-83-205.5L-98-204L-148-203.5L-156-206.5L-172-206.5L-172-191.5L-156-191.5L-148-194.5L-98-194L-83-192.5zM-118-206L-126-206L-126-201L-118-201zM-104-195L-110-195L-110-188L-104-188zM-136-195L-142-195L-142-188L-136-188z', color, { 'fill-rule': 'nonzero' } + edge),
  ];
// The marksman stands inside what a 4:3 window shows, right of the logo and the start button. Whatever else is on the
// roof lies wholly inside or wholly outside a 4:3, a 16:10 and a 16:9 window, so that no window edge cuts a sliver off it.
local rooftop = [
  local dark = '#0a0c14';
  [
    svg.path('M834 720V612h-14v-16h780v124z', dark),
    svg.line('M1464 596V470m100 126V470m-100 20l100 96m0-96l-100 96', dark, 7),
    svg.path('M1444 476V366l70-38 70 38v110z', dark),
    svg.line('M1292 596V380m-22 26h44m-36 22h28', dark, 4),
    svg.circle(1292, 378, 4, '#ff4a3d'),
    svg.place(1054, 598, 1.35, marksman('#ffb45e', 1.5)),
    svg.place(1054, 598, 1.35, marksman(dark)),
    svg.rect(820, 596, 780, 20, dark),
    svg.line('M821 596h180', '#ffb45e', 1.5, svg.faint(0.6)),
  ],
];

local dusk = { seed: 3, sky: ['#141b38', '#6b3a5c', '#f5924a'], sun: '#ffb45e', sunAt: [996, 350], sunSize: 132, rows: ['#a3565a', '#54324f', '#1f1a30'], light: '#ffd58a' };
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
