local s = import 'scene.libsonnet';

local material(shader, values={}) = s.asset('Material', { shader: 'Shaders/' + shader, values: values });
local scenery = material('City', { _Patterns: 'Cities/Shared/Patterns' });

{
  'Scenery.asset': scenery,
  // After the buildings, which hide much of it.
  'Ground.asset': scenery { queue: 2100 },
  'Backdrop.asset': material('Backdrop', { _Windows: 'Cities/Shared/Skyline' }),
  'Halo.asset': material('Halo'),
}
