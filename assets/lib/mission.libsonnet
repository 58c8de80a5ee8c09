// Turns a mission's description into its scene, its texts and its entry in the campaign; see docs/content/missions.md.
local traffic = import 'cities/traffic.libsonnet';
local lessons = import 'mission/lessons.libsonnet';
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';

local FeetPerUnit = 3.28;

local defaults = {
  light: 'sunny',
  // Seconds; 0 is no limit.
  time: 0,
  wind: 0,
  drop: false,
  type: 'LevelController',
  controller: {},
  // Further components of the controller's object: tutorials, rules, counters.
  with: [],
  rig: 'Prefab/Player',
  // Further components of the rig.
  rigWith: [],
  // Held before the eye, such as a generated mission's photo.
  eyeChildren: [],
  cast: [],
  // Lanes, 'railway' and 'waterway' to keep free of background traffic.
  closed: [],
};

local controller(mission) =
  local haze = [light for light in mission.city.lights if light.name == mission.light][0].fogRange;
  s.object('Mission', components=[
    s.c('EventManager'),
    s.c(mission.type, {
      _missionTime: mission.time,
      _wind: mission.wind,
      _useBallistics: mission.drop,
      _distanceScale: FeetPerUnit,
      _distanceTutorialLevelId: lessons.distance,
      _windTutorialLevelId: lessons.wind,
      _killCam: '@KillCams/Plain',
      _failDelayTime: 1.6,
      _ignoreLayerCollision: true,
      _fog: true,
      _fogStartDistance: haze[0],
      _fogEndDistance: haze[1],
    } + mission.controller),
    mission.with,
  ]);

// The rig stays level, and its eye starts out looking where the vantage point does.
local player(mission) =
  local pitch = mission.vantage.rotation[0], yaw = mission.vantage.rotation[1];
  s.instance(mission.rig, {
    position: mission.vantage.eye,
    rotation: [0, yaw, 0],
    overrides: { Eye: { rotation: [pitch, 0, 0] } + (if mission.eyeChildren == [] then {} else { children: mission.eyeChildren }) },
  }, mission.rigWith);

{
  local this = self,

  // One text of a mission in both languages.
  text(english, chinese):: { English: english, Chinese: chinese },

  // `fields` needs `city`, `vantage` and `texts`.
  define(code, fields):: defaults + fields + { code: code, scene: code },

  scene(mission):: s.scene([
    controller(mission),
    player(mission),
    script.announceUnderway,
    traffic.around(mission.city, mission.vantage.eye, mission.closed),
    mission.cast,
  ]),

  // The files of these missions, for a .many.jsonnet: their scenes, and their texts under the given name.
  files(name, missions)::
    { ['Missions/%s/%s.scene' % [name, mission.scene]]: this.scene(mission) for mission in missions } + {
      ['Texts/Missions/%s.json' % name]: {
        [mission.code + key]: mission.texts[key]
        for mission in missions
        for key in std.objectFields(mission.texts)
      },
    },
}
