local clips = (import 'delivery.libsonnet').overlayClips;

{ [name + '.asset']: clips[name] for name in std.objectFields(clips) }
