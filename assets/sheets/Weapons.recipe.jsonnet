local sheet = (import 'sheet.libsonnet').sheet;
local models = import 'weapons/models.libsonnet';
local parts = import 'weapons/parts.libsonnet';
local recipes = import 'weapons/recipes.libsonnet';

local dark = { backdrop: ['#3a4658', '#1a2230'] };
local sniping(id) = models.kind(id) == 'sniper';

(import 'content/Weapons/Models.recipe.jsonnet') + (import 'content/Weapons/Parts.recipe.jsonnet') + [
  sheet(
    'SniperRifles', [640, 200], 3, [recipes.profile(id) + dark for id in models.ids if sniping(id)] + [
      recipes.profile(id, 3, 'Silencer') + dark
      for id in ['Thrush', 'Mastodon']
    ]
  ),
  sheet('OtherWeapons', [480, 240], 4, [recipes.profile(id) + dark for id in models.ids if !sniping(id)]),
  sheet('Parts', [190, 130], 10, [
    dark { subjects: [{ model: 'Weapons/Parts/%sModel' % name }], from: [2, 0.7, 1], fill: 0.85 }
    for name in std.objectFields(parts)
  ]),
]
