// The arena map: the shooting ground, with the player on the firing line and seven rivals spread over the field.
local range = import 'cities/range.libsonnet';
local scenery = import 'cities/scenery.libsonnet';
local mission = import 'mission.libsonnet';
local s = import 'scene.libsonnet';

// Spots on the field, each behind a little cover, facing the firing line.
local opponentSpots = [[-12, 25], [12, 25], [-18, 50], [18, 50], [0, 62], [-24, 100], [24, 100], [0, 125], [-18, 75]];
local playerSpots = [[-4, -2], [4, -2], [0, -6]];

local point(name, spot) = s.object(name, { position: [spot[0], 0, spot[1]], rotation: [0, if spot[1] > 0 then 180 else 0, 0] });

local spawnSet = s.object('SpawnSets', children=[
  s.object('Field', components=[s.c('PVPPointData', {
    Points: ['./Rival%d' % i for i in std.range(1, std.length(opponentSpots))],
    PlayerPoints: ['./Sniper%d' % i for i in std.range(1, std.length(playerSpots))],
  })], children=[point('Rival%d' % (i + 1), opponentSpots[i]) for i in std.range(0, std.length(opponentSpots) - 1)]
               + [point('Sniper%d' % (i + 1), playerSpots[i]) for i in std.range(0, std.length(playerSpots) - 1)]),
]);

{
  arena: mission.define('Arena', {
    city: range,
    vantage: range.vantages.firingLine,
    type: 'PVPLevelController',
    controller: { _allPointDatas: ['SpawnSets/Field'], _totalTime: 180, useSimplePoint: true },
    rigWith: [s.c('PVPPlayer')],
    info: { _sceneryDetached: true },
    texts: {
      Title: mission.text('Arena', '竞技场'),
      BriefFull: mission.text('Outscore seven rivals before the clock runs out.', '在时间结束前得分超过七名对手。'),
      Win: mission.text('Match over', '比赛结束'),
      LostTip: mission.text('Keep moving your aim between rivals.', '在对手之间不断移动准星。'),
    },
    cast: [scenery.base(range, 0), spawnSet],
  }),
}
