// The portraits that a player chooses from: one faceted bust, dressed in eight ways.
local svg = import 'svg.libsonnet';

local path = svg.path;
local both(body) = svg.mirrored(64, body);
local shade(d, opacity=0.18) = path(d, '#000', svg.faint(opacity));
local light(d, opacity=0.14) = path(d, '#fff', svg.faint(opacity));

local shoulders(coat) = [
  path('M4 128 L12 108 L46 94 H82 L116 108 L124 128Z', coat),
  shade('M64 94 H82 L116 108 L124 128 H64Z'),
];
local collar(coat) = [both([path('M48 88 L36 99 L50 118 L64 108Z', coat), light('M48 88 L36 99 L50 118 L64 108Z')]), path('M54 98 H74 L64 110Z', '#151a22')];
local face(skin, slim) = [
  path('M52 74 H76 V95 L64 104 L52 95Z', skin),
  shade('M52 74 H76 V95 L64 97 L52 86Z', 0.3),
  both([path('M41 52 L36 50 L36 61 L42 68Z', skin), shade('M41 52 L36 50 L36 61 L42 68Z')]),
  path(if slim then 'M41 36 L52 24 H76 L87 36 V62 L80 78 L68 88 H60 L48 78 L41 62Z' else 'M40 36 L52 23 H76 L88 36 V64 L84 79 L72 89 H56 L44 79 L40 64Z', skin),
  shade(if slim then 'M76 24 L87 36 V62 L80 78 L68 88 H64 L76 72 L80 56Z' else 'M76 23 L88 36 V64 L84 79 L72 89 H64 L78 74 L81 56Z', 0.15),
  shade('M64 52 L69 67 L64 70 L59 68 L64 67Z', 0.24),
];
local eyes(brow, slim) = both([
  path('M46 55 L51 52 L58 54 L57 57 H49Z', '#f4f1ea'),
  svg.circle(53, 54.6, 2.3, '#1c222b'),
  svg.line('M45.5 55 L51 52 L58.5 54', '#1c222b', if slim then 1.7 else 1),
  path(if slim then 'M44 49 L50 46 L59 49 V50.6 L50 48Z' else 'M44 47 L50 45 L60 49 V52 L50 49 L44 50Z', brow),
]);
local mouth(slim) = if slim then path('M57 76 L62 74 H66 L71 76 L66 79.5 H62Z', '#a8423f') else svg.line('M57 77 H70', '#5c2f24', 1.8);

