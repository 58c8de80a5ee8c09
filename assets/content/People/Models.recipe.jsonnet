local looks = import 'people/looks.libsonnet';
local recipes = import 'people/recipes.libsonnet';

[recipes.person('People/Models/' + id, looks[id]) for id in std.objectFields(looks)] + [
  recipes.hair('People/Hair/%s-%s' % [id, style], style, looks[id].hair.color)
  for id in std.objectFields(looks)
  for style in looks[id].hair.variants
]
