// The templates that a person's `_prefabNames` and `_attachments` name.
local layers = import 'layers.libsonnet';
local gear = import 'people/gear.libsonnet';
local models = import 'people/models.libsonnet';

{ [models.path(id) + '.template']: models.template(id) { layer: layers.people } for id in models.ids }
+ { [gear.path(name) + '.template']: gear.template(name) for name in std.objectFields(gear.items) }
