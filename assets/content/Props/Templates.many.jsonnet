// The models with their colliders, seats and animators. What they do in a mission is added where they are placed.
local anim = import 'animation.libsonnet';
local cars = import 'cars.libsonnet';
local s = import 'scene.libsonnet';

local box(size, center) = s.c('BoxCollider', { size: size, center: center });
// From the lowest corner to the highest.
local slab(low, high) = box([high[i] - low[i] for i in [0, 1, 2]], [(high[i] + low[i]) / 2 for i in [0, 1, 2]]);
local seat(name, position, yaw=0) = s.object(name, { position: position, rotation: [0, yaw, 0] });
local prop(name, components=[], children=[], keys={}) = s.instance('Props/Models/' + name, keys, components, children);

local car(name) =
  local c = cars[name].sizes, floor = c.roof - 1.33;
  prop(name, [
    slab([-c.half, 0.25, -c.length / 2], [c.half, c.belt, c.length / 2]),
    slab([c.lean - c.half, c.roof - 0.04, c.cabin[1]], [c.half - c.lean, c.roof + 0.02, c.cabin[2]]),
    if 'load' in c then slab([-c.half, c.belt, -c.length / 2], [c.half, c.load, c.cabin[0]]),
  ], [
    seat('DriverSeat', [-0.4, floor, c.seat - 0.1]),
    seat('PassengerSeat', [0.4, floor, c.seat - 0.1]),
    if c.seat - c.cabin[1] > 1 then seat('RearSeat', [0.4, floor, c.cabin[1] + 0.25]),
  ]);

local rotors = anim.controller('Rotors', parameters=anim.floats(['Speed']) + anim.triggers(['Dead']), states=[
  anim.state('Turning', anim.clip('Turn', wrap='Loop', tracks=[
    anim.rotation('TailRotor', [[0, [0, 0, 0]], [0.42, [1080, 0, 0]]]),
  ])),
]);

local coach(name) = prop(name, [
  slab([-1.44, 0.1, -7], [1.44, 0.9, 7]),
  [slab([x - 0.05, 0.9, -7], [x + 0.05, 1.7, 7]) for x in [-1.4, 1.4]],
  slab([-1.44, 2.9, -7], [1.44, 3.5, 6.3]),
], [
  [seat('Seat%d' % (row * 2 + side + 1), [side * 1.7 - 0.85, 1.1, -5.9 + row * 2]) for row in std.range(0, 5) for side in [0, 1]],
  if name == 'Locomotive' then seat('DriverSeat', [0, 1.2, 5.9]),
]);

local templates = { [name]: car(name) for name in std.objectFields(cars) } + {
  // The main rotor turns by itself, so that it spins on while a shot-down helicopter falls; the tail rotor's clip stops
  // with the engine.
  Helicopter: prop('Helicopter', [
    s.c('Animator', { controller: rotors }),
    slab([-1, 0, -0.8], [1, 0.85, 2.6]),
    slab([-0.95, 0.5, -2.3], [0.95, 2.4, -0.8]),
    slab([-0.8, 2.25, -1.8], [0.8, 2.85, 1.3]),
    slab([-0.25, 1.75, -7.3], [0.25, 2.3, -2.3]),
  ], [
    seat('DriverSeat', [-0.42, 0.85, 1.05]),
    seat('PassengerSeat', [0.42, 0.85, 1.05]),
    seat('LeftDoorSeat', [-0.45, 0.85, -0.2], 270),
    seat('RightDoorSeat', [0.45, 0.85, -0.2], 90),
  ], { overrides: { Rotor: { components: [s.c('TurnHelices', { _yRotation: 860 })] } } }),
  Speedboat: prop('Speedboat', [slab([-1.2, -0.3, -3.7], [1.2, 0.75, 3])], [
    seat('DriverSeat', [-0.45, 0.62, -0.6]),
    seat('PassengerSeat', [0.45, 0.62, -0.6]),
    seat('Deck', [0, 0.8, -1.9]),
  ]),
  Locomotive: coach('Locomotive'),
  Coach: coach('Coach'),
  Train: s.object('Train', children=[
    s.instance('Props/Locomotive'),
    [s.instance('Props/Coach', { name: 'Coach%d' % i, position: [0, 0, -14.5 * i] }) for i in [1, 2]],
  ]),
  Crane: prop('Crane', [slab([-1.9, 0, -2.6], [1.9, 1.3, 2.6])], [s.instance('Props/Models/Hook', { position: [0.5, 10.3, 16.1] })], {
    overrides: { Body: { components: [slab([-1.6, 0, -3.4], [1.6, 1.65, -0.3])], children: [seat('DriverSeat', [-1, 0.55, 0.7])] } },
  }),
  Container: prop('Container', [slab([-1.22, 0, -3.05], [1.22, 2.6, 3.05])]),
  Rope: prop('Rope'),
  Barrel: prop('Barrel', [slab([-0.37, 0, -0.37], [0.37, 1.13, 0.37])]),
  GasTank: prop('GasTank', [slab([-1.45, 0, -0.6], [1.45, 1.5, 0.6])]),
  Crate: prop('Crate', [slab([-0.55, 0, -0.55], [0.55, 1.1, 0.55])]),
  Bomb: prop('Bomb', [slab([-0.25, 0, -0.18], [0.25, 0.2, 0.18])]),
  RangeTarget: prop('RangeTarget', keys={ overrides: { Board: { children: [
    s.object('Head', components=[slab([-0.18, 1.58, -0.05], [0.18, 1.97, 0.05])]),
    s.object('BodyHigh', components=[slab([-0.4, 1, -0.05], [0.4, 1.58, 0.05])]),
    s.object('BodyLow', components=[slab([-0.38, 0.5, -0.05], [0.38, 1, 0.05])]),
  ] } } }),
  Skeet: prop('Skeet', [s.c('SphereCollider', { radius: 0.4, center: [0, 0.07, 0] })]),
  SkeetShard: prop('SkeetShard', [box([0.2, 0.2, 0.05], [0, 0, 0])]),
  SkeetTrap: prop('SkeetTrap', [slab([-0.65, 0, -0.65], [0.65, 1, 0.65])]),
};

{ [name + '.template']: templates[name] for name in std.objectFields(templates) }
