// Generated missions: scenes that a seed fills. The player's position, the people on the spots, the accessory, the
// photo and the briefing's picks are drawn when the mission starts, so one scene serves every win of a repeatable
// level. See docs/content/missions.md.
local g = import 'cities/gazetteer.libsonnet';
local scenery = import 'cities/scenery.libsonnet';
local layers = import 'layers.libsonnet';
local mission = import 'mission.libsonnet';
local range = import 'missions/range.libsonnet';
local people = import 'people.libsonnet';
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';
local stage = import 'stage.libsonnet';

local city = import 'cities/avelin.libsonnet';
local folder = 'Missions/Generated/';
local HeadHeight = 1.6;

// Everybody here is seen from every vantage below.
local vantages = ['hotelRoof', 'bankRoof'];
local focus = city.places.square.centre;
local targetPlaces = ['square'];
local crowdPlaces = ['market', 'cafe'];

local spotsOf(places) = std.flattenArrays([city.places[place].spots for place in places]);
local facing(position) = [0, g.look(position, city.vantages.hotelRoof.eye)[1], 0];

local crowdSpots = std.mapWithIndex(function(i, spot) s.object('Stand%d' % i, { position: spot, rotation: facing(spot) }, [
  s.c('RandomMission.PersonSpot'),
]), spotsOf(crowdPlaces));

local playerSpot(name) =
  local eye = city.vantages[name].eye, look = g.look(eye, focus);
  s.object(name, { position: [eye[0], eye[1] - HeadHeight, eye[2]], rotation: [0, look[1], 0] }, [s.c('RandomMission.PlayerSpot', {
    _lookVerticalAngle: look[0],
    _visiblePersons: ['Crowd/' + spot.name for spot in crowdSpots],
    _peopleSpawnCenter: [focus[i] - eye[i] + (if i == 1 then HeadHeight else 0) for i in [0, 1, 2]],
    _peopleSpawnRadius: 5,
  })]);

local manager(name, type, fields, spots) = s.object(name, components=[s.c(type, {
  _autoPlaceSpots: false,
  _spots: ['./' + spot.name for spot in spots],
} + fields)], children=spots);

local templates(names) = [folder + name for name in names];

// The photo rig: one camera to place, one with effects and one without. The photo lands on the hand-held card.
local photoRig(fields={}) = s.object('PhotoRig', components=[s.c('RandomMission.PhotoShooter', {
  _photoCam: 'Lens',
  _photoCamAndroid: 'Lens/Fx',
  _photoCamNoFx: 'Lens/Plain',
  _distance: 3.2,
  _height: 1.45,
  _yaw: 35,
  _pitch: 6,
  _textureSize: [256, 320],
  _output: 'PhotoHand/Card',
  _poseList: ['Idle1', 'Idle2', 'Idle3'],
} + fields)], children=[
  s.object('Lens', components=[s.c('Camera', { fieldOfView: 28, nearClip: 0.2, farClip: 120, cullingMask: layers.world }) + s.disabled], children=[
    s.object('Fx', components=[s.c('Camera', { fieldOfView: 28, nearClip: 0.2, farClip: 120, cullingMask: layers.world }) + s.disabled]),
    s.object('Plain', components=[s.c('Camera', { fieldOfView: 28, nearClip: 0.2, farClip: 120, cullingMask: layers.world }) + s.disabled]),
  ]),
]);

// Raised before sniping and while paused, in the player's left hand.
local photoHand = s.object('PhotoHand', { active: false, layer: layers.weapon, position: [-0.09, -0.07, 0.32] }, [
  s.c('Animator', { controller: folder + 'PhotoHand', unscaledTime: true }),
], [
  s.object('Card', { position: [0, -0.3, 0], rotation: [0, 180, 8], scale: [0.1, 0.125, 1] }, [s.c('MeshRenderer', {
    mesh: 'Shapes/Quad',
    material: s.asset('Material', { shader: 'Shaders/Unlit', values: { _Color: '#ffffff' } }),
  })]),
]);

