// Arena grade badges (eight tiers) and arena level badges (eighteen), 128 units square.
local glyphs = import 'glyphs.libsonnet';
local svg = import 'svg.libsonnet';

local metals = [
  ['#f0b384', '#8a4a22', '#3d2112'],
  ['#f2f5f9', '#7f8da3', '#2a3342'],
  ['#ffe98f', '#c9820c', '#4a2f08'],
  ['#c9fff2', '#2fa898', '#0f3d3a'],
  ['#c9efff', '#2a8fe8', '#102f5c'],
  ['#ecd4ff', '#8a46e0', '#2c1457'],
  ['#ffc4b3', '#d92e26', '#4d0f0f'],
  ['#fff6c9', '#f59a0c', '#701812'],
];
local metal = svg.url('metal');
local cast(colors) = svg.linear('metal', [[0, colors[0]], [1, colors[1]]], [0.3, 1]);
local feather(i, edge) = svg.place(42, 82 - 7 * i, 1, svg.path('M0 0C-14 2-28-4-%d-16-24-14-10-16 2-14z' % (30 + 2.5 * i), metal, svg.outline(edge, 1.2)), 13 * i - 18);
local grade(tier) =
  local colors = metals[tier];
  svg.drawing(128, 128, [
    cast(colors),
    svg.mirrored(64, [feather(i, colors[2]) for i in std.range(0, std.floor((tier + 1) / 2) - 1)]),
    if tier >= 5 then svg.place(43, -1, 1.75, glyphs.Crown(metal)),
    svg.path('M64 26l33 11v33c0 22-14 38-33 48-19-10-33-26-33-48V37z', metal, svg.outline(colors[2], 2)),
    svg.path('M64 35l25 8.5V70c0 17-10 30-25 38.5C49 100 39 87 39 70V43.5z', colors[2]),
    svg.path('M64 35v73.5C49 100 39 87 39 70V43.5z', '#ffffff14'),
    svg.place(44.8, 49, 1.6, (if tier < 3 then glyphs.Star else if tier < 6 then glyphs.Crosshair else glyphs.Skull)(colors[0])),
  ]);
local level(index) =
  local colors = metals[std.floor(index / 3)], stripes = index % 3 + 1;
  svg.drawing(128, 128, [
    cast(colors),
    svg.polygon(svg.ngon(64, 64, 57, 6), colors[2], svg.outline(metal, 8) + { 'stroke-linejoin': 'round' }),
    svg.polygon(svg.star(64, 56 - 6 * stripes, 17), metal),
    [svg.path('M36 %dl28 13 28-13v9l-28 13-28-13z' % (72 - 7 * stripes + 13 * i), metal) for i in std.range(0, stripes - 1)],
  ]);

{
  grades: { ['Grade%d' % tier]: grade(tier) for tier in std.range(0, 7) },
  levels: { ['Level%d' % index]: level(index) for index in std.range(0, 17) },
}
