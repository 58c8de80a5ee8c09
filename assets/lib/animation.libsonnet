// Clips and animator controllers; see docs/content/animation.md.
local parameters(kind, names) = [{ name: name, kind: kind } for name in names];
local condition(parameter, test, value=0) = { parameter: parameter, test: test, value: value };
local track(target, channel, keys, ease) = { target: target, channel: channel, keys: keys, ease: ease };

{
  clip(name, tracks, wrap='Once', events=[], length=0)::
    { '$type': 'AnimationClip', name: name, wrap: wrap, length: length, tracks: tracks, events: events },
  event(time, name, argument=null):: { time: time, name: name, [if argument != null then 'argument']: argument },

  position(target, keys, ease='Linear'):: track(target, 'Position', keys, ease),
  rotation(target, keys, ease='Linear'):: track(target, 'Euler', keys, ease),
  scale(target, keys, ease='Linear'):: track(target, 'Scale', keys, ease),
  field(target, component, field, keys, ease='Linear')::
    track(target, 'Field', keys, ease) { component: component, field: field },
  active(target, keys):: track(target, 'Active', [[key[0], if key[1] then 1 else 0] for key in keys], 'Step'),

  controller(name, states, parameters=[], anyState=[])::
    { '$type': 'AnimatorController', name: name, parameters: parameters, states: states, anyState: anyState },

  floats(names):: parameters('Float', names),
  ints(names):: parameters('Int', names),
  bools(names):: parameters('Bool', names),
  triggers(names):: parameters('Trigger', names),

  state(name, clip, transitions=[])::
    { name: name, motions: if clip == null then [] else [{ clip: clip }], transitions: transitions },
  blend(name, parameter, entries, transitions=[]):: {
    name: name,
    blendParameter: parameter,
    motions: [{ at: e[0], clip: e[1], speed: if std.length(e) > 2 then e[2] else 1 } for e in entries],
    transitions: transitions,
  },
  to(state, when=[], after=0, fade=0.2, offset=0):: { to: state, when: when, after: after, fade: fade, offset: offset },

  is(parameter):: condition(parameter, 'Differs'),
  not(parameter):: condition(parameter, 'Equals'),
  equals(parameter, value):: condition(parameter, 'Equals', value),
  differs(parameter, value):: condition(parameter, 'Differs', value),
  greater(parameter, value):: condition(parameter, 'Greater', value),
  less(parameter, value):: condition(parameter, 'Less', value),
}
