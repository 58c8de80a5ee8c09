// The props and vehicles that take part in a mission; see docs/content/scripting.md.
local actor = import 'actor.libsonnet';
local gazetteer = import 'cities/gazetteer.libsonnet';
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';

local list = script.list;
local offset(point, from) = [point[i] - from[i] for i in [0, 1, 2]];
local waypoint(point) = if std.isArray(point) then { Point: point } else point;
local force(fields) = { ForceMode: 'Acceleration' } + fields;

// Harms what is near without taking its owner away.
local blast(radius) = s.object('Blast', components=[s.c('Explosion', { _radius: radius })]);
local detonation(target) = [script.call('Explosion', 'Explode', target=target), script.after(0.05, script.call('Explosion', 'DoFeedback', target=target))];

local verbs = {
  // It takes that many shots of a weapon that just meets the mission's needs.
  shootable(hits=1):: self.with('Hitable', { _hitPointMultiplier: hits }),
  whenHit(steps):: self.on('Hitable', '_onDamage', steps),
  whenDestroyed(steps):: self.on('Hitable', '_onDestroyed', steps),
  // Shot, it kills everyone within the radius, and is gone.
  explosive(radius, hits=1):: self.shootable(hits).whenDestroyed(script.call('Explosion', 'Explode'))
                              .with('Explosion', { _radius: radius, _explosionFeedback: 'Effect/Blast' }),
  // Puts a person, made with `riding` or `seated`, into one of its seats.
  seating(seat, person):: self + { overrides+: { [seat]+: { children+: [person] } } },
  // For vehicles.
  whenCrashed(steps):: self.on('Mission.Uncontroled', '_onCollisionAction', steps),
};

local flightNode(points, i, origin) =
  local at(j) = waypoint(points[std.clamp(j, 0, std.length(points) - 1)]);
  local node = at(i);
  s.object('Node%d' % (i + 1), {
    position: offset(node.Point, origin),
    // Nose down while it makes way.
    rotation: [if 'WaitTime' in node || i == std.length(points) - 1 then 0 else 8, actor.yaw(at(i - 1).Point, at(i + 1).Point), 0],
  }, [s.c('Mission.PathNode', {
    _path: '..',
    _speedMultiplier: std.get(node, 'SpeedMultiplier', 1),
    _waitTime: std.get(node, 'WaitTime', 0),
    _onArrive: std.get(node, '_OnArrive', {}),
    _stop: 'until' in node,
    _unstopEvents: list(std.get(node, 'until', [])),
  })]);

