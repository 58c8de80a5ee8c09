local s = import 'art/sound/synth.libsonnet';

local blip(from, to) = [s.tone('sine', [[0, from], [0.04, to]]) + s.struck(0.022), s.burst(0.003, [s.band(3500)], 0.8)];
local run(numbers, step, decay=0.2, gain=1) = [s.at(step * i, s.bell(numbers[i], decay, gain)) for i in std.range(0, std.length(numbers) - 1)];
local quiet(length, voices) = s.sound(length, s.level.interface, voices);
local chime(length, voices) = s.sound(length, s.level.effect - 2, voices) { reverb: [0.7, 0.35] };
local sting(length, voices) = s.sound(length, s.level.sting, voices) { stereo: true, reverb: [1.6, 0.55] };
local hit(chord, length) = [s.brass(chord, length), s.drum(0.7), s.cymbal(length / 4, 0.12)];

s.recipes({
  Click: quiet(0.14, blip(900, 1300)),
  Back: quiet(0.14, blip(900, 560)),
  Tick: quiet(0.06, s.burst(0.004, [s.band(2800, 3)])) { loudness: s.level.ambience },
  Open: quiet(0.35, [s.slide(500, 2600, 0.16, 2), s.at(0.12, s.bell(81, 0.04, 0.3))]),
  Close: quiet(0.25, s.slide(2200, 450, 0.16)),
  Confirm: chime(0.6, run([76, 83], 0.07, 0.1)),
  Denied: quiet(0.35, [s.at(at, s.tone('square', 165) { length: 0.1, filters: [s.low(900)] }) for at in [0, 0.14]]),
  Coin: chime(0.6, run([95, 100], 0.06, 0.1)),
  Purchase: chime(1.1, [s.click(1800, 0.6), s.at(0.06, run([88, 95, 100], 0.06, 0.18))]),
  Reward: chime(1.5, run([74, 78, 81, 86, 90, 93], 0.06, 0.25)),
  Upgrade: chime(1.1, [[s.at(0.05 * i, s.click(1700 + 200 * i, 0.6)) for i in std.range(0, 3)], s.at(0.24, [s.metal(620, 0.1, 0.6), run([81, 88], 0.08)])]),
  Equip: quiet(0.4, [s.click(1400), s.at(0.11, s.click(2200))]),
  Powerup: chime(1, [s.slide(400, 4000, 0.35, 2), s.at(0.25, run([79, 86, 91], 0.05, 0.15))]),
  Headshot: chime(0.9, [s.drum(), s.metal(1320, 0.16, 0.5)]),

  Caution: chime(0.8, [s.at(at, s.tone('triangle', 740) + s.struck(0.06)) for at in [0, 0.16]]),
  // The player has been spotted.
  '被发现': sting(1.6, [s.drum(), [s.at(0.17 * i, s.brass([62, 68, 75], if i == 2 then 0.6 else 0.14)) for i in std.range(0, 2)]]),
  // The mission starts.
  '任务开始': sting(2.4, [s.click(1900), s.at(0.13, s.click(2500)), s.slide(300, 2400, 0.35, 1), s.at(0.33, hit([38, 45, 50], 1.3))]),
  Win: sting(3.6, [hit([46, 58, 62, 65], 0.3), s.at(0.32, hit([48, 60, 64, 67], 0.3)), s.at(0.64, [hit([38, 50, 62, 66, 69, 74], 2), run([86, 90, 93, 98], 0.08, 0.4, 0.12)])]),
  Lose: sting(3.8, [s.drum(), s.brass([50, 57, 65], 0.55), s.at(0.5, s.brass([49, 56, 64], 0.55)), s.at(1, [s.drum(), s.brass([38, 45, 53, 62], 2.1)])]),
  LevelUp: sting(1.6, [s.slide(400, 5000, 0.5, 1.5), run([62, 66, 69, 74, 78, 81], 0.075, 0.2, 0.5)]),
  LevelUpFanfare: sting(2.6, [s.brass([57, 64, 69], 0.14), s.at(0.16, hit([50, 62, 66, 69, 74], 1.5))]),
  NewCity: sting(1.8, [hit([43, 55, 62, 67], 0.9)]),
  NewCityFanfare: sting(3, [hit([48, 60, 64, 67, 72], 1.8), run([84, 88, 91, 96], 0.09, 0.4, 0.12)]),
})
