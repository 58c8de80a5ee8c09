local missions = import 'missions/lumen.libsonnet';

(import 'mission.libsonnet').files('Lumen', missions.story + missions.special)
