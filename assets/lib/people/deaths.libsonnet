// Five deaths by a shot to the body and three by one to the head. Each holds its last pose.
local s = import 'stances.libsonnet';

local key(time, changes) = changes { time: time };
// A fall takes this share of the times below: a body that has been shot drops fast, and lies on the ground by the
// time the kill camera hands back.
local Fall = 0.7;
local death(name, landsAt, keys, pace=Fall) = {
  name: name,
  seconds: keys[std.length(keys) - 1].time * pace,
  start: [s.standing],
  keys: [key { time: key.time * pace } for key in keys],
  events: [{ time: (landsAt + 0.3) * pace, name: 'FallEnded' }],
};
local foot(x, y, z, pitch=0, yaw=9) = { foot: [x, y, z], footTurn: [pitch, yaw, 0], roll: 0 };
local hand(x, y, z, elbow=[1, -0.3, -0.4]) = { hand: [x, y, z], elbow: elbow };
local clutching = hand(0.05, 1.22, 0.17, [1, -0.6, 0]);

// The ends of a fall, with the hips at `z`.
local onBack(z) = { hips: [0, -0.845, z], hipsTurn: [-90, 0, 0], torso: [0, 0, 0] };
local onFace(z) = { hips: [0, -0.845, z], hipsTurn: [90, 0, 0], torso: [-3, 0, 0] };
local kneeling(z) = { hips: [0, -0.46, z], both: foot(0.13, 0.15, z - 0.36, 105, 0) };

local backwards(name, first, rest) = death(name, 0.85, [
  key(0.1, first),
  key(0.34, {
    hips: [0, -0.13, -0.26],
    hipsTurn: [-16, 6, 0],
    right: foot(0.14, 0.13, -0.2) + hand(0.4, 1.25, 0.3),
    left: hand(0.38, 1.15, 0.3) { roll: -15 },
  }),
  key(0.62, {
    hips: [0, -0.62, -0.58],
    hipsTurn: [-46, 4, 0],
    torso: [14, 0, 0],
    head: [16, 0, 0],
    right: foot(0.16, 0.085, -0.16),
  }),
  key(0.85, onBack(-0.72) {
    head: [-6, 0, 0],
    right+: foot(0.2, 0.26, -0.02, -50) + hand(0.5, 1.45, 0.15),
    left+: foot(0.15, 0.16, 0.05, -50) + hand(0.52, 1.2, 0.12),
  }),
  key(1.0, { hips: [0, -0.825, -0.75], torso: [6, 0, 0], head: [14, 10, 0] }),
  key(1.35, onBack(-0.76) + rest),
]);

// The knees give and the body pitches on over them in one movement: it does not stop to kneel upright.
local forwards(name, first, rest) = death(name, 0.95, [
  key(0.1, first),
  key(0.32, { hips: [0, -0.17, 0.02], hipsTurn: [12, 0, 0], torso: [22, 0, 0], head: [18, 0, 0], both: { roll: 15 } }),
  key(0.55, kneeling(0.33) { hipsTurn: [26, 0, 0], torso: [20, 0, 3], head: [16, 0, 0] }),
  key(0.76, {
    hips: [0, -0.6, 0.6],
    hipsTurn: [56, 0, 0],
    torso: [8, 0, 0],
    head: [-10, 20, 0],
    both: hand(0.34, 1.2, 0.2),
  }),
  key(0.95, onFace(0.74) {
    head: [-14, 55, 0],
    both: foot(0.15, 0.27, -0.08, 170, 0) + hand(0.42, 1.35, 0.08, [1, -0.3, -0.2]),
  }),
  key(1.35, onFace(0.76) + rest),
]);

