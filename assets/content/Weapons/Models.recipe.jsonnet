local models = import 'weapons/models.libsonnet';
local recipes = import 'weapons/recipes.libsonnet';

[recipes.model(id) for id in models.ids] + [
  { baker: 'photograph', stage: 1, output: models.assets(id).thumbnail, size: [512, 256], cells: [recipes.profile(id)] }
  for id in models.ids
]
