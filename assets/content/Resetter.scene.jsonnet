local s = import 'scene.libsonnet';

s.scene([s.object('Resetter', components=[s.c('Resetter')])])
