// What is left when something is shot to pieces.
local fx = import 'effects.libsonnet';
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';

local shard(i) = s.instance('Props/SkeetShard', { position: [0.2 * std.cos(i), 0, 0.2 * std.sin(i)], overrides: {
  '.': { BoxCollider: { touches: layers.mask([layers.scenery]) } },
}, layer: layers.sensors }, [s.c('RigidBody', { drag: 0.4 })]);

{
  // An explosion that leaves a fire behind for a while.
  'Blast.template': s.object('Blast', children=[
    s.instance('Effect/Explosion', { position: [0, 0.6, 0] }, [s.c('DestroyObj', { timer: 6 })]),
    s.instance('Effect/Fire', {}, [s.c('TimedDestroy', { _time: 20 })]),
    fx.decal('Scorch', 'Scorch', 5, { reach: 2.5 }, { position: [0, 1, 0], rotation: [90, 0, 0] }),
  ]),
  'ClayShards.template': s.object('ClayShards', components=[s.c('Exploder', {
    _directionRandomness: [4, 4, 4],
    _rotationRandomness: [0.05, 0.05, 0.05],
    _showChance: 0.85,
    _duration: 3,
  })], children=[s.instance('Effect/Shatter')] + std.makeArray(7, shard)),
}
