// The light that rides with the player's camera, so that people and the weapon read in every weather.
local s = import 'scene.libsonnet';

local lights = {
  '晴天': { color: '#FFF4E0', intensity: 0.14 },
  '雨天': { color: '#E8F0FF', intensity: 0.26 },
  '黄昏': { color: '#FFD8B0', intensity: 0.26 },
  '夜晚': { color: '#C8D8FF', intensity: 0.55 },
};

{ ['人物光_%s.template' % name]: s.object('CharacterLight', components=[s.c('Light', lights[name])]) for name in std.objectFields(lights) }
