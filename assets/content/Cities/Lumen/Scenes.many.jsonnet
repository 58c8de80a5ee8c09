(import 'cities/scenery.libsonnet').scenes(import 'cities/lumen.libsonnet')
