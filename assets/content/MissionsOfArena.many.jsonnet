// The arena map, shared by every region.
(import 'mission.libsonnet').files('Arena', [(import 'arena/map.libsonnet').arena])
