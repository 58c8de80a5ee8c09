// The words that effects are written in; see docs/content/effects.md.
local s = import 'scene.libsonnet';

// The first and last cell of each kind of picture in Effect/Pictures/Particles.
local frames = {
  puff: [0, 3],
  glow: [4, 4],
  ring: [5, 5],
  flash: [6, 7],
  flame: [8, 8],
  streak: [9, 9],
  drop: [10, 10],
  chip: [11, 13],
  splash: [14, 15],
};

// Big, soft pictures are drawn a little nearer than they are, or the ground would cut them off in a line.
local nearer = { puff: 0.6, glow: 1.2, flash: 1, splash: 0.5 };

local emitter(material) = function(name, picture, fields, keys={}) s.object(name, keys, [
  s.c('ParticleSystem', { material: 'Effect/Materials/' + material, sheet: [4, 4], frames: frames[picture], duration: 0.05, nearer: std.get(nearer, picture, 0) } + fields),
]);

{
  // An object with one particle system: of matter that the scene's light falls on, of light, or of burning gas.
  matter:: emitter('Matter'),
  light:: emitter('Light'),
  fire:: emitter('Fire'),

  // A mark across its object's forward axis.
  decal(name, material, size, fields={}, keys={})::
    s.object(name, keys, [s.c('Decal', { material: 'Effect/Materials/' + material, size: size } + fields)]),
  trail(name, material, fields):: s.object(name, {}, [s.c('TrailRenderer', { material: 'Effect/Materials/' + material } + fields)]),

  // Object keys that turn the forward axis to the sky.
  upwards:: { rotation: [-90, 0, 0] },
  // Curves over a particle's life.
  fade:: [[0, 1], [1, 0]],
  linger:: [[0, 1], [0.65, 1], [1, 0]],
  swell:: [[0, 0], [0.12, 1], [1, 0]],
  bloom(from):: [[0, from], [0.2, from + (1 - from) * 0.6], [1, 1]],
  // Fields that stretch a particle along its flight.
  streaks(stretch):: { facing: 'Velocity', stretch: stretch },
  endless(rate):: { loop: true, duration: 1, rate: rate },
}
