// A mission's script: events, the steps that answer them, and the rules and timers between the two.
// See docs/content/missions-scripting.md.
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

  // What a component's `_on...` field takes: one step, or a list of steps and lists.
  action(steps):: { Actions: list(steps) },
  list:: list,
  // A `Utils.Range` from one number or [min, max].
  range(value):: if std.isArray(value) then { Min: value[0], Max: value[1] } else { Min: value, Max: value },
}
