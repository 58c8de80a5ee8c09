local machines = import 'art/city/machines.libsonnet';
local k = import 'art/city/shapes.libsonnet';
local cars = import 'cars.libsonnet';
local props = import 'props.libsonnet';

local model(name, prop) = prop { baker: 'prop', output: 'Props/Models/' + name };

// Only scenery casts the sun's shadows, so what stands on the ground brings a soft one of its own.
local shadow(width, length) = { children+: [{ name: 'Shadow', shapes: [
  local x = width / 2 + layer * 0.14, z = length / 2 + layer * 0.14, cut = std.min(x, z) * 0.5;
  k.cutout([[cut - x, -z], [x - cut, -z], [x, cut - z], [x, z - cut], [x - cut, z], [cut - x, z], [-x, z - cut], [-x, cut - z]], [0, 0.055, 0], '#0c122430')
  { rotate: [-90, 0, 0], glass: true }
  for layer in [-1, 0, 1, 2]
] }] };
local shadows = { Barrel: shadow(0.7, 0.7), GasTank: shadow(2.6, 1), Crate: shadow(1.2, 1.2), Container: shadow(2.7, 6.3), Crane: shadow(4, 5.2), SkeetTrap: shadow(1.4, 1.4) };
local lod = { farBelow: 0.05 };

// Passing traffic carries a simple figure in place of a person.
local driver(car, index) = k.group([
  k.box([0.46, 0.4, 0.26], [0, -0.36, 0], ['#3d5a80', '#8a4438', '#d8d2c0', '#44604a'][index % 4]) { bevel: 0.08, smooth: 60 },
  k.ball([0.1, 0.125, 0.11], [0, -0.03, 0.02], ['#e0b090', '#a8744e', '#6f4a34'][index % 3], 1) { smooth: 80 },
  k.ball([0.11, 0.1, 0.115], [0, 0.02, -0.015], ['#2c221c', '#6a4526'][index % 2], 1) { smooth: 80 },
  k.bar([[0.2, -0.24, 0], [0.15, -0.22, 0.5]], 0.045, '#3a3e45', 5) + k.mirrored,
], [-0.4, car.sizes.roof - 0.24, car.sizes.seat - 0.1]) + k.near;

[model(name, cars[name] + lod + shadow(cars[name].sizes.half * 2, cars[name].sizes.length)) for name in std.objectFields(cars)] +
[model(name, machines[name] + std.get(shadows, name, {})) for name in std.objectFields(machines)] +
[
  local name = props.trafficNames[index], car = cars[name];
  car + lod + shadow(car.sizes.length, car.sizes.half * 2) + { baker: 'prop', output: props.traffic[index], shapes: k.group([car.shapes, driver(car, index)]) { rotate: [0, -90, 0] } }
  for index in std.range(0, std.length(props.traffic) - 1)
]
