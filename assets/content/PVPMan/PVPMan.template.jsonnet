// An arena rival: a rifleman who keeps to his spot, turns on a target and fires.
local people = import 'people.libsonnet';

people.person('PVPMan', 'NavySuit').acting('rifleman').carrying('ArenaRifle')
.with('Person.Person', { _continuePathWhenDead: true, _enabledIdles: ['Idle1', 'Idle2'] })
.with('PVPKiller', { searchAnimTimeMin: 4, searchAnimTimeMax: 9 })
