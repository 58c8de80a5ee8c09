(import 'cities/scenery.libsonnet').scenes(import 'cities/norvask.libsonnet')
