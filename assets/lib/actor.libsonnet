// What people and props have in common: an object whose components can be changed after the fact.
local gazetteer = import 'cities/gazetteer.libsonnet';
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';

{
  // Degrees about the vertical, from a number or from a point to face.
  yaw(position, facing):: if std.isArray(facing) then gazetteer.look(position, [facing[0], 0, facing[2] + 1e-6])[1] else facing,

  new(name, position, facing=0):: {
    name: name,
    position: position,
    rotation: [0, $.yaw(position, facing), 0],
    children: [],
    // Fields by component type, and the types in the order they were first given.
    parts:: {},
    order:: [],
    components: [s.c(type, self.parts[type]) for type in self.order],

    // Adds a component, or changes fields of the one it has.
    with(type, fields={}):: self + {
      parts+: { [type]+: fields },
      order: if std.member(super.order, type) then super.order else super.order + [type],
    },
    withComponent(component)::
      self.with(component['$type'], { [key]: component[key] for key in std.objectFields(component) if key != '$type' }),
    // Adds steps to an action field of a component.
    on(type, field, steps):: self.with(type, { [field]+: { Actions+: script.list(steps) } }),
    add(children):: self + { children+: script.list(children) },
    // Until a step shows it.
    hidden():: self + { active: false },
  },
}
