// Recipes for the weapons' models and pictures.
local catalogue = import 'catalogue.libsonnet';
local finishes = import 'finishes.libsonnet';
local kit = import 'kit.libsonnet';
local models = import 'models.libsonnet';
local sc = import 'sculpt.libsonnet';

{
  sculpted(output, pieces, textureSize):: sc.join(pieces + [{ paint: finishes.weathering }]) {
    baker: 'sculpt',
    output: output,
    textureSize: textureSize,
    shadeReach: 0.025,
  },

  model(id)::
    local weapon = catalogue[id];
    self.sculpted(
      models.assets(id).model, [{ paint: weapon.finish.paint }]
                               + weapon.pieces(kit(weapon.finish)), if weapon.kind == 'pistol' then 512 else 768
    ) {
      nodes: [{ name: name } for name in ['Frame', 'Bolt', 'Magazine'] + weapon.nodes],
      node: 'Frame',
    },

  // The weapon as a subject for the `photograph` baker.
  subject(id, grade=0, muzzle='Muzzle')::
    local weapon = catalogue[id];
    {
      model: models.assets(id).model,
      hide: weapon.hidden,
      carries: [part { on: 'Frame' } for part in [
        { model: models.partModel(id, 'Scope', grade), at: [0, weapon.sight[1], weapon.sight[0]] },
        { model: models.partModel(id, muzzle, grade), at: [0, 0, weapon.muzzle], scale: weapon.bore / 0.011 },
      ] if part.model != null],
    },
  profile(id, grade=0, muzzle='Muzzle'):: {
    subjects: [$.subject(id, grade, muzzle)],
    from: if catalogue[id].kind == 'crossbow' then [3, 1.5, 0.9] else [4, 0.45, 0.7],
    target: [0, 0, 0.15],
    fill: if catalogue[id].kind == 'pistol' then 0.82 else 0.96,
    exposure: 1.2,
  },
}
