// Under a city's sea, placed at its surface: what falls in goes under, and stays where it is once it is two metres
// down, wholly out of sight, rather than sinking for ever. Only loose things touch it.
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';

s.object('Depths', { layer: layers.limbs }, [
  s.c('BoxCollider', { center: [0, -12, 0], size: [3000, 20, 3000], isTrigger: true, touches: layers.mask([layers.sensors, layers.victim]) }),
  s.c('DeepWater'),
])
