// Thirty-two bars in D minor at 96 beats a minute, 80 seconds before it comes round again: pads and a pulse
// throughout; the tune in the second eight bars, an answer over a brighter turn in the third, and the tune again,
// softer and lower, over a lighter beat in the last.
local s = import 'art/sound/synth.libsonnet';

local beat = 60 / 96, bar = 4 * beat;
// Two bars each: the bass note, then the chord.
local harmony = [
  [38, [57, 62, 65]],
  [34, [58, 62, 65]],
  [31, [58, 62, 67]],
  [33, [57, 61, 64]],
  [38, [57, 62, 65]],
  [34, [58, 62, 65]],
  [36, [55, 60, 64]],
  [33, [57, 61, 64]],
];
// The third eight bars: F, C, B flat, then A to lead home.
local turn = [
  [41, [60, 65, 69]],
  [36, [60, 64, 67]],
  [34, [58, 62, 65]],
  [33, [57, 61, 64]],
];
// [beat, note, beats held]
local answer = [
  [0, 72, 2],
  [2, 77, 2],
  [4, 76, 1],
  [5, 74, 1],
  [6, 72, 2],
  [8, 72, 2],
  [10, 76, 2],
  [12, 79, 3],
  [15, 77, 1],
  [16, 74, 2],
  [18, 77, 2],
  [20, 76, 1],
  [21, 74, 1],
  [22, 72, 2],
  [24, 73, 3],
  [27, 76, 1],
  [28, 74, 4],
];
local tune = [
  [0, 69, 3],
  [3, 74, 1],
  [4, 77, 2],
  [6, 76, 1],
  [7, 74, 1],
  [8, 74, 3],
  [11, 77, 1],
  [12, 70, 4],
  [16, 72, 3],
  [19, 76, 1],
  [20, 79, 2],
  [22, 77, 1],
  [23, 76, 1],
  [24, 76, 3],
  [27, 73, 1],
  [28, 69, 4],
];

local pad(chord) = [
  s.tone('saw', s.note(number) * (1 + side * 0.004), 0.05) {
    length: 2 * bar + 1,
    pan: side * 0.8,
    envelope: [[0, 0], [1, 1], [2 * bar, 1], [2 * bar + 1, 0]],
    filters: [s.low([[0, 500], [bar, 1200], [2 * bar, 600]])],
  }
  for number in chord
  for side in [-1, 1]
];
local bass(root) = [
  s.at(i * beat / 2, s.tone('saw', s.note(root), if i % 8 == 0 || i % 8 == 3 || i % 8 == 6 then 0.42 else 0.22) {
    length: beat / 2,
    decay: 0.2,
    filters: [s.low([[0, 900], [0.15, 220]], 1.5)],
  })
  for i in std.range(0, 15)
];
local arpeggio(chord) = [
  s.at(i * beat / 2, s.tone('triangle', s.note(chord[[0, 2, 1, 2][i % 4]] + 12), 0.07) + s.struck(0.11) { pan: [-0.6, 0.6][i % 2] })
  for i in std.range(0, 15)
];
local drums(full) = [
  [s.at(at * beat, s.drum(0.4)) for at in [0, 2.5, 4, 6.5, 7.25]],
  [s.at(i * beat / 2, s.cymbal(0.018, if i % 2 == 1 then 0.07 else 0.03)) for i in std.range(0, 15)],
  if full then [s.at(at * beat, [s.burst(0.06, [s.band(1900, 0.7)], 0.45), s.thump(240, 170, 0.04, 0.2)]) for at in [1, 3, 5, 7]] else [],
];
local lead(number, beats, wave='saw', level=0.11) = s.tone(wave, s.note(number), level) {
  length: beats * beat + 0.15,
  vibrato: [5, 0.004],
  envelope: [[0, 0], [0.06, 1], [beats * beat * 0.8, 0.75], [beats * beat + 0.15, 0]],
  filters: [s.low(1900)],
};

s.recipes({
  MenuTheme: s.loop(32 * bar, s.level.music, [
    [s.at(2 * bar * i, [pad(harmony[i][1]), bass(harmony[i][0]), arpeggio(harmony[i][1]), drums(i >= 4)]) for i in std.range(0, 7)],
    [s.at(8 * bar + entry[0] * beat, lead(entry[1], entry[2])) for entry in tune],
    s.at(8 * bar, s.cymbal(0.6, 0.1)),
    [s.at(16 * bar + 2 * bar * i, [pad(turn[i][1]), bass(turn[i][0]), arpeggio(turn[i][1]), drums(true)]) for i in std.range(0, 3)],
    [s.at(16 * bar + entry[0] * beat, lead(entry[1], entry[2])) for entry in answer],
    s.at(16 * bar, s.cymbal(0.6, 0.1)),
    [s.at(24 * bar + 2 * bar * i, [pad(harmony[i][1]), bass(harmony[i][0]), arpeggio(harmony[i][1]), drums(false)]) for i in std.range(0, 3)],
    [s.at(24 * bar + entry[0] * beat, lead(entry[1] - 12, entry[2], 'triangle', 0.16)) for entry in tune],
  ]) { stereo: true, echoes: [[0.75 * beat, 0.2]], reverb: [2.2, 0.5] },
})
