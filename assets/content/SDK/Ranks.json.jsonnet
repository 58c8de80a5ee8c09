// The rivals on the offline publisher's rank board, best last. Some stand exactly on a grade boundary.
local first = [
  'Ash',
  'Brim',
  'Cobalt',
  'Dusk',
  'Ember',
  'Flint',
  'Gale',
  'Haze',
  'Iris',
  'Jet',
  'Kite',
  'Lark',
  'Moss',
  'Nox',
  'Onyx',
  'Pike',
  'Quill',
  'Rook',
  'Sable',
  'Tarn',
];
local second = ['fall', 'wick', 'ridge', 'shade', 'crest', 'mark', 'vale', 'horn', 'wind', 'stone'];

{
  rivals: [
    {
      uid: std.toString(1001 + i),
      // Every pair of halves once; some players add a number of their own.
      nickname: first[(i * 7 + std.floor(i / std.length(first))) % std.length(first)] + second[std.floor(i / std.length(first))] + (if i % 6 == 1 then std.toString(10 + (i * 13) % 90) else ''),
      // Spread over 0 to 4000; every fifth rival stands on a multiple of 100.
      score: if i % 5 == 0 then 100 * (1 + (i * 37) % 40) else (i * 397) % 4000,
    }
    for i in std.range(0, 199)
  ],
}
