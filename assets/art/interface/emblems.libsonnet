// Full-colour icons on a 64-unit grid: currencies, powerups and map pins.
local glyphs = import 'glyphs.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local shade(id, top, bottom) = svg.linear(id, [[0, top], [1, bottom]], [0.3, 1]);
local rim(color, width=2) = svg.outline(color, width) + { 'stroke-linejoin': 'round' };
local coin(mark) = [
  shade('coinRim', '#ffe98f', '#d98a0b'),
  shade('coinFace', '#f0a818', '#ffd54f'),
  svg.circle(32, 34, 28, '#94570a'),
  svg.circle(32, 31, 28, svg.url('coinRim')),
  svg.circle(32, 31, 21.5, svg.url('coinFace'), rim('#c47d0c', 1.5)),
  svg.place(16.4, 16.6, 1.3, mark('#a8650a')),
  svg.place(16.4, 15, 1.3, mark('#fff4c2')),
];
local bolt(id, top, bottom, edge) = [
  shade(id, top, bottom),
  svg.path('M39 3L10 37h17l-4 24 31-36H36z', svg.url(id), rim(edge, 2.5)),
  svg.path('M36 9L15 34.5h8z', '#ffffff', svg.faint(0.5)),
];
local badge(id, top, bottom, edge, mark) = [
  shade(id, top, bottom),
  svg.polygon(svg.ngon(32, 32, 30, 6), svg.url(id), rim(edge, 2.5)),
  svg.polygon(svg.ngon(32, 32, 25, 6), 'none', rim('#ffffff40', 1)),
  if mark != null then svg.place(15.2, 15.2, 1.4, mark('#ffffff')),
];
local pin(top, bottom, mark) = svg.drawing(64, 84, [
  shade('pin', top, bottom),
  svg.ellipse(32, 79, 13, 4, '#000000', svg.faint(0.45)),
  svg.path('M32 79L17 57A29 29 0 1 1 47 57z', svg.url('pin'), rim('#ffffff', 2.5)),
  svg.circle(32, 32, 22, palette.night, svg.faint(0.82)),
  svg.place(16.4, 16.4, 1.3, mark('#ffffff')),
]);

{
  icons: {
    Coin: coin(glyphs.Star),
    SkullCoin: coin(glyphs.Skull),
    Diamond: [
      svg.path('M16 9h32l14 17-30 33L2 26z', '#2aa7ee', rim('#0d5c9e', 2.5)),
      svg.path('M16 9l5 17H2z', '#8fe6ff'),
      svg.path('M16 9h16L21 26z', '#d5f7ff'),
      svg.path('M32 9l11 17H21z', '#a5ecff'),
      svg.path('M32 9h16l-5 17z', '#6fd6ff'),
      svg.path('M48 9l14 17H43z', '#3fbaf7'),
      svg.path('M21 26h22L32 59z', '#5ed0ff'),
      svg.path('M43 26h19L32 59z', '#1780d1'),
      svg.polygon(svg.star(19, 15, 9, 0.2, 4), '#ffffff'),
    ],
    Energy: bolt('energy', '#e6ff8a', '#6cc41f', '#2f6a0c'),
    ArenaEnergy: bolt('arena', '#ecd4ff', '#9a54f0', '#4b2191'),
    TournamentEnergy: bolt('tournament', '#ffd0a3', '#f5552e', '#8c2410'),
    Experience: badge('experience', '#5bbcff', '#1c5fb8', '#c9e9ff', glyphs.Star),
    Level: badge('level', '#2f4160', '#141d2c', palette.accent, null),
    Vip: [
      shade('vip', '#fff0a8', '#e8960f'),
      svg.path('M5 19l14 12L32 10l13 21 14-12-6 29H11z', svg.url('vip'), rim('#94570a')),
      svg.rect(10, 47, 44, 8, svg.url('vip'), rim('#94570a') + { rx: 2 }),
      [svg.circle(tip[0], tip[1], 4, '#ffe98f', rim('#94570a', 1.5)) for tip in [[5.5, 18], [32, 9], [58.5, 18]]],
      svg.path('M32 29l5.5 7-5.5 7-5.5-7z', '#e2372f', rim('#8c1a14', 1)),
    ],
    Trophy: [shade('trophy', '#fff0a8', '#e08a0b'), svg.place(0, 0, 2.67, glyphs.Trophy(svg.url('trophy'))), svg.polygon(svg.star(32, 21, 8), '#a8650a')],
    Gift: [
      shade('gift', '#ff6a5c', '#b8241f'),
      svg.line('M32 19C22 19 16 17 16 11c0-9 13-7 16 8 3-15 16-17 16-8 0 6-6 8-16 8', '#ffcf4a', 4.5),
      svg.rect(9, 30, 46, 30, svg.url('gift'), { rx: 2 }),
      svg.rect(9, 30, 46, 5, '#00000040'),
      svg.rect(5, 19, 54, 13, '#ff6a5c', { rx: 2 }),
      svg.rect(27, 19, 10, 41, '#ffcf4a'),
    ],
    Precision: badge('precision', '#ff7a5c', '#b8241f', '#ffd0c4', glyphs.Bullet),
    Spotter: badge('spotter', '#62d98a', '#17804a', '#c8f7d6', glyphs.Eye),
    SlowMo: badge('slowMo', '#5bbcff', '#3743b8', '#c9e0ff', glyphs.Hourglass),
    Relive: badge('relive', '#ff7a9c', '#b81f4e', '#ffd0dc', glyphs.Heart),
    Skip: badge('skip', '#ffc14d', '#d9700a', '#ffe6b0', glyphs.Skip),
    Rename: badge('rename', '#7f95b8', '#33445f', '#d3deef', glyphs.Edit),
  },

  pins: {
    PinMain: pin('#ffc14d', '#f07d08', glyphs.Crosshair),
    PinSpecial: pin('#ff6a5c', '#b8241f', glyphs.Secret),
    PinDaily: pin('#6fdc6a', '#22883a', glyphs.Calendar),
    PinStronghold: pin('#5bbcff', '#1c5fb8', glyphs.Fort),
    PinWanted: pin('#e8b877', '#96602a', glyphs.Wanted),
    PinHeadshot: pin('#5bbcff', '#1c5fb8', glyphs.Skull),
    PinFugitive: pin('#4fdcd0', '#14807f', glyphs.Runner),
    PinFirefight: pin('#ff9157', '#c2410f', glyphs.Assault),
    PinRange: pin('#a9b9d1', '#51627e', glyphs.Target),
    PinEvent: pin('#ff84c2', '#b8246f', glyphs.Star),
    PinArena: pin('#c58bff', '#6a35c2', glyphs.Swords),
    PinTournament: pin('#ffe27a', '#c48a0c', glyphs.Trophy),
    PinLocked: pin('#5a677a', '#2e3745', glyphs.Lock),
  },
}
