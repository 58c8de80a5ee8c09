// Every clip of People/Motions.
local deaths = import 'deaths.libsonnet';
local gaits = import 'gaits.libsonnet';
local s = import 'stances.libsonnet';

local key(time, changes) = changes { time: time };
local clip(name, seconds, layers, keys=[]) = {
  name: name,
  seconds: seconds,
  start: [s.standing] + layers,
  keys: keys,
  framesPerSecond: 15,
};
local loop(name, seconds, layers, keys=[]) = clip(name, seconds, layers, keys) { loops: true };
local brisk = { framesPerSecond: 30 };
local relaxed = { hand: s.standing.both.hand, elbow: s.standing.both.elbow, wrist: s.standing.both.wrist, curl: 18, aimed: 0 };
local level = { head: [0, 0, 0], torso: [0, 0, 0] };

local shifting(name, layers) = loop(name, 7, [s.onRightLeg] + layers, [
  key(2.2, {}),
  key(3.4, s.onLeftLeg { head: [2, -14, -2] }),
  key(5.6, { head: [0, 6, -2] }),
]);
local scanning(name, seconds, layers, pitch) = loop(name, seconds, layers, [
  key(seconds * 0.15, { head: [pitch, 52, 0], torso: [-pitch / 2, 20, 0] }),
  key(seconds * 0.35, { head: [pitch - 14, 44, 0] }),
  key(seconds * 0.58, { head: [pitch, -52, 0], torso: [-pitch / 2, -20, 0] }),
  key(seconds * 0.82, { head: [pitch - 14, -42, 0] }),
]);
local gesture(x, y, z, turn) = { hand: [x, y, z], elbow: [0.5, -0.6, -1], wrist: [0, turn, 10], curl: 8 };

local idles = [
  shifting('Idle', []),
  shifting('IdleSlight', [s.slight]),
  shifting('IdleCase', [s.carryingCase]),
  shifting('IdleUmbrella', [s.holdingUmbrella]),
  shifting('IdleRifle', [s.rifleLow]),
  loop('IdleCall', 6, [s.onLeftLeg, s.phoning], [
    key(1.2, { head: [10, 12, -8], left: gesture(0.24, 1.1, 0.25, 50) }),
    key(1.9, { head: [0, 8, -7], left: gesture(0.3, 1.14, 0.22, 70) }),
    key(3.2, s.onRightLeg { head: [-5, -15, -7], left: relaxed }),
    key(4.8, { head: [8, -6, -7] }),
  ]),
  scanning('IdleWary', 3.4, [s.wary], -14),
  scanning('LookAround', 3.2, [], 0),
  scanning('Search', 5, [s.rifleLow], 0),
  loop('Talk', 5, [s.onRightLeg, { right: gesture(0.22, 1.08, 0.24, 40) }], [
    key(0.5, { head: [6, 4, 2], right: gesture(0.27, 1.17, 0.28, 70) }),
    key(1.0, { head: [-3, 0, 0], right: gesture(0.19, 1.1, 0.27, 30) }),
    key(1.7, { head: [5, -6, -4], both: gesture(0.31, 1.15, 0.24, 75) }),
    key(2.4, s.onLeftLeg { head: [-4, 0, 3], both: gesture(0.2, 1.1, 0.26, 30) }),
    key(3.1, { head: [7, 5, 0], right: gesture(0.2, 1.25, 0.32, 10), left: relaxed }),
    key(3.5, { head: [0, 5, 0], right: gesture(0.21, 1.14, 0.3, 10) }),
    key(4.0, { head: [6, 0, 0], right: gesture(0.22, 1.22, 0.31, 20) }),
  ]),
  loop('Listen', 6, [s.onLeftLeg, s.armsFolded], [
    key(1.0, { head: [0, 0, -5] }),
    key(1.3, { head: [11, 0, -5] }),
    key(1.6, { head: [0, 0, -4] }),
    key(1.9, { head: [9, 0, -4] }),
    key(2.3, { head: [0, 0, -3] }),
    key(3.6, s.onRightLeg),
    key(5, { head: [4, 8, 5] }),
  ]),
  loop('Sit', 7, [s.seated], [key(2, { head: [2, 24, 0] }), key(3.5, {}), key(5, { head: [6, -16, 0] })]),
  loop('Drive', 5, [s.driving], [
    key(1.4, { arms: [0, 0, 5] }),
    key(2.6, { head: [10, -20, 0], arms: [0, 0, 0] }),
    key(3.6, { head: [10, 0, 0], arms: [0, 0, -4] }),
  ]),
  loop('Abseil', 1.8, [s.abseiling], [
    key(0.35, { hips: [0, -0.04, 0.12] }),
    key(0.7, { hips: [0, 0.03, -0.16] }),
    key(1.05, { hips: [0, 0.04, -0.26], head: [25, 20, 0], both: { foot: [0.18, 0.62, 0.42] } }),
    key(1.45, { hips: [0, 0, -0.06], both: { foot: s.abseiling.both.foot } }),
  ]),
  loop('HandsUp', 3.5, [s.handsUp], [key(1.2, { head: [6, 18, 0] }), key(2.4, { head: [6, -18, 0] })]),
  loop('Cower', 1.6, [{
    hips: [0, -0.5, -0.14],
    hipsTurn: [25, 0, 0],
    torso: [28, 0, 0],
    head: [20, 0, 0],
    both: { hand: [0.12, 1.7, 0.1], elbow: [0.4, -0.3, 1], foot: [0.15, 0.085, 0], footTurn: [0, 16, 0], roll: 18 },
  }], [key(0.5, { torso: [31, 4, 0] }), key(1.1, { torso: [29, -4, 0] })]),
];

