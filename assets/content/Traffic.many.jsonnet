(import 'cities/traffic.libsonnet').files(import 'cities/all.libsonnet')
