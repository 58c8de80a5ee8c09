(import 'cities/scenery.libsonnet').scenes(import 'cities/range.libsonnet')