local kinds = {
  // The photo is the only way to tell the target, and the mission says so as it starts.
  Wanted: { briefing: 'RandomMission.WantedBriefing', targets: [1], photo: true, tutorial: 'TutorialWanted' },
  Rescue: { briefing: 'RandomMission.AndroidRescue', targets: [2, 3], vip: true, deadline: [40, 55] },
  PrisonBreak: {
    briefing: 'RandomMission.PrisonBreakBriefing',
    targets: [4],
    rules: [script.killGoal([2, 4], 12, 10, 'TargetsLeftHud')],
    counter: 'Goal',
    photo: true,
  },
  // At the shooting ground, with pop-up targets in place of people.
  ShootingRange: {
    briefing: 'RandomMission.ShootingRangeBriefing',
    range: true,
    rules: [script.killGoal([10, 14], 5, 25, 'TargetsLeftHud')],
    counter: 'Goal',
    gusts: true,
  },
  HeadShooter: {
    briefing: 'RandomMission.HeadShooterBriefing',
    targets: [3],
    rules: [script.headShotGoal(2, 15, 10, 'HeadshotsLeftHud')],
    counter: 'Goal',
    photo: true,
  },
  BomberMen: { briefing: 'RandomMission.BomberMenBriefing', waves: [2, 4], arrivals: ['Bomber'] },
  MultiKill: { briefing: 'RandomMission.MultiKillBriefing', waves: [1, 4], arrivals: ['Runner'] },
  BarrelShoot: { briefing: 'RandomMission.BarrelShootBriefing', targets: [2], barrels: true, seconds: 40 },
};

// Where the waves come in: on the square, which every vantage sees. From the streets beyond it one roof or the other
// has no line, and a target who waits there unseen would leave the mission neither won nor lost.
local entrances = [city.places.square.spots[i] for i in [3, 4, 5]];

local rules(kind) = std.get(kind, 'rules', []) + (
  // The captors lose patience at a moment that no seed foretells.
  if 'deadline' in kind then [
    s.object('Deadline', components=[s.c('RandomTimedEventThrower', { _timedEvents: [{
      _timeRange: script.range(kind.deadline),
      _perTargetExtraTime: 4,
      _triggerEvent: script.underway,
      _eventToThrow: script.signal('Deadline'),
      _cancelEvents: script.ended,
      _showTimer: true,
      _remainingTimeToShow: 15,
      _timerCaption: 'GeneratedDeadlineHud',
    }] })]),
    script.when(script.signal('Deadline'), script.fail('GeneratedHostageLost')),
  ] else []
) + (
  if std.get(kind, 'gusts', false) then [s.object('Gusts', components=[s.c('VariableWindController', {
    _minWind: -2.5,
    _maxWind: 2.5,
    _varianceTime: 0.08,
    _curve: { keys: [[0, 0.5], [1, 0.9], [2, 0.2], [3, 0.5]], wrap: 'Loop' },
  })])] else []
) + (
  if 'waves' in kind then [script.waves(kind.waves, [
    people.target(name, ['Punk', 'Biker', 'Mercenary']).oblivious()
    for name in kind.arrivals
  ], entrances, every=4, seeded=true)] else []
) + (
  if 'seconds' in kind then [
    s.object('Fuse', components=[s.c('TimedEventThrower', {
      _timedEvents: [{ _time: kind.seconds, _triggerEvent: script.underway, _eventToThrow: script.signal('FuseOut'), _cancelEvents: script.ended }],
    })]),
    script.when(script.signal('FuseOut'), script.fail('GeneratedTimeUp')),
  ] else []
);

local briefingFields(kind) =
  if 'counter' in kind then { _targetCounter: kind.counter }
  else if 'waves' in kind then { _timedSpawner: 'Waves' }
  else if 'seconds' in kind then { _timer: 'Fuse' }
  else {};

local cast(kind) = if std.get(kind, 'range', false) then [scenery.base(range.ground, 0), range.cast, rules(kind)] else [
  manager('PlayerSpots', 'RandomMission.PlayerSpotManager', { _headHeight: HeadHeight, _directionThreshold: 0.9 }, [playerSpot(name) for name in vantages]),
  manager('Crowd', 'RandomMission.PersonSpotManager', {
    _chooseCounts: [3, 4, 5],
    _personList: templates(['Bystander1', 'Bystander2', 'Bystander3', 'Bystander4']),
  }, crowdSpots),
  if 'targets' in kind then manager('TargetSpots', 'RandomMission.TargetSpotManager', {
    _chooseCounts: kind.targets,
    _personList: templates(['Target1', 'Target2', 'Target3']),
  }, std.mapWithIndex(function(i, spot) s.object('Mark%d' % i, { position: spot, rotation: facing(spot) }, [
    s.c('RandomMission.TargetSpot', { _inPlayerSight: true }),
  ]), spotsOf(targetPlaces))),
  if std.get(kind, 'vip', false) then manager('VipSpots', 'RandomMission.GenericSpotManager', {
    _gameobjectList: templates(['Hostage']),
    _applyRandomAttach: true,
  }, [s.object('Seat%d' % i, { position: [focus[0] + 3 * i - 3, 0, focus[2] + 1], rotation: facing(focus) }, [
    s.c('RandomMission.PersonSpot', { _inPlayerSight: true }),
  ]) for i in [0, 1, 2]]),
  // The controller has no place for props: these place themselves as they wake, after it.
  if std.get(kind, 'barrels', false) then manager('Barrels', 'RandomMission.HitableSpotManager', {
    _autoPlaceSpots: true,
    _chooseCounts: [1],
    _hitableList: templates(['Barrel']),
  }, [s.object('Drum%d' % i, { position: [city.places.square.spots[i][0] + 1.5, 0, city.places.square.spots[i][2] - 1] }, [
    s.c('RandomMission.PersonSpot', { _inPlayerSight: true }),
  ]) for i in [0, 3, 4]]),
  if std.get(kind, 'photo', false) || std.get(kind, 'barrels', false) then photoRig({ _hitablePhoto: std.get(kind, 'barrels', false) }),
  rules(kind),
  // The square that the targets stand in, for whatever keeps people within it.
  people.area('SquareArea', focus, [30, 30]),
];