{
  local stage = self,

  // `model` is a template under Props/.
  prop(name, model, position, facing=0):: actor.new(name, position, facing) + verbs + { template: 'Props/' + model, layer: layers.props },
  barrel(name, position, radius=6, hits=1):: self.prop(name, 'Barrel', position).explosive(radius, hits),
  gasTank(name, position, facing=0, radius=10, hits=2):: self.prop(name, 'GasTank', position, facing).explosive(radius, hits),
  // Steps that set off an explosive prop without a shot.
  detonate:: detonation,

  // Gives any actor a flight through the points, which may be `people.stop`s; one with `{ until:: event }` holds it.
  // Its nodes are its children, so it must not be turned.
  flying(flier, points, speed, on=script.start)::
    local origin = waypoint(points[0]).Point;
    (flier { position: origin, rotation: [0, 0, 0] }).with('RigidBody', { useGravity: false, stepHeight: 0 }).with('Mission.FlyPath', {
      _triggerEvents: list(on),
      _moveSpeed: speed,
      _killedMoveSpeed: speed,
      controlPoints: ['./Node%d' % i for i in std.range(1, std.length(points))],
    }).add([flightNode(points, i, origin) for i in std.range(0, std.length(points) - 1)]),

  // Shot down, it spins out of the sky on fire, and its crash kills those aboard.
  helicopter(name, points, speed=9, hits=3, on=script.start)::
    self.flying(self.prop(name, 'Helicopter', [0, 0, 0]), points, speed, on)
    .with('RigidBody', { mass: 1500, drag: 0.15, angularDrag: 0.4 })
    .with('helicopter')
    .with('AudioSource', { clip: 'Audio/Rotor', loop: true, playOnWake: true, spatial: true })
    .with('SpeedPitch', { pitchAdjustSpeed: 2, _pitchOffset: 0.92, _translationSensivity: 0.015 })
    .with('PhysicsActions')
    .with('Mission.Uncontroled', {
      _forces: [
        force({ Force: [0, 6.8, 0], Global: true, Duration: 2.5, FeedbackFx: 'Effect/Fire' }),
        force({ Torque: [0.12, 2.2, 0.3], Duration: 2 }),
      ],
      onCollisionFx: 'Effect/Blast',
    })
    .add(blast(9))
    // Over water there is nothing to crash into.
    .shootable(hits).whenDestroyed([self.shootDown(), script.after(7, detonation('./Blast'))])
    .whenCrashed([detonation('./Blast'), script.switchOff('Animator'), script.switchOff('TurnHelices', 'Rotor'), script.switchOff('AudioSource')]),

  // Drives along a curve from the first point. Wrecked, it swerves and smokes; `mode` is as for `walking`.
  car(name, model, points, speed=7, mode='Once', on=script.start, atEnd=[])::
    self.prop(name, model, waypoint(points[0]).Point, waypoint(points[1]).Point)
    .with('RigidBody', { mass: 1200, stepHeight: 0.25, angularDrag: 1.5, freezeRotation: [true, false, true] })
    .with('Car')
    .with('AudioSource', { clip: 'Audio/EngineCar', loop: true, playOnWake: true, spatial: true, volume: 0.5, minDistance: 20 })
    .with('SpeedPitch', { pitchAdjustSpeed: 3, _pitchOffset: 0.7, _translationSensivity: 0.05 })
    .with('Person.FollowPath', {
      _triggerEvents: list(on),
      _moveSpeed: speed,
      _playMode: mode,
      _waypoints: std.map(waypoint, points),
      _onEndPath: script.action(atEnd),
    })
    .with('Mission.Uncontroled', {
      _forces: [
        // Leaving its path stops a car dead, so it is given its speed back.
        { Force: [0, 0, speed], ForceMode: 'VelocityChange', FeedbackFx: 'Effect/Smoke' },
        force({ Force: [3, 0, -2], Torque: [0, 1.2, 0], Duration: 1.2 }),
      ],
      _minSpeedToExplode: 3,
      onCollisionFx: 'Effect/Shatter',
    }),

  // Steps that send a car out of control, or bring a helicopter down: for a driver's `whenKilled`.
  wreck(vehicle=null):: script.call('Uncontroled', 'Enable', target=vehicle),
  shootDown(helicopter=null):: [script.call('PhysicsActions', 'SetKinematic', false, helicopter), self.wreck(helicopter)],

  boat(name, points, speed=5, on=script.start)::
    self.flying(self.prop(name, 'Speedboat', [0, 0, 0]), points, speed, on)
    .with('AudioSource', { clip: 'Audio/EngineBoat', loop: true, playOnWake: true, spatial: true, volume: 0.6 }),

  // A locomotive and its coaches between two points. `riders` maps 'Coach1/Seat3' and the like to people.
  train(name, from, to, speed=10, coaches=2, riders={}, on=script.start, atEnd=[], onHit=[])::
    local names = ['Locomotive'] + ['Coach%d' % i for i in std.range(1, coaches)], length = gazetteer.distance(from, to);
    local car(i) = s.object(names[i], {
      position: [from[axis] - (to[axis] - from[axis]) / length * 14.5 * i for axis in [0, 1, 2]],
      // A train's bodies travel with their right-hand side ahead.
      rotation: [0, actor.yaw(from, to) - 90, 0],
    }, [
      s.c('RigidBody', { mass: 20000, useGravity: false, freezePosition: [false, true, false], freezeRotation: [true, true, true] }),
      s.c('BoxCollider', { center: [6.9, 1.5, 0], size: [0.2, 2, 2.6], touches: layers.mask([layers.walkers]) }),
      s.c('TrainCollisionHandler', { _train: '..' }),
    ], [s.instance(if i == 0 then 'Props/Locomotive' else 'Props/Coach', { name: 'Model', rotation: [0, 90, 0], overrides: {
      [std.split(seat, '/')[1]]: { children: [riders[seat]] }
      for seat in std.objectFields(riders)
      if std.split(seat, '/')[0] == names[i]
    } })]);
    s.object(name, components=[s.c('Person.TrainMovement', {
      _triggerEvents: list(on),
      _moveSpeed: speed,
      _acceleration: 25,
      _bodiesToMove: ['./' + each for each in names],
      _waypoints: [{ Point: from }, { Point: to }],
      _onEndPath: script.action(atEnd),
      _collisionAction: script.action(onHit),
    })], children=[car(i) for i in std.range(0, coaches)]),

  // Flies straight from where it is shown, and bursts on what it meets.
  rocket(name, position, towards):: (actor.new(name, position) { rotation: gazetteer.look(position, towards), layer: layers.sensors })
                                    .with('RigidBody', { useGravity: false })
                                    .with('SphereCollider', { radius: 0.5, isTrigger: true })
                                    .with('Rocket', { _explostion: 'Effect/Blast', _acceleration: 30, _maxSpeed: 35, _lifetime: 12 })
                                    .add(s.instance('Effect/RocketTrail')).hidden(),

  // On the event it swings round by that many degrees with the driver aboard, and then lets its container fall.
  crane(name, position, facing, driver, swing=70, seconds=12, on=script.start, dropped=[])::
    local turning(part, to) = { components: [s.c(part), s.c('RotationTween', { from: [0, 0, 0], to: to, duration: seconds, ease: 'InOutSine', realTime: false } + s.disabled)] };
    (self.prop(name, 'Crane', position, facing) + { overrides: {
       Body: turning('CraneBody', [0, swing, 0]),
       Arm1: turning('Arm1Body', [-4, 0, 0]),
       Arm2: turning('Arm2Body', [3, 0, 0]),
       Hook: { components: [s.c('Hook', { _anchor: 'Anchor' })] },
     } })
    .with('CraneController', { _container: 'Load', _person: driver.name, _dropTime: seconds })
    .with('EventToAction', { _triggerEvent: on, _action: script.action([script.call('CraneController', 'StartCrane'), script.after(seconds, dropped)]) })
    .seating('DriverSeat', driver)
    .add(s.instance('Props/Container', { name: 'Load', position: [0.5, 6.9, 16.1] }, [s.c('RigidBody', { mass: 2000, isKinematic: true })])),

  // Someone who climbs down a wall on a rope. The wall is the way they face.
  abseil(climber, top, foot, facing, speed=1, on=script.start, landed=[])::
    local turned = { children: [if 'rotation' in child && std.startsWith(child.name, 'Node') then child { rotation: [0, facing, 0] } else child for child in super.children] };
    s.object(climber.name + 'Descent', children=[
      stage.flying(climber.acting('abseiler'), [top, { Point: foot, _OnArrive: script.action(landed) }], speed, on)
      .add(s.object('Harness', { position: [0, 1.1, 0.2] })) + turned,
      s.instance('Props/Rope', { position: [top[0], top[1] + 2, top[2]] }, [s.c('AbsseillingRope', { _target: 'Harness' })]),
    ]),

  // A clay-shooting contest. Each round is a list of flights; it is lost when a clay gets to the end of its own.
  skeet(rounds, speed=14)::
    local contest(operation) = script.call('OlympicEventManager', operation, target='Contest');
    local lock(locked) = [script.call('LevelController', each, locked, 'Mission') for each in ['BlockZoom', 'BlockShoot']];
    local clay(round, points) =
      stage.flying(stage.prop('Clay', 'Skeet', [0, 0, 0]), points[:std.length(points) - 1] + [{ Point: points[std.length(points) - 1], _OnArrive: script.action(script.fail()) }], speed, script.signal('throwSkeet'))
      .shootable().with('Hitable', { _destroyFeedback: 'Effect/ClayShards' }).whenDestroyed([script.say('Clay%d' % round), script.hide()]);
    local last = std.length(rounds) - 1;
    s.object('Contest', components=[s.c('OlympicEventManager', {
      timer: 'StartLights',
      _toEnableStations: ['Station%d' % i for i in std.range(0, last)],
    })], children=[
      s.object('StartLights', { active: false }, [s.c('AudioSource'), s.c('OlympicTimer', { sound1: 'Audio/Beep', sound2: 'Audio/Beep', sound3: 'Audio/BeepGo' })]),
      script.when(script.start, script.show('StartLights')),
      script.when(script.signal('StartDelay'), [lock(false), script.say('showSkeet')]),
      [
        [
          s.object('Station%d' % i, { active: false }, [s.c('PlayAudio', { _audioName: 'SkeetThrow' })], [clay(i, flight) for flight in rounds[i]]),
          script.whenNth(std.length(rounds[i]), script.signal('Clay%d' % i), if i == last then script.win() else contest('RoundEnded')),
        ]
        for i in std.range(0, last)
      ],
    ]),
}
