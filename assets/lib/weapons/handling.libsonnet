// The first-person clips of a weapon and their controller. Every moving object rests at its parent's origin.
local anim = import 'animation.libsonnet';

local rest = [0, 0, 0];
local plus(a, b) = [a[i] + b[i] for i in [0, 1, 2]];
local move(target, keys) = anim.position(target, [[0, rest]] + keys, 'Smooth');
local turn(target, keys) = anim.rotation(target, [[0, rest]] + keys, 'Smooth');
local later(seconds, keys) = [[key[0] + seconds, key[1]] for key in keys];
local sound(time, number) = anim.event(time, 'PlayReloadAudio' + number);

function(weapon)
  local kick = { sniper: 1, assault: 0.35, shotgun: 1.1, pistol: 0.7, launcher: 1.2, crossbow: 0.4 }[weapon.kind];
  local settle = 0.12 + 0.2 * kick;
  local recoil = {
    move: [[0.04, [0, 0.004 * kick, -0.055 * kick]], [settle, rest]],
    turn: [[0.06, [-5 * kick * (if weapon.kind == 'pistol' then 3 else 1), 0, kick]], [settle, rest]],
  };

  // Working the action: keys for each object, from a time of 0.
  local atKnob = [
    0.04,
    -0.02 - weapon.grip[1],
    -0.07 - weapon.grip[0],
  ], lifted = plus(atKnob, [-0.015, 0.055, 0]), stroke = [0, 0, -0.075];
  local drawn(by, out, home) = [[out, [0, 0, -by]], [home, rest]];
  local cycles = {
    bolt: {
      seconds: 0.85,
      bolt: [[0.26, rest], [0.38, stroke], [0.42, stroke], [0.54, rest]],
      boltTurn: [[0.16, rest], [0.26, [0, 0, 62]], [0.54, [0, 0, 62]], [0.63, rest]],
      right: [
        [0, rest],
        [0.16, atKnob],
        [0.26, lifted],
        [0.38, plus(lifted, stroke)],
        [0.42, plus(lifted, stroke)],
        [0.54, lifted],
        [0.63, atKnob],
        [0.85, rest],
      ],
      tilt: [[0.25, [-2, -3, 13]], [0.6, [-1, -2, 10]], [0.85, rest]],
    },
    pump: { seconds: 0.5, bolt: [[0.05, rest]] + drawn(0.06, 0.2, 0.38), left: self.bolt, tilt: [[0.2, [-4, 0, -4]], [0.5, rest]] },
    'self': { seconds: 0.1, bolt: drawn(0.05, 0.04, 0.1) },
    slide: { seconds: 0.12, bolt: drawn(0.04, 0.04, 0.12) },
  };
  local cycle = { boltTurn: [], right: [], left: [], tilt: [] } + cycles[weapon.action];
  local byHand = cycle.tilt != [];
  local cycleAt = if byHand then settle + 0.01 else 0;
  local working(at) = [
    move('Bolt', later(at, cycle.bolt)),
    turn('Bolt', later(at, cycle.boltTurn)),
    move('RightHand', later(at, cycle.right)),
  ];

  local shoot = anim.clip('Shoot', working(cycleAt) + [
    move('LeftHand', later(cycleAt, cycle.left)),
    move('Sway', recoil.move),
    turn('Sway', recoil.turn + later(cycleAt, cycle.tilt)),
  ], events=if byHand then [sound(cycleAt + 0.1, 2)] else []);

  local atWell = [
    0,
    weapon.well[1] - weapon.support[1],
    weapon.well[0] - weapon.support[0],
  ], pouch = [-0.04, -0.3, -0.08], offered = [0, -0.035, 0];
  local swap = [[0.3, rest], [0.58, pouch], [0.68, pouch], [0.95, offered], [1.05, rest]];
  local loadedAt = 1.3, length = loadedAt + (if byHand then cycle.seconds else 0.3);
  local reload = anim.clip('Reload', working(loadedAt) + [
    move('Magazine', swap),
    move('LeftHand', [[key[0], plus(atWell, key[1])] for key in swap] + [[loadedAt, rest]] + later(loadedAt, cycle.left)),
    move('Sway', [[0.3, [-0.02, 0.035, 0.02]], [0.98, [-0.02, 0.03, 0.02]], [1.06, [-0.02, 0.048, 0.02]], [length, rest]]),
    turn(
      'Sway', [[0.3, [-9, -12, -24]], [1.05, [-11, -13, -26]]] + (if byHand then later(loadedAt, cycle.tilt) else [[length, rest]])
    ),
  ], events=if byHand then [sound(0.95, 1), sound(loadedAt + 0.1, 2)] else [sound(0.3, 1), sound(0.95, 2)]);

  local breathe = anim.clip('WeaponIdle', [move('Sway', [[1.8, [0.0008, 0.0022, 0]], [3.6, rest]])], 'Loop');
  local raise = anim.clip('CarryingWeapon', [
    anim.position('Sway', [[0, [0.06, -0.24, -0.08]], [0.42, [0, 0.006, 0]], [0.6, rest]], 'Smooth'),
    anim.rotation('Sway', [[0, [28, -24, 16]], [0.45, [-1.5, 0, -1]], [0.6, rest]], 'Smooth'),
  ]);

  local fire = anim.to('Shoot', [anim.is('Shoot')], fade=0.02), done = anim.to('WeaponIdle', after=1, fade=0.1);
  anim.controller(
    'Handling',
    parameters=anim.triggers(['Shoot', 'Carry']) + anim.bools(['bolled']),
    states=[
      anim.state('WeaponIdle', breathe, [fire]),
      anim.state('CarryingWeapon', raise, [fire, done]),
      anim.state('Shoot', shoot, [fire, done]),
      anim.state('Reload', reload, [done]),
    ],
    anyState=[anim.to('CarryingWeapon', [anim.is('Carry')], fade=0)],
  )