// Down on one side, the legs left out along the ground and the upper knee forward, not drawn up to the chest: curled
// up, a body on its side reads as someone sitting. Every such fall is to the left, away from the right hand: what that
// hand held is let go there, and a body that fell onto it would lie through it.
local sideways(name, side, first) =
  local lower = if side > 0 then 'right' else 'left', upper = if side > 0 then 'left' else 'right';
  local lying(x, y, z) = { foot: [x, y, z], footTurn: [25, 0, 0], roll: 0 };
  death(name, 1, [
    key(0.1, first),
    key(0.42, {
      hips: [0.06 * side, -0.25, -0.08],
      hipsTurn: [12, 12 * side, -8 * side],
      torso: [18, 0, -10 * side],
      head: [20, 0, -14 * side],
    }),
    key(0.75, {
      hips: [0.32 * side, -0.68, -0.2],
      hipsTurn: [0, 0, -42 * side],
      torso: [14, 0, -8 * side],
      both: hand(0.28, 1.1, 0.22),
    }),
    key(1, {
      hips: [0.44 * side, -0.785, -0.22],
      hipsTurn: [0, 0, -88 * side],
      torso: [6, 0, 8 * side],
      head: [10, 0, -26 * side],
      [lower]: lying(-0.36, 0.07, -0.2) { footTurn: [0, 0, -85] } + hand(0.17, 1.45, 0.45, [-0.3, -1, 0]),
      [upper]: lying(0.36, 0.15, -0.06) { footTurn: [0, 0, 80] },
    }),
    key(1.4, {
      torso: [6, 4 * side, -4 * side],
      head: [12, 6 * side, -22 * side],
      [upper]: hand(0.12, 1.05, 0.34, [1, -0.5, 0.3]) { foot: [0.36, 0.1, -0.04] },
    }),
  ]);

local sprawledOnBack(turn) = {
  head: [-4, turn, 0],
  right: foot(0.26, 0.08, 0.03, -60, 40) + hand(0.58, 1.55, -0.08, [1, -0.6, 0]),
  left: foot(0.16, 0.08, 0.06, -62, 25) + hand(0.48, 1.02, -0.08, [1, 0.3, 0]),
};
local sprawledOnFace(turn) = {
  head: [-8, turn, 0],
  right: foot(0.22, 0.1, -0.1, 160, -20) + hand(0.36, 1.68, 0.09, [1, -0.3, 0]),
  left: foot(0.12, 0.1, -0.11, 160, 0) + hand(0.3, 0.95, 0.09, [1, 0, -0.2]),
};

// For those who cannot fall: they go limp where they are.
local slump(name, stance, limp) = death(name, 0.8, [
  key(0.1, { torso: [-6, 0, 0], head: [-28, 10, 0] }),
  key(0.8, limp { both+: hand(0.27, 0.92, 0.14) { aimed: 0, curl: 20 } }),
  key(1.3, { head: [limp.head[0] * 1.15, 12, -18] }),
], 1) { start+: [stance] };

[
  slump('DeadSeated', s.seated, { torso: [42, 0, -14], head: [36, 10, -12] }),
  slump('DeadDriving', s.driving, { torso: [52, 0, -10], head: [30, 10, -12] }),
  slump('DeadHanging', s.abseiling, {
    hipsTurn: [-62, 0, 0],
    torso: [-24, 0, 8],
    head: [-36, 10, -12],
    both: foot(0.15, 0.36, 0.4, 30),
  }),
  backwards('Dead1', {
    hips: [0, -0.03, -0.09],
    torso: [18, 0, 0],
    head: [20, 0, 0],
    both: hand(0.3, 1.08, 0.25),
  }, sprawledOnBack(40)),
  forwards('Dead2', { hips: [0, -0.04, -0.06], torso: [20, 0, 0], head: [8, 0, 0], both: clutching }, sprawledOnFace(70)),
  sideways('Dead3', -1, { hips: [0, -0.03, -0.05], torso: [10, -28, 0], head: [10, -16, 0], right: clutching }),
  backwards('Dead4',
            {
              hips: [0, -0.02, -0.06],
              hipsTurn: [0, -18, 0],
              torso: [-8, -34, 6],
              head: [0, -20, 0],
              right: clutching,
              left: hand(0.45, 1.15, -0.1),
            },
            sprawledOnBack(-45) {
              right+: foot(0.17, 0.085, -0.22, 0, 20) + hand(0.03, 1.18, 0.16, [1, -0.5, -0.5]),
              left+: hand(0.4, 1.8, -0.08, [1, -0.3, 0]),
            }),
  sideways('Dead5', -1, { hips: [0, -0.05, -0.08], torso: [26, -10, 0], head: [12, 0, 0], both: clutching }),
  backwards(
    'HeadDead1', {
      hips: [0, 0, -0.03],
      torso: [-16, 0, 0],
      head: [-44, 0, 0],
      both: hand(0.33, 1.05, 0.16),
    }, sprawledOnBack(-25) { left+: hand(0.62, 1.4, -0.08, [0, -1, 0]) }
  ),
  forwards('HeadDead2', { torso: [-9, 0, 0], head: [-36, 12, 0] }, sprawledOnFace(65)),
  sideways('HeadDead3', -1, { torso: [-6, -14, 6], head: [-22, -40, 22], both: hand(0.32, 1, 0.1) }),
]
