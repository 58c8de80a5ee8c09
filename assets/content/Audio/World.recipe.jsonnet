local s = import 'art/sound/synth.libsonnet';

// In a loop, every steady tone and pulse makes a whole number of turns.
local engine(hz, rasp) = s.loop(2, s.level.detail, [
  s.tone('saw', hz) { filters: [s.low(rasp, 1.2)], vibrato: [3, 0.012] },
  s.tone('square', hz / 2, 0.4) { filters: [s.low(rasp / 2)] },
  s.noise([s.band(rasp * 1.5)], 0.9) { pulse: [hz / 2, 1] },
]);
local gusts(length, low, high) = s.noise([s.band([[0, low], [length * 0.3, high], [length * 0.55, low * 1.2], [length * 0.8, high * 0.8], [length, low]], 1.2)], 0.7);
local passingCar(at, pan) = s.at(at, s.noise([s.band([[0, 420], [2.4, 900], [5, 330]], 0.9)], 0.8) + s.swell(2.4, 5) { pan: pan });
local horn(length) = [s.tone('square', hz, 0.5) { length: length, envelope: [[0, 0], [0.02, 1]], filters: [s.band(1000, 1.2)] } for hz in [410, 515]];
local chirps(at, hz, pan) = [
  s.at(at + 0.13 * i, s.tone('sine', [[0, hz], [0.04, hz * 1.3], [0.08, hz * 0.9]], 0.014) + s.swell(0.02, 0.08) { pan: pan })
  for i in std.range(0, 2)
];
// A buzzing throat through the resonances of an open mouth.
local cry(hz, length, mouth) =
  local pitch = [[0, hz * 0.8], [length * 0.15, hz * 1.1], [length * 0.65, hz], [length, hz * 0.62]];
  local shape = {
    length: length,
    envelope: [[0, 0], [0.05, 1], [length * 0.6, 0.8], [length, 0]],
    resonators: [
      s.band([[0, 620 * mouth], [length * 0.2, 830 * mouth], [length, 640 * mouth]], 6),
      s.band(1250 * mouth, 8) { gain: 0.7 },
      s.band(2750 * mouth, 10) { gain: 0.35 },
    ],
  };
  [s.tone('saw', pitch) + shape { vibrato: [7, 0.025] }, s.tone('saw', pitch, 0.5) + shape { vibrato: [63, 0.07] }, s.noise([], 0.6) + shape];
local beep(hz, length) = s.tone('square', hz) { length: length, filters: [s.low(hz * 3)] };

s.recipes({
  // The city from a rooftop, under every mission.
  // Long enough that a mission's wait does not hear the same car and bird come round again.
  '环境音-无人': s.loop(72, s.level.ambience, [
    s.noise([s.low(170)], 2.2),
    gusts(72, 380, 820) { gain: 0.35 },
    s.noise([s.band(2600, 0.5)], 0.025),
    [passingCar(car[0], car[1]) for car in [
      [1, -0.6],
      [7.5, 0.5],
      [12, -0.2],
      [19, 0.7],
      [27.5, -0.4],
      [33, 0.3],
      [41.2, -0.7],
      [46, 0.6],
      [53.5, -0.1],
      [61, 0.4],
      [66.8, -0.5],
    ]],
    s.at(5.2, horn(0.18), 0.02),
    s.at(5.5, horn(0.4), 0.02),
    s.at(16.4, horn(0.55), 0.012),
    s.at(38.1, horn(0.3), 0.015),
    s.at(57.6, horn(0.2), 0.02),
    s.at(57.9, horn(0.35), 0.02),
    [chirps(bird[0], bird[1], bird[2]) for bird in [
      [2.8, 3300, 0.7],
      [10.4, 3900, -0.7],
      [11.3, 3700, -0.7],
      [21, 3100, 0.4],
      [30.5, 3500, -0.3],
      [36.2, 4100, 0.6],
      [44.8, 3300, -0.5],
      [50.1, 3800, 0.2],
      [51, 3600, 0.2],
      [63.4, 3200, -0.6],
      [69, 3900, 0.5],
    ]],
  ]) { stereo: true, reverb: [1.6, 0.5] },
  Rain: s.loop(6, s.level.ambience + 3, [s.noise([s.band(3800, 0.5)], 0.5), s.noise([s.low(400)], 0.7), s.tone('crackle', 260, 0.3) { filters: [s.band(2600, 2)] }]) { stereo: true },
  Wind: s.loop(8, s.level.ambience, [gusts(8, 300, 760), s.noise([s.low(140)])]),
  Waves: s.loop(8, s.level.ambience, [s.noise([s.low(1500)]) { pulse: [0.25, 1.5] }, s.noise([s.low(300)])]),
  Fire: s.loop(4, s.level.detail, [s.noise([s.low(380)], 2), s.tone('crackle', 35, 0.6) { filters: [s.band(2200)] }]),

  EngineCar: engine(62, 420),
  EngineBoat: engine(48, 620),
  Rotor: s.loop(2, s.level.effect, [
    s.noise([s.low(650)], 5) { pulse: [13, 4] },
    s.tone('sine', 65, 0.6) { pulse: [13, 2] },
    s.noise([s.band(1500)], 0.2),
    s.tone('sine', 2900, 0.008),
  ]),
  Train: s.loop(2.4, s.level.effect, [s.noise([s.low(260)], 3), s.noise([s.band(1300)], 0.25), [s.at(at, [s.click(620, 0.6), s.thump(120, 60, 0.04, 0.5)]) for at in [0.1, 0.27, 0.7, 0.87]]]),
  Crane: s.loop(2, s.level.detail, [s.tone('saw', 110) { filters: [s.band(600, 2)] }, s.tone('triangle', 440, 0.1), s.noise([s.band(1800, 3)], 0.4) { pulse: [8, 3] }]),
  Crash: s.sound(1.6, s.level.shot, [s.drum(), s.burst(0.12, [s.band(1300, 0.5)]) { drive: 4 }, s.metal(190, 0.25, 0.4), s.at(0.1, s.tone('crackle', 160, 0.5) + s.struck(0.2) { filters: [s.band(4200, 3)] })]) { reverb: [0.9, 0.3] },
  Alarm: s.loop(1, s.level.effect, [s.at(0.5 * i, beep([880, 660][i], 0.48)) for i in [0, 1]]) { reverb: [0.6, 0.3] },
  Beep: s.sound(0.2, s.level.detail, beep(1046, 0.12)),
  BeepGo: s.sound(0.7, s.level.effect, beep(1568, 0.5)),
  SkeetThrow: s.sound(0.6, s.level.effect, [s.click(700), s.slide(600, 2400, 0.35, 1)]),

  CrowdPanic: s.sound(3.4, s.level.effect, [
    s.at(0.21 * i, if i % 2 == 0 then cry(250 + 13 * i, 0.7, 1) else cry(640 + 29 * i, 0.9, 1.25), 1 - 0.07 * i)
    for i in std.range(0, 9)
  ]) { echoes: [[0.23, 0.3]], reverb: [1.3, 0.9] },
})
