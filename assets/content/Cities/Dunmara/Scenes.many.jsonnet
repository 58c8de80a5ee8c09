(import 'cities/scenery.libsonnet').scenes(import 'cities/dunmara.libsonnet')
