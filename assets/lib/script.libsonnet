// A mission's script: events, the steps that answer them, and the rules and timers between the two.
// See docs/content/scripting.md.
local s = import 'scene.libsonnet';

local list(items) = s.flat([items]);
local event(type, parameters=[], sender=null) = { eventType: type, parameters: parameters, sender: sender };
local step(type, target, fields={}) = { Type: type, Target: target } + fields;

local parameter(value) =
  if value == null then {}
  else if std.isObject(value) then value
  else {
    param: std.toString(value),
    _paramType: if std.isBoolean(value) then 'Bool' else if std.isNumber(value) then 'Float' else 'String',
  };

{
  // Events, which are also the patterns that wait for them.
  event:: event,
  start:: event('MissionStart'),
  fired:: event('Fired'),
  noise:: event('ShotNoise'),
  won:: event('WinMission'),
  failed:: event('FailMission'),
  ended:: [self.won, self.failed],
  signal(name, sender=null):: event('Custom', [name], sender),
  enabled(object='.'):: event('Enable', sender=object),

  // Steps. Without a target they act on the object that performs them.
  throw(event):: step('ThrowEvent', null, { Event: event }),
  say(name):: self.throw(self.signal(name)),
  win(killCam=false):: self.throw(event('WinMission', if killCam then ['Killcam'] else [])),
  fail(reason='TargetLost', sender=null):: self.throw(event('FailMission', [reason], sender)),
  call(component, operation, value=null, target=null)::
    step('CallMethod', target, { componentName: component, messageName: operation } + parameter(value)),
  send(message, text='', target=null):: step('SendMessage', target, { messageName: message, param: text }),
  show(target=null):: step('Activate', target),
  hide(target=null):: step('Deactivate', target),
  switchOn(component, target=null):: step('ActivateComponent', target, { componentName: component }),
  switchOff(component, target=null):: step('DeactivateComponent', target, { componentName: component }),
  animate(name, value=null, target=null):: step('AnimatorParam', target, { messageName: name } + parameter(value)),
  reparent(parent, target=null):: step('Reparent', target, { genericObjectParam: parent }),
  after(seconds, steps):: [step { delay: seconds + std.get(step, 'delay', 0) } for step in list(steps)],

  // Values for `call` and `animate` beside plain truths, numbers and texts.
  int(number):: { _paramType: 'Int', param: std.toString(number) },
  object(reference):: { _paramType: 'GenericObject', genericObjectParam: reference },

  // Rules. Each is an object for a mission's cast.
  local rule(type, steps, fields) = s.object('Rule', components=[s.c(type, { _action: $.action(steps) } + fields)]),
  when(event, steps):: rule('EventToAction', steps, { _triggerEvent: event }),
  whenNth(count, event, steps):: rule('EventCountToAction', steps, { _triggerEvent: event, _count: count }),
  whenAll(events, steps, unless=[]):: rule('MultipleEventToAction', steps, { _triggerEvents: events, _cancelEvents: list(unless) }),
  whenReady(prerequisites, events, steps, unless=[]):: rule('EventsWithPrerequisites', steps, {
    _prerequisiteEvents: list(prerequisites),
    _triggerEvents: list(events),
    _cancelEvents: list(unless),
  }),
  whenRetried(fails, event, steps):: rule('FailBasedEvent', steps, { _triggerEvent: event, _retriesToTrigger: fails }),
  whenWanted(present, event, steps):: rule('EventToActionIfNoWanted', steps, { _triggerEvent: event, _personNeeded: present }),

  // Components for the object whose distance counts; `from` is by default the player.
  local distance(compare) = function(units, steps, from=null)
    s.c('DistanceAction', { _executeWhen: compare, _distance: $.range(units), _target: from, _planar: true, _action: $.action(steps) }),
  nearerThan:: distance('Less'),
  fartherThan:: distance('Greater'),

  // The objective line hides a box that the start itself opens, so what shows in one waits for this instead.
  underway:: self.signal('Underway'),
  announceUnderway:: self.when(self.start, self.throw(self.underway)),

  // A countdown in the HUD's first box; `fields` may hold `_perTargetExtraTime` or `_remainingTimeToShow`.
  timer(seconds, steps, on=self.underway, unless=[], caption='TimeLeftHud', fields={})::
    s.object('Timer', components=[s.c('TimedAction', { _timedActions: [{
      _time: seconds,
      _triggerEvent: on,
      _cancelEvents: $.ended + list(unless),
      _action: $.action(steps),
      _showTimer: caption != null,
      _setLevelTargetTime: caption != null,
      _timerCaption: if caption == null then '' else caption,
    } + fields] })]),
  // An event some time after another, unless the mission is over by then.
  cue(seconds, event, on=self.start):: s.object('Cue', components=[s.c('TimedEventThrower', {
    _timedEvents: [{ _time: seconds, _triggerEvent: on, _eventToThrow: event, _cancelEvents: $.ended }],
  })]),

  // Brings in `count` copies of the given objects at the given spots; the mission is won when all are down.
  // `seeded` is for generated missions, and the only kind that uses more than the first spot.
  waves(count, arrivals, spots, every=3, caption=null, onSpawn=[], on=self.underway, seeded=false, spread=1, fields={})::
    s.object('Waves', components=[s.c(if seeded then 'TimedSpawner' else 'TimedSpawner500', {
      _triggerEvents: [on],
      _spawnTotal: $.range(count),
      _startDelay: $.range(1),
      _spawnInterval: $.range(every),
      _spawnedLimit: 4,
      _destroyedLimit: 6,
      _spawnList: ['./Wings/' + arrival.name for arrival in arrivals],
      _onSpawnAction: $.action(onSpawn),
      _onAllDestroyed: $.action($.win(killCam=true)),
      _showCountOnHUD: caption != null,
      _hudCaptionKey: if caption == null then '' else caption,
    } + fields)], children=[
      s.object('Wings', { active: false }, children=arrivals),
      [s.object('Entrance', { position: spot }, [s.c('TargetGenerator', { _spawnRadius: spread })]) for spot in spots],
    ]),

  // Goals against the clock, for missions without an objective line.
  local goal(type, secondsEach, extra, caption, fields) = s.object('Goal', components=[s.c(type, {
    _secondsPerTarget: secondsEach,
    _extraSeconds: extra,
    _hudCounterKey: caption,
    _hudTimerKey: 'TimeLeftHud',
    _onTimerEnded: $.action($.fail()),
  } + fields)]),
  killGoal(count, secondsEach, extra, caption):: goal('TargetCounter', secondsEach, extra, caption, {
    _targetsToKill: $.range(count),
    _onTargetCounterEnded: $.action($.win(killCam=true)),
  }),
  headShotGoal(count, secondsEach, extra, caption):: goal('HeadShotCounter', secondsEach, extra, caption, {
    _targetHeadshots: $.range(count),
    _onHeadShotCounterEnded: $.action($.win()),
    _onTargetCounterEnded: $.action($.fail()),
  }),

  // What a component's `_on...` field takes: one step, or a list of steps and lists.
  action(steps):: { Actions: list(steps) },
  list:: list,
  // A `Utils.Range` from one number or [min, max].
  range(value):: if std.isArray(value) then { Min: value[0], Max: value[1] } else { Min: value, Max: value },
}
