// A photograph of everyone, and a silhouette for while they are unknown.
local looks = import 'people/looks.libsonnet';

local portrait(id, name, tint, backdrop, exposure) = {
  baker: 'photograph',
  stage: 1,
  output: 'People/Portraits/' + name,
  size: [240, 300],
  cells: [{
    subjects: [{
      model: 'People/Models/' + id,
      clip: 'People/Motions#IdleSlight',
      tint: tint,
      carries: [{ model: 'People/Hair/%s-%s' % [id, style], on: 'HeadSlot', tint: tint } for style in looks[id].hair.variants[:1]],
    }],
    from: [-0.4, 1.44, 1.5],
    target: [0.03, 1.42, 0],
    fieldOfView: 17.5,
    backdrop: backdrop,
    exposure: exposure,
  }],
};

[portrait(id, id, '#ffffff', ['#b8b4a8', '#5c6068'], 1) for id in std.objectFields(looks)]
+ [portrait(id, id + 'Unknown', '#000000', ['#5c6674', '#262c36'], 0.5) for id in std.objectFields(looks)]
