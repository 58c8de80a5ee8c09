// The vocabulary of sound recipes; docs/content/sounds.md describes the fields.
local flatten(nested) = if std.isArray(nested) then std.flatMap(flatten, nested) else [nested];

{
  // Loudness by role, so that sounds of one kind sit level with each other.
  level: { blast: -11, shot: -13, sting: -16, effect: -19, music: -19, detail: -23, interface: -24, ambience: -29 },

  sound(length, loudness, voices):: { baker: 'sound', length: length, loudness: loudness, voices: flatten(voices) },
  loop(length, loudness, voices):: self.sound(length, loudness, voices) { loop: true },
  recipes(sounds):: [sounds[name] { output: 'Audio/' + name } for name in std.objectFields(sounds)],

  low(hz, q=0.7):: { pass: 'low', hz: hz, q: q },
  high(hz, q=0.7):: { pass: 'high', hz: hz, q: q },
  band(hz, q=1):: { pass: 'band', hz: hz, q: q },
  // The frequency of a note number: 69 is concert A.
  note(number):: 440 * std.pow(2, (number - 69) / 12),
  at(seconds, voices, gain=1):: [
    voice { at: std.get(voice, 'at', 0) + seconds, gain: std.get(voice, 'gain', 1) * gain }
    for voice in flatten([voices])
  ],
  swell(rise, length):: { length: length, envelope: [[0, 0], [rise, 1], [length, 0]] },
  struck(decay):: { decay: decay, length: 7 * decay + 0.02 },

  noise(filters, gain=1):: { wave: 'noise', filters: filters, gain: gain },
  tone(wave, hz, gain=1):: { wave: wave, hz: hz, gain: gain },
  burst(decay, filters, gain=1):: self.noise(filters, gain) + self.struck(decay),
  thump(from, to, decay, gain=1):: self.tone('sine', [[0, from], [decay * 0.6, (from + 2 * to) / 3], [decay * 2, to]], gain) + self.struck(decay),
  // Partials at the uneven ratios of a struck bar.
  metal(hz, decay, gain=1):: [
    $.tone('sine', hz * partial[0], gain * partial[1]) + $.struck(decay / std.sqrt(partial[0]))
    for partial in [[1, 1], [1.59, 0.6], [2.76, 0.5], [4.07, 0.25]]
    if hz * partial[0] < 16000
  ],
  bell(number, decay=0.25, gain=1):: [
    $.tone('sine', $.note(number) * partial[0], gain * partial[1]) + $.struck(decay / partial[0])
    for partial in [[1, 1], [2, 0.35], [3, 0.15], [4.2, 0.08]]
  ],
  click(hz, gain=1):: [self.burst(0.006, [$.band(hz, 1.5)], 3 * gain), self.metal(hz * 0.8, 0.018, 0.3 * gain), self.thump(320, 160, 0.012, 0.5 * gain)],
  slide(from, to, length, gain=0.5):: self.noise([$.band([[0, from], [length, to]], 3)], gain) + self.swell(length * 0.6, length),
  brass(numbers, length, gain=1):: [
    $.tone('saw', $.note(number) * (1 + side * 0.003), gain * 0.2) {
      length: length,
      pan: side * 0.5,
      envelope: [[0, 0], [0.03, 1], [length * 0.6, 0.7], [length, 0]],
      filters: [$.low([[0, 500], [0.06, 3000], [length, 800]], 0.9)],
    }
    for number in numbers
    for side in [-1, 1]
  ],
  drum(gain=1):: [self.thump(130, 48, 0.16, gain), self.burst(0.05, [$.low(700)], gain)],
  cymbal(decay, gain=0.2):: self.burst(decay, [$.high(5500)], gain),
}
