local missions = import 'missions/avelin.libsonnet';

(import 'mission.libsonnet').files('City2', missions.story + missions.special)
