// Puts a city into a scene; see docs/content/cities.md.
local fx = import 'effects.libsonnet';
local s = import 'scene.libsonnet';

local opaque(color) = color + [1];

local environment(city, variant) =
  local light = city.lights[variant];
  s.object('Environment', components=[s.c('Environment', {
    sky: s.asset('Material', {
      shader: 'Shaders/Sky',
      values: light.sky { _ZenithColor: opaque(light.zenith), _HorizonColor: opaque(light.fogColor), _GroundColor: opaque(light.fogColor) },
    }),
    sunDirection: light.sunDirection,
    sunColor: light.sunColor,
    ambientSky: light.ambientSky,
    ambientGround: light.ambientGround,
    fog: true,
    fogColor: light.fogColor,
    fogStart: light.fogRange[0],
    fogEnd: light.fogRange[1],
    lightVariant: variant,
    lightMaps: ['%s/Light%d.flat' % [city.folder, variant]],
    shadowArea: { center: [0, 30, 0], size: [320, 80, 356] },
    values: { _Darkness: light.darkness, _Wetness: light.wetness },
  }), s.c('QualityLevelFogEnabler')]);

local sea(city, light) =
  s.object('SeaHigh', { position: [0, city.water.level, 0], rotation: [90, 0, 0], scale: 3000 }, [s.c('MeshRenderer', {
    mesh: 'Shapes/Quad',
    material: s.asset('Material', {
      shader: 'Shaders/Water',
      // After the land, which hides most of it.
      queue: 2300,
      values: { _Color: city.water.color, _SkyColor: opaque([(light.fogColor[i] * 2 + light.zenith[i]) / 3 for i in [0, 1, 2]]) },
    }),
  }), s.c('WaterAnim')]);

local snowfall = fx.matter('Snow', 'glow', fx.endless(220) {
  prewarm: true,
  aroundCamera: true,
  nearer: 0,
  box: [22, 14, 22],
  maxParticles: 1400,
  drift: [0.7, -1.5, 0.3],
  lifetime: [6, 6],
  size: [0.07, 0.14],
  color: '#FFFFFFFF',
});

// Northern lights over a city whose library asks for them, at night. The dome keeps round the camera, just within its
// far plane, so that the hills stand in front of it.
local aurora(city, light) =
  if std.get(city, 'aurora', false) && light.name == 'night' then
    s.object('Aurora', { scale: 3100 }, [
      s.c('MeshRenderer', { mesh: 'Shapes/Sphere', material: s.asset('Material', { shader: 'Shaders/Aurora' }) }),
      s.c('Skydome', { _rotationSpeed: 0.5 }),
    ]);

// A city's own signs, which its library lists with the model, place and turn of each. From dusk on the tubes glow,
// breathing and now and then stuttering, and the paper lantern under the board is lit; by day they are plain paint.
local glow(color) = s.asset('Material', { shader: 'Shaders/Additive', values: { _Color: color } });
local breathing = [[0, 1], [0.35, 0.3], [0.7, 1], [0.8, 1], [0.805, 0.1], [0.815, 0.9], [0.83, 0.2], [0.845, 1], [1, 1]];
local lanternOn = s.asset('Material', { shader: 'Shaders/Unlit', values: { _Color: [1, 0.92, 0.8, 1] } });
local neon(city, light) = [
  local lit = light.darkness > 0.25;
  s.instance(sign.model, { position: sign.position, rotation: sign.rotation, overrides: if lit then {
    Neon: {
      MeshRenderer: { material: glow([1, 1, 1, 1]) },
      components: [s.c('AlphaAnimator', {
        shaderColorParamName: '_Color',
        // The tubes strike up in a stutter, then breathe.
        _onEnable: { enable: true, curve: [[0, 0], [0.2, 0.9], [0.25, 0.1], [0.45, 1], [1, 1]], speed: 1.2, alpha1: 0, alpha2: 1 },
        _onLoop: { enable: true, curve: breathing, speed: 0.18, alpha1: 0.35, alpha2: 1 },
      })],
    },
    Lantern: { MeshRenderer: { material: lanternOn } },
  } else {} } + {
    // The lantern is a lamp of its own, whose light goes on with the tubes.
    overrides+: { Lantern+: {
      components: [s.c('LampAnimation', {
        _lightCurve: { keys: [[0, 1], [0.5, 0.92], [1, 1]], wrap: 'Loop' },
        _globe: '.',
        _onMaterial: lanternOn,
        _offMaterial: s.asset('Material', { shader: 'Shaders/Character' }),
        _light: './Light',
      })],
      children: [s.object('Light', { position: [0, -0.24, 0], scale: 0.7, active: lit }, [s.c('MeshRenderer', { mesh: 'Shapes/Sphere', material: glow([1, 0.45, 0.25, 0.22]) })])],
    } },
  })
  for sign in std.get(city, 'signs', [])
];

// The light of a lighthouse whose lantern the city's library names, from dusk on: it turns once in ten seconds, so
// that the lantern flashes every five seconds to one who looks at it.
local beacon(city, light) =
  if std.objectHas(city, 'beacon') && light.darkness > 0.25 then
    s.object('Beacon', { position: city.beacon }, [s.c('Rotator', { _rotationSpeed: 36, _rotationPhase: 0 })], [
      s.instance(city.folder + '/Beacon', { overrides: { Lens: { MeshRenderer: { material: glow([1, 0.96, 0.86, 1]) } } } }),
    ]);

// It drops in pitch with the kill camera's slow motion, though less than the picture slows.
local sound(clip) = s.object('Ambience', components=[
  s.c('AudioSource', { clip: clip, loop: true, playOnWake: true, volume: 0.7 }),
  s.c('TimeScaleToPitch', { _power: 0.3 }),
  s.c('QualityAudioAmbientEnabler'),
]);

local weather(city, light) =
  if light.name != 'cloudy' then sound(city.sound)
  else if city.weather == 'snow' then [snowfall, sound(city.sound)]
  else [s.instance('Effect/Rain'), sound('Audio/Rain')];

{
  local scenery = self,

  // All that play depends on, in light 0 to 3.
  base(city, variant):: s.object(city.name, components=[s.c('City')], children=[
    environment(city, variant),
    s.instance(city.folder + '/Scenery', components=[s.c('NavMeshSurface', { navMesh: city.folder + '/Paths' })]),
    sea(city, city.lights[variant]),
    s.instance('Cities/Shared/Depths', { position: [0, city.water.level, 0] }),
    aurora(city, city.lights[variant]),
    neon(city, city.lights[variant]),
    beacon(city, city.lights[variant]),
    weather(city, city.lights[variant]),
    s.object('Echo', components=[s.c('AudioReverbZone', { preset: 'City', radius: 400 }), s.c('QualityAudioDspEnabler')]),
    if city.lights[variant].darkness > 0.25 then s.instance(city.folder + '/Halos'),
  ]),

  detail(city):: s.instance(city.folder + '/Clutter', components=[s.c('CityFiller')]),

  // The files of a city's four base scenes and its detail scene.
  scenes(city):: { [city.scene + '_Detail.scene']: s.scene([scenery.detail(city)]) } + {
    ['%s_Light_%s.scene' % [city.scene, city.lights[variant].name]]: s.scene([
      scenery.base(city, variant),
      s.object('MissionLoader', components=[s.c('MissionLoader', { _detailSceneName: city.scene + '_Detail' })]),
    ])
    for variant in std.range(0, 3)
  },
}
