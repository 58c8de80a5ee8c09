local missions = import 'missions/dunmara.libsonnet';

(import 'mission.libsonnet').files('Dunmara', missions.story + missions.special)
