// The first scene. Everything that lasts is on the template "App".
local s = import 'scene.libsonnet';

s.scene([s.object('Start', components=[s.c('AppInitializer')])])
