local missions = import 'missions/norvask.libsonnet';

(import 'mission.libsonnet').files('Norvask', missions.story + missions.special)