local define(code, kindName, texts) =
  local kind = kinds[kindName], photo = std.get(kind, 'photo', false) || std.get(kind, 'barrels', false);
  local atRange = std.get(kind, 'range', false);
  local eye = city.vantages[vantages[0]].eye;
  mission.define(code, {
    city: if atRange then range.ground else city,
    vantage: if atRange then range.vantage else { eye: eye, rotation: g.look(eye, focus) },
    type: 'RandomMission.RandomLevelController',
    drop: true,
    // The range's waves never run out by themselves: its counter ends the mission.
    controller: if atRange then { _useWindChance: 0.5, _minWindValue: 2, _maxWindValue: 2, _winOnTargetCountZero: false, _hideWeaponDuringMenus: true, _disablePowerups: true } else {
      _useWindChance: 0.5,
      _minWindValue: 3,
      _maxWindValue: 3,
      _playerSpotManager: 'PlayerSpots',
      _personSpotManager: 'Crowd',
      [if 'targets' in kind then '_targetSpotManager']: 'TargetSpots',
      [if std.get(kind, 'vip', false) then '_vipSpotManager']: 'VipSpots',
      [if photo then '_photoShooter']: 'PhotoRig',
      [if photo then '_photoHand']: 'PhotoHand',
      [if 'waves' in kind then '_timedSpawner']: 'Waves',
      _skipData: 'Items/Skip',
      _maxTargetPaths: 2,
      _hideWeaponDuringMenus: true,
      _addInnocents: { Min: 2, Max: 3 },
      _innocentPrefab: folder + 'Innocent',
    },
    with: if atRange then [s.c(kind.briefing, briefingFields(kind))] else [
      s.c(kind.briefing, briefingFields(kind)),
      if 'tutorial' in kind then s.c(kind.tutorial, { _tutorialPhotoDelay: 1, _tutorialPhotoDuration: 4, _tutorialDuration: 4 }),
      s.c('RandomMission.RandomAttachment', { _targetAttachments: [
        { AttachmentPrefab: 'People/Gear/' + hat, AttachmentLocation: 'Head', Colors: [{ Color: colour } for colour in ['#b8322a', '#2a5bb8', '#e0c23a']] }
        for hat in ['Cap', 'Beanie']
      ] }),
    ],
    eyeChildren: if photo then [photoHand] else [],
    cast: cast(kind),
    texts: texts,
  });

{
  folder:: folder,
  define:: define,

  // What the spots and spawners draw from.
  templates:: {
    Target1: people.target('Target', ['BlackSuit', 'Punk']).oblivious(),
    Target2: people.target('Target', ['Biker', 'Mercenary']).oblivious(),
    Target3: people.target('Target', ['Robber', 'PurpleSuit']).oblivious(),
    Hostage: people.person('Hostage', ['Tourist', 'NavySuit', 'YellowCoat']).protected(),
    Innocent: people.person('Innocent', people.civilians).protected(),
    Bystander1: people.person('Bystander', ['RedHoodie', 'BlueCap', 'OldMan']).protected(),
    Bystander2: people.person('Bystander', ['PlaidShirt', 'SunHat', 'OldLady']).protected(),
    Bystander3: people.person('Bystander', ['YellowTee', 'DenimJacket', 'PinkJogger']).protected(),
    Bystander4: people.person('Bystander', ['BrownJacket', 'OrangeTee', 'GreenTracksuit']).protected(),
    Barrel: stage.barrel('Barrel', [0, 0, 0]),
  },
}
