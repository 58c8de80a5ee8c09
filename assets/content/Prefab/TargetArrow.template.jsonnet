// Hovers over a person's head, for the first mission's tutorial.
local s = import 'scene.libsonnet';

s.instance('Prefab/TargetArrowModel', { name: 'TargetArrow' }, [
  s.c('PositionTween', { from: [0, 2.25, 0], to: [0, 2.65, 0], duration: 0.5, ease: 'InOutSine', style: 'PingPong' }),
  s.c('RotationTween', { from: [0, 0, 0], to: [0, 360, 0], duration: 3, style: 'Loop' }),
])
