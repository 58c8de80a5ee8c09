// What moves in a city whatever the mission: cars in its lanes, a train and a boat.
local gazetteer = import 'gazetteer.libsonnet';
local layers = import 'layers.libsonnet';
local props = import 'props.libsonnet';
local s = import 'scene.libsonnet';

// Lanes farther than this from the player are left empty.
local reach = 130;

// It pushes nothing and nothing pushes it, so it can never get in a mission's way.
local car = s.object('Motorist', { layer: layers.traffic }, [
  s.c('RigidBody', { useGravity: false, freezePosition: [false, true, false], freezeRotation: [true, true, true] }),
  s.c('BoxCollider', { center: [0, 0.9, 0], size: [1.8, 1.2, 4.4], touches: layers.mask([layers.sensors]) }),
  s.c('NPCarPathAgent', { _moveSpeed: { Min: 6, Max: 8 }, _acceleration: 2.6, _rotationSpeed: 2.2, _models: props.traffic }),
], [
  s.object('Sensor', { layer: layers.sensors }, [
    s.c('BoxCollider', { center: [0, 1, 5.4], size: [1, 1, 6], isTrigger: true, touches: layers.mask([layers.traffic, layers.walkers, layers.props]) }),
    s.c('TriggerForward', { forwards: ['..'] }),
  ]),
]);

// A lane that ends where it began is a ring; any other is entered at one end and left at the other.
local road(points, cars=[1, 4]) =
  local ring = points[0] == points[std.length(points) - 1];
  local stops = if ring then points[:std.length(points) - 1]
  else [[points[0][axis] + (points[1][axis] - points[0][axis]) * i / 4 for axis in [0, 1, 2]] for i in std.range(0, 4)];
  local count = std.length(stops);
  s.object('Lane', children=[
    s.object('Road', components=[s.c('NPCarPath', { _numOfCars: { Min: cars[0], Max: cars[1] }, _nodeSpawnCoolDown: 3, _templateCar: 'Motorist' })], children=[
      s.object('Node%d' % i, { position: stops[i] }, [s.c('NPCarPathNode', { _nexts: if ring || i + 1 < count then ['Node%d' % ((i + 1) % count)] else [] })])
      for i in std.range(0, count - 1)
    ]),
    car,
  ]);

local railway(points) = s.object('Railway', children=[
  s.object('From', { position: points[0] }),
  s.object('To', { position: points[1] }),
  s.object('Service', { position: points[0] }, [s.c('NPCar', { _start: 'From', _target: 'To', _moveSpeed: 13, _models: ['Traffic/Train'] })]),
]);

local waterway(points) = s.object('Waterway', children=[
  s.object('Launch', { position: points[0] }, [s.c('NPCarFollowPath', {
    points: ['Buoy%d' % (i % std.length(points)) for i in std.range(0, std.length(points))],
    _moveSpeed: 4,
    _rotationSpeed: 2,
    _playMode: 'Loop',
    _models: ['Traffic/Boat'],
  })]),
  [s.object('Buoy%d' % i, { position: points[i] }) for i in std.range(0, std.length(points) - 1)],
]);

local routes(city) =
  { [lane]: road(city.lanes[lane]) for lane in std.objectFields(city.lanes) }
  + (if 'railway' in city then { railway: railway(city.railway) } else {})
  + (if 'waterway' in city then { waterway: waterway(city.waterway) } else {});
local path(city, route) = 'Traffic/%s/%s' % [city.name, route];

// The movers turn their models a quarter round.
local turned(name, model, components=[]) = s.object(name, children=[s.instance(model, { rotation: [0, -90, 0] }, components)]);

{
  road:: road,

  files(cities):: {
    'Traffic/Train.template': turned('Train', 'Props/Train'),
    // The swell lifts the boat a metre above the sea's level, at its rest, so its hull sits a metre lower.
    'Traffic/Boat.template': s.object('Boat', components=[s.c('BoatBehaviour', { _heightMap: 'Effect/Swell.clamp', _vehicleLength: 2.5 })], children=[
      s.instance('Props/Speedboat', { position: [0, -1, 0], rotation: [0, -90, 0] }, [s.c('RumbleAnimator', { _amplitudeVector: [0, 1, 0], _amplitude: 0.008 })]),
    ]),
  } + {
    [path(city, route) + '.template']: routes(city)[route]
    for city in cities
    for route in std.objectFields(routes(city))
  },

  // For a mission's scene. `closed` names lanes, 'railway' and 'waterway' that the mission needs for itself.
  around(city, point, closed=[]):: s.object('Traffic', children=[
    s.instance(path(city, route), { name: route })
    for route in std.objectFields(routes(city))
    if !std.member(closed, route)
    if !(route in city.lanes) || [stop for stop in city.lanes[route] if gazetteer.distance(stop, point) < reach] != []
  ]),
}
