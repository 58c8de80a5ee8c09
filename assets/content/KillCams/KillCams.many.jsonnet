local rigs = (import 'mission/kill-cams.libsonnet').rigs;

{ [name + '.template']: rigs[name] for name in std.objectFields(rigs) }
