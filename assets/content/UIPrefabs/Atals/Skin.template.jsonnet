// Every sprite of the skin, for the canvas screens that set pictures by name.
local s = import 'scene.libsonnet';

s.object('Skin', components=[
  s.c('AtlasMap', { mAtalsName: 'Skin', spriteList: std.objectFields(import 'art/interface/sprites.libsonnet') }),
])
