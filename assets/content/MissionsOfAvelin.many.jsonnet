(import 'mission.libsonnet').files('City2', import 'missions/avelin.libsonnet')
