// The words that every scene and template is written in; see docs/content/scenes.md.
// Lists may hold nulls and further lists, so `if` and helper functions can be used in place.
local flat(items) =
  std.flattenArrays([if std.isArray(item) then flat(item) else [item] for item in items if item != null]);

local parts(components, children) = {
  [if components != [] then 'components']+: flat(components),
  [if children != [] then 'children']+: flat(children),
};

{
  flat:: flat,

  // A component.
  c(type, fields={}):: { '$type': type } + fields,
  disabled:: { '$enabled': false },

  asset(type, fields={}):: { '$type': type } + fields,
  object(name, keys={}, components=[], children=[]):: { name: name } + keys + parts(components, children),
  instance(template, keys={}, components=[], children=[]):: { template: template } + keys + parts(components, children),
  scene(objects):: { objects: flat(objects) },

  // An authored callback.
  call(target, method, argument=null):: { target: target, method: method, [if argument != null then 'argument']: argument },
}
