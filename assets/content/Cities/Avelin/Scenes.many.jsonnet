(import 'cities/scenery.libsonnet').scenes(import 'cities/avelin.libsonnet')
