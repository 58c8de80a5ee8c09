// The people of a mission; see docs/content/scripting.md.
local actor = import 'actor.libsonnet';
local gazetteer = import 'cities/gazetteer.libsonnet';
local layers = import 'layers.libsonnet';
local gear = import 'people/gear.libsonnet';
local models = import 'people/models.libsonnet';
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';

local list = script.list;
local scenery = layers.mask([layers.scenery]);
local sight = layers.mask([layers.scenery, layers.people, layers.victim]);

// A number from 0 to 1 that is always the same for one text.
local chance(text) = std.parseHex(std.substr(std.md5(text), 0, 4)) / 65536;
local pick(items, text) = items[std.floor(chance(text) * std.length(items))];

local bumper = s.object('Collider', { layer: layers.walkers }, [
  s.c('CapsuleCollider', { center: [0, 1.1, 0], radius: 0.28, height: 1.4, friction: 0 }),
]);
local shadow = s.instance('Effect/BlobShadow', { name: 'Blob', layer: layers.people }, [
  s.c('BlobShadow', { _maxDistance: 3, _layerMask: scenery }),
]);

local waypoint(point) = if std.isArray(point) then { Point: point } else point;
local shot(on, delay, target) = { _triggerEvents: list(on), _triggerDelay: delay, _cancelEvents: script.ended, _targets: [target] };

local verbs = {
  local origin = self.position,
  local isTarget = 'PersonTarget' in self.parts,
  local fate(escaped) = script.action(if escaped != null then escaped else if isTarget then script.fail() else []),

  // `controller` is a key of `models.controllers`.
  acting(controller):: self.with('Person.Person', { _controllerName: models.controllers[controller] }),
  // Things from people/gear.libsonnet, each in its own place and held as it should be.
  carrying(things):: std.foldl(function(person, thing)
    local item = gear.items[thing];
    local given = person.with('Person.Person', { _attachments+: { [item.slot]: gear.path(thing) } });
    if 'controller' in item then given.acting(item.controller) else given, list(things), self),
  // Body hits do this share of their damage, and draw no blood.
  armoured(share=0.34):: self.with('Person.Person', { _bodyShotDamageMultiplier: share }),
  // Held in place as a child of a seat, a vehicle or a rope.
  riding(controller='driver'):: self.acting(controller).with('Person.Person', { isKinematic: true, _idleChangeMinTime: 0 })
                                .with('RigidBody', { isKinematic: true, useGravity: false }) + {
    children: [bumper { components: [bumper.components[0] + s.disabled] }],
  },
  seated():: self.riding('seated'),

  whenKilled(steps):: self.on('Person.Person', '_OnKilled', steps),
  whenWounded(steps):: self.on('Person.Person', '_OnDamageTaken', steps),
  // Their death loses the mission.
  protected():: self.whenKilled(script.fail('InnocentKilled')),

  // For targets.
  tough(times):: self.with('PersonTarget', { _healthMultiplier: times }),
  whenWary(steps):: self.on('PersonTarget', '_onEnteredInCaution', steps),
  whenSpotting(steps):: self.on('PersonTarget', '_onEnteredInSpotted', steps),
  alertedBy(events, warning='CautionMissed')::
    self.with('PersonTarget', { _increaseAwareTriggers+: [{ TriggerEvent: event, WarningType: warning } for event in list(events)] }),
  oblivious():: self.with('PersonTarget', { _ignoreAwarenessLevel: true }),
  // Watches the named people, or else all other targets, for one of them lying dead.
  watching(names=[], seen=[]):: self.with('Person.View', { _viewList: list(names), _onSawAssassination: script.action(seen) }),
  // For a player who keeps losing with a weapon good enough, each recent loss slows them and their shots.
  easedOnRetry(factor=0.9, retries=4, secondsLater=1.5):: self.with('DecelerateOnRetry', {
    _factor: factor,
    _maxRetries: retries,
    _additiveTimeToKillPlayer: secondsLater,
  }),
  // Out of the player's sight for that long, once every event of `once` has come, they are gone. A body is not.
  lostAfter(seconds, steps=script.fail(), once=[]):: self.with('Person.Visibility', {
    _visibilityRayMask: sight,
    _lostSightTime: seconds,
    _requiredEvents: list(once),
    _onLostSight: script.action(steps),
  }).whenKilled(script.switchOff('Visibility')),

  // Along a curve from where they stand. `mode` is 'Once', 'Loop' (end where you began) or 'PingPong'.
  walking(points, speed=1.3, mode='Once', on=script.start, atEnd=[]):: self.with('Person.FollowPath', {
    _triggerEvents: list(on),
    _moveSpeed: speed,
    _playMode: mode,
    // A straight way gets a middle point, since only a sampled curve can be stopped and taken up again.
    local ahead = std.map(waypoint, points),
    local middle = [(origin[i] + ahead[0].Point[i]) / 2 for i in [0, 1, 2]],
    _waypoints: [{ Point: origin }] + (if std.length(points) == 1 then [{ Point: middle }] else []) + ahead,
    _uniformPath: speed <= 2.2,
    _onEndPath: script.action(atEnd),
  }),
  // Between the waypoints of `people.waypoints`, from the nearest.
  strolling(on=script.start, pauses=0.3):: self.with('Person.WanderWaypoint', {
    _triggerEvents: list(on),
    _walkSpeed: script.range([1, 1.6]),
    _waitChance: pauses,
    _maxWaypointDistance: 60,
  }),
  // At random inside the named `people.area`.
  milling(area, on=script.start):: self.with('Person.Wander', { _triggerEvents: list(on), _moveSpace: area, _moveSpeed: 1.1 }),
  // To the nearest of `people.exits`, or to the named one. A target who gets there loses the mission.
  fleeing(on=script.noise, after=0.2 + 0.6 * chance(self.name), speed=[3.5, 5], to=null, escaped=null):: self.with('Person.FleeAuto', {
    _triggerEvents: list(on),
    _waitTime: after,
    _runSpeed: script.range(speed),
    _fixedRunawayPoint: to,
    _OnEscaped: fate(escaped),
  }),
  // In straight lines, where there is no navigation mesh.
  bolting(on=script.noise, speed=4, escaped=null)::
    self.with('Person.Flee', { _triggerEvents: list(on), _runSpeed: speed, _OnEscaped: fate(escaped) }),
  seeking(object, on=script.start, speed=[3, 4], arrived=[], vanish=false):: self.with('Person.SeekTarget', {
    _triggerEvents: list(on),
    _targetForSeeking: object,
    _runSpeed: script.range(speed),
    _OnArrived: script.action(arrived),
    _deactivateOnArrival: vanish,
  }),

  // These need a gun. `aim` is the time from seeing the sniper to the fatal shot.
  shootingBack(on=script.noise, after=1.5, aim=2.5):: self.with('Person.Killer', {
    _killActions+: [shot(on, after, { _shotType: 'ShootPlayer' })],
    _killPlayerDelay: aim,
    _lookSpeed: 5,
    _visibilityMask: sight,
  }),
  // Shoots the victim that long after the event, which loses the mission.
  assassinating(victim, after, on=script.start):: self.with('Person.Killer', {
    _killActions+: [shot(on, after, { _targetPerson: victim, _shotType: 'HeadShot', _highlightKiller: true })],
  }),
  firingWildly(on=script.start, after=0, seconds=2)::
    self.with('Person.Killer', { _killActions+: [shot(on, after, { _maxDistance: 10 }) { _shotDuration: seconds, _once: false }] }),
};

