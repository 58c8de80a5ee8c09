local s = import 'art/sound/synth.libsonnet';

local streets = [[0.21, 0.3], [0.38, 0.2], [0.66, 0.11], [0.97, 0.05]];
// A crack, the blast behind it, a punch in the chest, and the roll through the streets.
local shot(weight, bright, length) = s.sound(length, s.level.shot, [
  s.burst(0.006, [s.high(2200)], 1.2),
  s.burst(0.03 * weight, [s.low([[0, bright], [0.05 * weight, bright / 3], [0.2 * weight, 450]])], 0.9) { drive: 5 },
  s.thump(210 / std.sqrt(weight), 48, 0.04 * weight, 0.75) { drive: 2 },
  s.burst(0.16 * weight, [s.low([[0, 1400], [length, 220]])], 0.75),
  s.at(0.035, s.click(2600, 0.12)),
]) { echoes: streets, reverb: [length * 0.8, 0.4] };
local silenced(hz) = s.sound(0.55, s.level.effect, [
  s.burst(0.028, [s.band([[0, hz * 2.5], [0.07, hz]], 1.4)], 2.5),
  s.thump(220, 80, 0.025, 0.7),
  s.at(0.03, s.click(3000, 0.25)),
]) { reverb: [0.35, 0.2] };
local handling(length, voices) = s.sound(length, s.level.detail, voices) { reverb: [0.2, 0.15] };
local magazineOut(hz) = handling(0.45, [s.click(hz * 1.3, 0.7), s.at(0.04, s.slide(hz, hz / 2, 0.18)), s.at(0.2, s.click(hz * 0.6, 0.4))]);
local magazineIn(hz) = handling(0.65, [s.slide(hz / 2, hz, 0.1), s.at(0.1, s.click(hz * 0.7)), s.at(0.26, s.slide(hz, hz * 1.6, 0.1)), s.at(0.37, s.click(hz * 1.2))]);
local explosion(size) = s.sound(1.6 * size, s.level.blast, [
  s.burst(0.02, [s.high(900)], 0.6),
  s.burst(0.16 * size, [s.low([[0, 4200], [0.15, 900], [size, 140]])]) { drive: 6 },
  s.thump(110, 30, 0.2 * size, 0.9) { drive: 2 },
  s.at(0.15, s.tone('crackle', [[0, 400], [size, 25]], 0.35) { filters: [s.band(1900)], decay: 0.3 * size }),
]) { echoes: streets, reverb: [size, 0.4] };

s.recipes({
  ShotSniper: shot(1.7, 7500, 2.2),
  ShotSniperHeavy: shot(2.5, 5800, 2.8),
  ShotAssault: shot(0.85, 8000, 1.1),
  ShotShotgun: shot(2.1, 4200, 1.7),
  ShotPistol: shot(0.65, 9500, 1),
  ShotEnemy: shot(0.9, 2600, 1.4) { loudness: s.level.effect },
  ShotSilenced: silenced(900),
  ShotSilencedPistol: silenced(1400),
  ShotRocket: s.sound(1.8, s.level.shot, [
    s.thump(150, 42, 0.1),
    s.burst(0.06, [s.low(3000)]) { drive: 4 },
    s.noise([s.band([[0, 700], [0.3, 2200], [1.6, 500]])], 1.6) + s.swell(0.12, 1.6) { decay: 0.6 },
  ]) { reverb: [1.2, 0.3] },
  ShotCrossbow: s.sound(0.6, s.level.effect, [
    s.click(1500),
    s.tone('saw', [[0, 190], [0.08, 115]], 0.6) + s.struck(0.06) { filters: [s.low(1300, 2)] },
    s.slide(4200, 1500, 0.22, 0.7),
  ]),

  ReloadOut: magazineOut(2000),
  ReloadIn: magazineIn(2000),
  ReloadPistolOut: magazineOut(3000),
  ReloadPistolIn: magazineIn(3000),
  ReloadShell: handling(0.3, [s.slide(900, 1700, 0.09), s.at(0.09, s.click(1300))]),
  ReloadPump: handling(0.5, [s.slide(1500, 800, 0.1, 1), s.at(0.09, s.click(1200)), s.at(0.16, s.slide(800, 1700, 0.1, 1)), s.at(0.26, s.click(1700))]),
  ReloadRocket: handling(0.8, [s.slide(350, 800, 0.4, 1.5), s.at(0.4, [s.click(800), s.metal(310, 0.08, 0.4)])]),
  ReloadCrossbow: handling(0.8, [[s.at(0.06 * i, s.click(1600 + 120 * i, 0.35)) for i in std.range(0, 7)], s.at(0.56, s.click(1400))]),
  Bolt: handling(0.75, [s.click(2400, 0.6), s.at(0.06, s.slide(2600, 1400, 0.14)), s.at(0.2, s.click(1600, 0.8)), s.at(0.3, s.slide(1400, 2800, 0.13)), s.at(0.44, s.click(2100))]),

  // The bullet's flight under the kill camera.
  '子弹飞行': s.sound(3.2, s.level.sting, [
    s.noise([s.band([[0, 2600], [0.5, 800], [2.2, 550], [3.2, 1300]], 2.5)], 2) + s.swell(0.25, 3.2) { pulse: [11, 0.25] },
    s.noise([s.low(220)], 2.5) + s.swell(0.4, 3.2),
    s.tone('sine', [[0, 1700], [0.6, 720], [3.2, 520]], 0.04) + s.swell(0.2, 3.2),
    s.thump(90, 34, 0.4, 0.5),
  ]) { reverb: [1.5, 0.4] },
  // Raising the scope, drawing breath and letting it out.
  '狙击镜倍率放大': handling(0.3, [s.slide(700, 2200, 0.17, 1), s.at(0.15, s.click(3400, 0.35))]),
  '瞄准吸气': s.sound(0.9, s.level.interface, s.noise([s.high(400)]) + s.swell(0.55, 0.8) { resonators: [s.band([[0, 1000], [0.8, 1500]], 4), s.band(2700, 5) { gain: 0.5 }] }),
  '瞄准结束呼气': s.sound(1.1, s.level.interface, s.noise([s.low(3000)]) + s.swell(0.12, 1.05) { resonators: [s.band([[0, 850], [1, 550]], 3), s.band(1400, 4) { gain: 0.5 }] }),

  Explosion: explosion(2),
})