local variations = [
  clip('Idle1', 3.4, [], [
    key(0.7, { head: [-4, 50, 0], torso: [0, 14, 0] }),
    key(1.3, {}),
    key(2.1, { head: [-4, -45, 0], torso: [0, -12, 0] }),
    key(2.7, {}),
    key(3.4, level),
  ]),
  clip('Idle2', 3, [], [
    key(0.7, { head: [28, -10, 0], left: { hand: [0.03, 1.25, 0.28], elbow: [1, -0.5, 0], wrist: [0, -60, 0], curl: 60 } }),
    key(2.1, { head: [30, -12, 0] }),
    key(3, level { left: relaxed }),
  ]),
  clip('Idle3', 4, [], [
    key(0.8, s.handsOnHips + s.onRightLeg),
    key(2, { head: [-16, 20, 0] }),
    key(3.2, { head: [0, -10, 0] }),
    key(4, level { hips: s.standing.hips, hipsTurn: [0, 0, 0], both: relaxed }),
  ]),
  clip('Idle4', 3.2, [], [
    key(0.45, { right: { hand: [0.26, 1.3, 0.25], elbow: [1, -0.6, 0] } }),
    key(0.9, { head: [14, -8, 5], right: { hand: [0.16, 1.64, -0.03], elbow: [1, 0, 0.6], wrist: [0, 0, -35] } }),
    key(1.3, { right: { hand: [0.15, 1.67, -0.04] } }),
    key(1.7, { right: { hand: [0.16, 1.63, -0.03] } }),
    key(2.1, { right: { hand: [0.15, 1.66, -0.04] } }),
    key(2.6, { right: { hand: [0.26, 1.3, 0.25], elbow: [1, -0.6, 0] } }),
    key(3.2, level { right: relaxed }),
  ]),
  loop('Photo1', 3.5, [s.onRightLeg, s.armsFolded, { head: [-3, 14, 2] }]),
  loop('Photo2', 3.5, [s.onLeftLeg, s.handsOnHips, { head: [0, -18, 0] }]),
  loop('Photo3', 3.5, [s.onRightLeg, { torso: [0, 14, -4], head: [-4, -34, 0], left: { foot: [0.13, 0.085, 0.16] } }]),
];

// Aiming is blended by pitch, so each gun has a clip for aiming down, level and up.
local gunnery = std.flattenArrays([
  local base = { arms: [0, 0, 0] } + gun[1], yaw = base.arms[1];
  // The arms' frame is pitched after it is yawed, which keeps the barrel in the plane of the target.
  local pitched(by) = { arms: [by, yaw, 0], head: [base.head[0] + by * 0.7] + base.head[1:] };
  [
    loop('Aim' + gun[0] + aim[0], 3.5, [base, pitched(aim[1])]),
    clip('Shoot' + gun[0] + aim[0], 0.5, [base, pitched(aim[1])], [
      key(0.06, pitched(aim[1] - gun[2]) { hips: [0, -0.035, -0.02] }),
      key(0.4, pitched(aim[1]) { hips: base.hips }),
    ]) + brisk + { events: [{ time: 0.02, name: 'Shoot' }, { time: 0.2, name: 'EndShoot' }] },
  ]
  for gun in [['Pistol', s.pistolAimed, 11], ['Rifle', s.rifleAimed, 5]]
  for aim in [['Down', 30], ['Level', 0], ['Up', -45]]
]);

local hits = [
  clip('HitBody', 1, [], [
    key(0.1, { hips: [0, -0.04, -0.07], torso: [22, 10, 0], head: [12, 0, 0], both: { hand: [0.3, 1.02, 0.16] } }),
    key(0.4, {
      hips: [0, -0.1, -0.09],
      torso: [34, 6, 4],
      head: [-8, 0, 0],
      right: { hand: [0.06, 1.12, 0.17], elbow: [1, -0.3, 0] },
    }),
    key(1, level { hips: s.standing.hips, both: relaxed }),
  ]) + brisk,
  clip('HitHead', 1, [], [
    key(0.08, { hips: [0, -0.02, -0.03], torso: [-14, -8, 0], head: [-34, -18, 8], both: { hand: [0.32, 1.05, 0.2] } }),
    key(0.4, {
      hips: [0, -0.07, -0.06],
      torso: [16, 0, 0],
      head: [20, 8, 0],
      right: { hand: [0.1, 1.52, 0.17], elbow: [0.5, -1, 0.3] },
    }),
    key(1, level { hips: s.standing.hips, both: relaxed }),
  ]) + brisk,
];

idles + gaits.clips + variations + gunnery + hits + deaths