{
  local people = self,

  // Those whom nobody would take for a villain.
  civilians:: ['RedHoodie', 'Tourist', 'GreenTracksuit', 'BlueCap', 'PlaidShirt', 'OldMan', 'YellowTee', 'BlueShirt', 'BrownJacket']
              + ['NavySuit', 'YellowCoat', 'SunHat', 'PinkJogger', 'DenimJacket', 'OldLady', 'OrangeTee'],

  // `look` is an id of people/looks.libsonnet, or a list to draw from. `facing` is degrees or a point.
  person(name, look, position=[0, 0, 0], facing=0)::
    local looks = list(look);
    (actor.new(name, position, facing) + verbs + { tag: 'Person', layer: layers.people })
    .with('RigidBody', { mass: 70, stepHeight: 0.35, freezeRotation: [true, true, true] })
    .with('Person.Person', {
      _prefabNames: std.map(models.path, looks),
      _controllerName: models.controllers[if std.member(models.women, looks[0]) then 'woman' else 'man'],
      _enabledIdles: ['Idle1', 'Idle2', 'Idle3', 'Idle4'],
      _idleChangeMinTime: 5,
      _idleChangeMaxTime: 12,
      _idlePlay: false,
      _hitReactionTime: 0.7,
      _headShotDamageMultiplier: 4,
      _deadFriction: 70 * 5,
      _attachmentLeaveSpeed: 1.5,
      _groundMask: scenery,
    })
    .add([bumper, shadow]),

  // One to eliminate. Left at this, they hear near misses and do nothing about it.
  target(name, look, position=[0, 0, 0], facing=0):: self.person(name, look, position, facing).with('PersonTarget').with('Person.Hearing'),
  // A target who runs at a loud shot, or on spotting the sniper.
  fugitive(name, look, position=[0, 0, 0], facing=0)::
    self.target(name, look, position, facing).fleeing(after=1.2).whenSpotting(script.call('FleeAuto', 'Enable')),
  // An armed target who shoots back after a loud shot, or once he has spotted the sniper.
  guard(name, look, position=[0, 0, 0], facing=0, gun='Rifle', aim=2.5)::
    self.target(name, look, position, facing).carrying(gun).watching().shootingBack(aim=aim)
    .whenSpotting(script.call('Killer', 'DoKillAction')).easedOnRetry(),
  bystander(name, look, position=[0, 0, 0], facing=0):: self.person(name, look, position, facing).fleeing().protected(),

  // A point of `walking` at which to wait, act or change pace.
  stop(point, seconds=0, steps=[], pace=1):: { Point: point, WaitTime: seconds, SpeedMultiplier: pace, _OnArrive: script.action(steps) },

  // Bystanders on the given spots: alone, on the telephone, with something in hand, or talking in pairs.
  crowd(name, spots, looks=self.civilians):: s.object(name, children=[
    local id = '%s%d' % [name, i + 1], spot = spots[i], habit = chance(id + 'habit');
    local first = std.floor(chance(name) * std.length(looks));
    local one(suffix, offset, position, facing) =
      people.bystander(id + suffix, looks[(first + 2 * i + offset) % std.length(looks)], position, facing);
    local beside = [spot[0] + 0.9, spot[1], spot[2] + 0.7], alone = one('', 0, spot, 360 * chance(id));
    if habit < 0.4 then [one('', 0, spot, beside).acting('talker'), one('Friend', 1, beside, spot).acting('listener')]
    else if habit < 0.75 then alone.carrying(pick(['Phone', 'Cup', 'Handbag', 'Backpack'], id + 'thing'))
    else alone
    for i in std.range(0, std.length(spots) - 1)
  ]),

  // A line of linked waypoints; a walk that ends where it began is a ring.
  waypoints(name, points, radius=0.7)::
    local ring = points[0] == points[std.length(points) - 1], count = std.length(points) - (if ring then 1 else 0);
    s.object(name, children=[
      s.object('Stop%d' % i, { position: points[i] }, [s.c('LinkedWaypoint', {
        _radius: radius,
        _canGoTo: ['../Stop%d' % ((j + count) % count) for j in [i - 1, i + 1] if ring || (j >= 0 && j < count)],
      })])
      for i in std.range(0, count - 1)
    ]),
  // Added to a group, this takes it out of the mission after that many losses with a weapon good enough.
  goneOnRetry(retries):: { components+: [s.c('HideOnRetry', { _retriesToHide: retries })] },
  // Bystanders who stroll along one of a city's walks.
  passersBy(name, walk, count, looks=self.civilians):: s.object(name, children=[self.waypoints('Walk', walk)] + [
    local id = '%s%d' % [name, i + 1], along = (i + chance(id)) / count * (std.length(walk) - 1), leg = std.floor(along);
    local position = [walk[leg][axis] + (walk[leg + 1][axis] - walk[leg][axis]) * (along - leg) for axis in [0, 1, 2]];
    people.bystander(id, pick(looks, id + 'look'), position, walk[leg + 1]).strolling()
    for i in std.range(0, count - 1)
  ]),
  area(name, centre, size):: s.object(name, { position: centre }, [s.c('Volume', { _bounds: { center: [0, 0, 0], size: [size[0], 6, size[1]] } })]),
  // Bystanders who mill about the area around the given positions, as many of `positions` as the graphics quality
  // allows among those ahead of the player.
  extras(name, positions, looks=self.civilians, reach=400)::
    local ids = ['%s%d' % [name, i + 1] for i in std.range(0, std.length(positions) - 1)];
    local low(axis) = std.foldl(function(m, p) std.min(m, p[axis]), positions, positions[0][axis]);
    local high(axis) = std.foldl(function(m, p) std.max(m, p[axis]), positions, positions[0][axis]);
    local centre = [(low(0) + high(0)) / 2, positions[0][1], (low(2) + high(2)) / 2];
    local size = [std.max(4, high(0) - low(0) + 2), std.max(4, high(2) - low(2) + 2)];
    s.object(name, components=[s.c('ExtraCharactersPlacer', {
      _extras: ['./' + id for id in ids],
      _numExtras: std.length(positions),
      _maxDistance: reach,
    })], children=[people.area(name + 'Area', centre, size)] + [
      people.bystander(ids[i], pick(looks, ids[i] + 'look'), positions[i], 360 * chance(ids[i])).milling(name + 'Area').hidden()
      for i in std.range(0, std.length(positions) - 1)
    ]),

  // A chain of points to flee along, which can be named as `name + '/Point1'`.
  escapeRoute(name, points, radius=1.5):: s.object(name, children=[
    s.object('Point%d' % i, { position: points[i - 1] }, [s.c('RunawayPoint', {
      _radius: radius,
      _previous: if i > 1 then '../Point%d' % (i - 1),
      _next: if i < std.length(points) then '../Point%d' % (i + 1),
    })])
    for i in std.range(1, std.length(points))
  ]),
  // Street corners some way from the scene of the shooting, where those who flee vanish; and their screams.
  exits(city, centre, from=45, to=95):: s.object('Exits', { position: [0, 0, 0] }, [
    s.c('AudioSource', { clip: 'Audio/CrowdPanic', volume: 0.55 }),
    s.c('PeopleShouting'),
  ], [
    s.object('Exit', { position: corner }, [s.c('RunawayPoint', { _radius: 1 })])
    for block in std.objectFields(city.blocks)
    for corner in gazetteer.walkRound(city.blocks[block])[0:8:2]
    if gazetteer.distance(corner, centre) > from && gazetteer.distance(corner, centre) < to
  ]),
}
