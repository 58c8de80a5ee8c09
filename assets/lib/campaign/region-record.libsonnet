// Turns a row of regions.libsonnet into a RegionData. A level's unique id is the region's, its kind and its position,
// as in "Avelin_Normal_0"; that is also its name: 'Regions/City2#Avelin_Normal_0'.
local power = import 'power.libsonnet';
local s = import 'scene.libsonnet';

local lights = { sunny: '晴天', cloudy: '雨天', dusk: '黄昏', night: '夜晚' };

// The first `once` missions are not repeated.
local pick(list, index, once=0) = list[if index < once then index else once + (index - once) % (std.length(list) - once)];

local missionInfo(mission, asked, reward) =
  local weapon = std.get(mission, 'weapon');
  {
    _sceneName: mission.scene,
    _missionCode: mission.code,
    _LightType: lights[std.get(mission, 'light', 'sunny')],
    _missionReward: reward,
    // A second weapon is for a few missions of a city only, and asks for less than the rifle the player keeps up.
    _weaponRequirements: if weapon == null then power.requirements(asked) else power.requirements(asked * 0.5, weapon),
    _allowedWeaponCategories: if weapon == null then [] else [power.categories[weapon]],
    _recommendedPowerup: 'None',
  } + std.get(mission, 'info', {});

local levels(region) =
  local missions = region.missions, tutorials = std.get(region, 'tutorials', 0);
  local low = region.power[0], high = region.power[1];
  local level(type, kind, index, fields) =
    local id = '%s_%s_%d' % [region.id, kind, index];
    s.asset(type, { '$name': id, UniqueId: id } + fields);
  local each(kind, make) = std.mapWithIndex(make, std.get(missions, kind, []));

  local story(index) =
    local asked = low + (high - low) * std.max(index - tutorials, 0) / (region.story - 1 - tutorials);
    level('NormalLevelData', 'Normal', index, { _missionInfo: missionInfo(pick(missions.story, index, tutorials), asked, power.reward(asked)) });
  local special(index, asked) =
    local mission = pick(missions.special, index);
    level('SpecialLevelData', 'Special', index, {
      _missionInfo: { _energyCostBias: 1 } + missionInfo(mission, asked, power.reward(asked, 2) { _hardCurrency: 5 }),
      // A picture of the operation's scene, which the city's bake takes from where it is played.
      _pictureName: std.get(mission, 'picture', mission.city.folder + '/Operations/' + mission.code),
    });
  // These ask for nothing that a player on arrival lacks, so there is always a way to earn.
  local generated(type, kind, index, list, mapTitle) = level(type, kind, index, {
    _initialSeed: 1000 * (index + 1) + std.floor(low * 100),
    _mapTitle: mapTitle,
    // They pay as the city's last story mission does, so that a few of them buy the next weapon.
    _levels: [{ _missionInfo: missionInfo(mission, low - 1, power.reward((low + high) / 2, 0.8) { _softCurrency: power.reward(high)._softCurrency }) } for mission in list],
  });
  local single(type, kind, share, fields={}) = [level(type, kind, 0, { _missionInfo: missionInfo(missions[std.asciiLower(kind)][0], 0, power.reward(low, share)) } + fields)];
  {
    _normalLevelsData: std.makeArray(region.story, story),
    _specialLevelsData: std.mapWithIndex(special, region.specials),
    _repetitionLevelsData: each('repeatable', function(index, list) generated('RepetitionLevelData', 'Repetition', index, list, 'RepeatableMapTitle' + index)),
    _timeEventLevelData: each('event', function(index, list) generated('RepetitionLevelData', 'Event', index, list, 'EventMapTitle')),
    _tournamentLevelData: each('tournament', function(index, list) generated('TournamentRepetitionLevelData', 'Tournament', index, list, 'TournamentMapTitle') + { _levelDescription: 'TournamentLevelBrief' }),
    // One row a day, in turn. A rifle of the tiers that the player meets here is lent for the day.
    _dailyLevelsData: [level('DailyMissionData', 'Daily', 0, {
      _initialSeed: 500 + std.floor(low * 100),
      _mapTitle: 'DailyMapTitle',
      _weaponTierRange: { Min: 0, Max: 2 },
      _levelSequence: [{
        _missionInfo: missionInfo(mission, 0, power.reward(low, 1.5)),
        _usableWeaponCategories: std.get(mission, 'lending', ['SniperRifle']),
        _relativeTimeTiers: { Min: 0.2, Max: 0.5 },
      } for mission in missions.daily],
    })],
    // Every region plays the one arena map, on its one spawn set.
    _pvpLevelData: [single('PVPLevelData', 'Arena', 0.5)[0] { RandomInfoListLv1: [1] }],
  };

function(region) s.asset('RegionData', {
  _title: 'Region' + region.name,
  _uniqueId: region.id,
  _sceneName: region.city.scene,
  _regionPreviewPortrait: region.city.preview,
  _backgroundPictureName: region.city.map,
  _includeInBuild: true,
} + if 'missions' in region then levels(region) else {})
