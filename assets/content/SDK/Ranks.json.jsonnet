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
      nickname: first[i % std.length(first)] + second[(i * 7) % std.length(second)] + (if i % 3 == 0 then std.toString(i) else ''),
      // Spread over 0 to 4000; every fifth rival stands on a multiple of 100.
      score: if i % 5 == 0 then 100 * (1 + (i * 37) % 40) else (i * 397) % 4000,
    }
    for i in std.range(0, 199)
  ],
}
