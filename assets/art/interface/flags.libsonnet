// Country flags by two-letter code, 60 by 40.
local svg = import 'svg.libsonnet';

local white = '#ffffff';
local field(color) = svg.rect(0, 0, 60, 40, color);
local rows(colors) = [svg.rect(0, 40 * i / std.length(colors), 60, 40, colors[i]) for i in std.range(0, std.length(colors) - 1)];
local columns(colors) = [svg.rect(60 * i / std.length(colors), 0, 60, 40, colors[i]) for i in std.range(0, std.length(colors) - 1)];
local star(x, y, radius, color, turn=0) = svg.polygon(svg.star(x, y, radius, 0.382, 5, turn), color);
local band(d, color, width) = svg.line(d, color, width, { 'stroke-linecap': 'butt' });
local nordic(color, width) = band('M22 0v40M0 20h60', color, width);

std.mapWithKey(function(code, body) svg.drawing(60, 40, body), {
  AR: [rows(['#74acdf', white, '#74acdf']), svg.polygon(svg.star(30, 20, 5.5, 0.55, 16), '#f6b40e')],
  AT: rows(['#d8293a', white, '#d8293a']),
  BE: columns(['#151515', '#fdda24', '#ef3340']),
  BR: [field('#009b3a'), svg.path('M30 4l25 16-25 16L5 20z', '#fedf00'), svg.circle(30, 20, 9.5, '#002776'), band('M21 17.5q10-1.5 18 5', white, 1.6)],
  CA: [field('#d8232a'), svg.rect(15, 0, 30, 40, white), svg.path('M30 7l2.5 5 2.5-1-1.2 7.5 3.2-3 1 2 3.5-.5-1.5 4.5 1.5 1-6 5 .5 2-5.5-.7V34h-1v-5.2l-5.5.7.5-2-6-5 1.5-1-1.5-4.5 3.5.5 1-2 3.2 3L25 11l2.5 1z', '#d8232a')],
  CH: [field('#da291c'), band('M30 8v24M18 20h24', white, 7.5)],
  CN: [field('#de2910'), star(10, 10, 6, '#ffde00'), [star(s[0], s[1], 2, '#ffde00', s[2]) for s in [[20, 4, 23], [24, 8, 46], [24, 14, 70], [20, 18, 21]]]],
  DE: rows(['#151515', '#dd0000', '#ffce00']),
  DK: [field('#c8102e'), nordic(white, 6)],
  ES: rows(['#c60b1e', '#ffc400', '#ffc400', '#c60b1e']),
  FI: [field(white), nordic('#003580', 10)],
  FR: columns(['#0055a4', white, '#ef4135']),
  GB: [field('#012169'), band('M0 0l60 40M60 0L0 40', white, 8), band('M0 0l60 40M60 0L0 40', '#c8102e', 2.7), band('M30 0v40M0 20h60', white, 13), band('M30 0v40M0 20h60', '#c8102e', 8)],
  ID: rows(['#e70011', white]),
  IE: columns(['#169b62', white, '#ff883e']),
  IN: [rows(['#ff9933', white, '#138808']), svg.ring(30, 20, 5, '#000080', 0.8), svg.around(30, 20, 12, band('M30 15v10', '#000080', 0.3))],
  IT: columns(['#009246', white, '#ce2b37']),
  JP: [field(white), svg.circle(30, 20, 12, '#bc002d')],
  NG: columns(['#008751', white, '#008751']),
  NL: rows(['#ae1c28', white, '#21468b']),
  NO: [field('#ba0c2f'), nordic(white, 10), nordic('#00205b', 5)],
  PL: rows([white, '#dc143c']),
  RU: rows([white, '#0039a6', '#d52b1e']),
  SE: [field('#006aa7'), nordic('#fecc00', 8)],
  TH: rows(['#a51931', white, '#2d2a4a', '#2d2a4a', white, '#a51931']),
  TR: [field('#e30a17'), svg.circle(21, 20, 10, white), svg.circle(23.5, 20, 8, '#e30a17'), star(33, 20, 5, white, -90)],
  UA: rows(['#0057b7', '#ffd700']),
  US: [
    rows([if i % 2 == 0 then '#b22234' else white for i in std.range(0, 12)]),
    svg.rect(0, 0, 26, 21.5, '#3c3b6e'),
    [svg.circle(2.2 + 2.16 * x, 2.15 + 2.15 * y, 0.75, white) for y in std.range(0, 8) for x in std.range(0, 10) if (x + y) % 2 == 0],
  ],
  VN: [field('#da251d'), star(30, 21, 12, '#ffff00')],
})
