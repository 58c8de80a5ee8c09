// Walks and runs. Each is made for one speed, in world units a second, at which its feet hold still on the ground.
local skeleton = import 'skeleton.libsonnet';
local s = import 'stances.libsonnet';

local walk(name, speed, seconds, vigour) = {
  name: name,
  speed: speed,
  seconds: seconds,
  runs: false,
  layer: { hips: [0, 0, 0], torso: [3 * vigour, 0, 0], head: [-2 * vigour, 0, 0], both: { footTurn: [0, 5, 0] } },
  gait: {
    grounded: 0.62 - 0.03 * vigour,
    lead: 0.39,
    lift: 0.03 + 0.015 * vigour,
    track: 0.08,
    heelStrike: 18 * vigour,
    toeOff: 16 + 38 * std.min(vigour, 1.1),
    bounce: 0.022 * vigour * vigour,
    sway: 0.018,
    twist: 6 * vigour,
    armSwing: 20 * vigour,
  },
};
local run(name, speed, seconds, vigour) = {
  name: name,
  speed: speed,
  seconds: seconds,
  runs: true,
  layer: {
    hips: [0, -0.03, 0.02],
    hipsTurn: [6 * vigour, 0, 0],
    torso: [7 * vigour, 0, 0],
    head: [-10 * vigour, 0, 0],
    both: { footTurn: [0, 3, 0] },
  },
  gait: {
    grounded: 0.44 - 0.12 * vigour,
    lead: 0.36,
    lift: 0.27 * vigour,
    track: 0.07,
    heelStrike: 6,
    toeOff: 48,
    bounce: 0.028,
    sway: 0.008,
    twist: 8 * vigour,
    armSwing: 38 * vigour,
  },
};

local paces = [
  walk('Stroll', 0.5, 1.4, 0.45),
  walk('Amble', 1, 1.18, 0.8),
  walk('Walk', 1.5, 1.02, 1),
  walk('Stride', 2.05, 0.86, 1.25),
  run('Jog', 2.8, 0.74, 0.7),
  run('Run', 4, 0.68, 1),
  run('Sprint', 5.5, 0.6, 1.3),
];

// A manner is a way of carrying oneself at any pace.
local manners = {
  '': {},
  Slight: { walking: [s.slight], gait: { track: 0.055, sway: 0.028 } },
  Call: { always: [s.phoning] },
  Case: { always: [s.carryingCase { right+: { elbow: s.standing.both.elbow } }] },
  Umbrella: { always: [s.holdingUmbrella] },
  Rifle: { always: [s.rifleLow] },
  Wary: { walking: [s.wary { hips: [0, -0.06, 0] }] },
};

{
  // [speed, clip name] for a blend.
  of(manner):: [[pace.speed, pace.name + manner] for pace in paces],

  clips: [
    local manner = { walking: [], always: [], gait: {} } + manners[name];
    {
      name: pace.name + name,
      seconds: pace.seconds,
      loops: true,
      start: [s.standing, pace.layer] + (if pace.runs then [s.jogging] else manner.walking) + manner.always,
      gait: pace.gait + (if pace.runs then {} else manner.gait) + {
        speed: pace.speed / skeleton.shownScale,
        shoulder: [skeleton.shoulder.man, 1.41, 0],
      },
    }
    for name in std.objectFields(manners)
    for pace in paces
  ],
}
