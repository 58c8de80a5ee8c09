local drawings = import 'art/effects/drawings.libsonnet';

[
  { baker: 'picture', output: 'Effect/Pictures/%s.clamp' % name, drawing: drawings[name], scale: 2.56 }
  for name in std.objectFields(drawings)
]