local hair = {
  crop(c): path('M39 52 L37 32 L48 18 L70 14 L86 22 L91 34 L89 52 L85 38 L74 32 L52 34 L44 40Z', c),
  fringe(c): path('M37 66 L35 34 L48 18 H78 L92 32 L91 66 L86 46 L76 33 L58 43 L42 48Z', c),
  long(c): path('M32 100 L33 36 L48 16 H80 L95 36 L96 100Z', c),
  bob(c): path('M31 80 L33 36 L48 16 H80 L95 36 L97 80 L84 86 H44Z', c),
  tail(c): path('M80 22 L98 26 L106 52 L100 88 L92 60Z', c),
  beard(c): [path('M40 62 L47 70 L58 71 L64 70 L70 71 L81 70 L88 62 L85 82 L73 94 H55 L43 82Z', c), svg.line('M58 78 H70', '#2a1712', 2.4)],
};
local gear = {
  beanie(c): [path('M38 40 L41 24 L54 12 H74 L87 24 L90 40Z', c), path('M36 33 H92 V44 H36Z', c), light('M36 33 H92 V44 H36Z'), shade('M74 12 L87 24 L89 33 H92 V44 H78Z')],
  beret(c): [path('M38 38 L36 24 L56 12 L84 14 L102 32 L90 41Z', c), path('M39 35 L89 37 V42 L39 40Z', '#1b1f26'), svg.polygon(svg.star(50, 26, 6), '#ffd24d')],
  cap(c): [path('M38 40 L41 22 L54 14 H74 L87 22 L90 40Z', c), path('M33 46 L40 36 H88 L95 46 L64 43Z', c), shade('M33 46 L40 36 H88 L95 46 L64 43Z', 0.3), svg.ring(64, 26, 4.5, '#ffa41f', 2)],
  visor: [path('M38 48 H90 L87 61 L69 62 L64 57 L59 62 L41 61Z', '#39d5f0'), light('M44 48 H58 L48 61 H41Z', 0.5), svg.line('M37 48 H91', '#12161d', 2.6)],
  headset: [svg.rect(31, 47, 9, 20, '#20262f', { rx: 3 }), svg.line('M36 66 L42 78 L52 80', '#20262f', 2.2), svg.circle(53, 80, 2.8, '#ffa41f')],
  patch: [svg.line('M40 40 L88 60', '#15181e', 2.2), path('M68 50 L83 54 L81 63 L71 62Z', '#15181e')],
  hood(c): [path('M22 104 L26 44 L44 14 L64 6 L84 14 L102 44 L106 104Z', c), shade('M34 92 L35 46 L64 22 L93 46 L94 92Z', 0.55)],
  cowl(c): [path('M30 60 L36 28 L64 10 L92 28 L98 60 L86 43 L64 35 L42 43Z', c), shade('M64 10 L92 28 L98 60 L86 43 L64 35Z')],
  mask(c): [path('M39 62 L58 62 L64 59 L70 62 H89 L86 84 L64 106 L42 84Z', c), shade('M64 59 L70 62 H89 L86 84 L64 106Z', 0.25), svg.line('M48 76 L64 82 L80 76', '#ffffff22', 1.6)],
  paint: both(svg.line('M45 64 L56 66 M46 69 L54 70', '#2f4a2c', 2.2)),
};

local portrait(sky, skin, coat, brow, slim=false, behind=[], front=[]) = svg.drawing(128, 128, [
  svg.linear('sky', [[0, sky], [1, '#101722']]),
  svg.rect(0, 0, 128, 128, svg.url('sky')),
  svg.ring(64, 58, 52, '#ffffff1c', 2),
  svg.line('M0 58 H20 M108 58 H128', '#ffffff1c', 2),
  behind,
  shoulders(coat),
  face(skin, slim),
  collar(coat),
  eyes(brow, slim),
  mouth(slim),
  front,
]);

{
  Rook: portrait('#d9862b', '#e0ac85', '#39465a', '#3a2a20', front=[hair.crop('#3a2a20'), shade('M42 68 L56 72 H72 L86 68 L84 79 L72 89 H56 L44 79Z', 0.13), gear.headset]),
  Wren: portrait('#3f9d8c', '#f0c6a4', '#4d5b3c', '#5a3820', true, hair.tail('#7a4a26'), [hair.fringe('#7a4a26'), gear.cap('#39452d')]),
  Ghost: portrait('#5a6f94', '#d6a47e', '#2a323f', '#22252b', behind=gear.hood('#3b4657'), front=[gear.mask('#1b2029'), gear.cowl('#3b4657')]),
  Ember: portrait('#8a3f8f', '#f3cfb4', '#23272f', '#8f2f1c', true, hair.long('#a8371e'), hair.fringe('#cf4d26')),
  Sarge: portrait('#6f8f3e', '#8a5a3c', '#56603f', '#1d1714', front=[hair.beard('#241b17'), gear.beret('#a02c2c')]),
  Lynx: portrait('#c9a23a', '#b57d56', '#3d4f3a', '#17161a', true, hair.bob('#17161a'), [hair.fringe('#24222a'), gear.paint, gear.headset]),
  Slate: portrait('#b0453c', '#dcb091', '#2e3440', '#9aa0a8', front=[hair.beard('#aeb3ba'), gear.patch, gear.beanie('#2b313c')]),
  Nova: portrait('#2f6fd0', '#ecc39e', '#d8dee8', '#c9ced8', true, hair.bob('#b9c2d2'), [hair.fringe('#e6ebf3'), gear.visor]),
}
