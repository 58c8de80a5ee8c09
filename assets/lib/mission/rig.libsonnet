// The player: the eyes, the hands and what they shoot with. Its origin is the eye.
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';

local eyes = [
  s.c('Camera', { fieldOfView: 48, nearClip: 0.3, farClip: 1600, nearFollowsZoom: true, cullingMask: layers.world }),
  s.c('AudioListener'),
  s.c('AudioSource'),
  s.c('Player.CameraMovement', {
    // A drag is linear and has no lag: across one screen height it turns the view by a little more than its height.
    _touchSensivity: 3400,
    _mouseSensivity: 3400,
    _touchAcceleration: 50,
    _accelerometerSensivityPower: 1,
    _accelerometerLinearity: 0,
    _aimSensivityMultiplier: 0.75,
    _zoomSensivityPower: 1,
    _accelerometerSensivity: [110, 90],
    _maxAccelerometerInput: [0.6, 0.6],
    _maxAccelerometerInputAiming: [0.4, 0.4],
    _minRotation: [-70, -60],
    _maxRotation: [70, 40],
    _lookToSpeed: 6,
    // Degrees a second at stability 1.
    _instabilitySpeed: 0.12,
    _randomChangeTime: 1.5,
    _randomChangeVariance: 0.5,
    _randomSmooth: 1.2,
    _aimDelay: 0.12,
    _weaponBob: 'Hands',
    _weaponCamera: 'WeaponCamera',
  }),
];

local hands = s.object('HandsRest', { layer: layers.weapon }, children=[
  s.object('Hands', components=[s.c('Player.WeaponBob', {
    _bobSensivity: [-45, 45],
    _bobSmoothness: 9,
    _positionBobSensivity: [-0.35, -0.35],
    _positionBobSmoothness: 8,
    _aimSpeed: 16,
    _reloadCurve: [[0, 0, 0, 0], [1, 1, 0, 0]],
    _reloadMovingTime: 0.35,
    _reloadBobMultiplier: 1.5,
    _reloadObject: 'Grip',
  })], children=[s.object('Recoil', children=[s.object('Grip')])]),
]);

local tracers = s.object('Tracers', components=[s.c('FakeBullet', {
  _hipOrigin: 'HipOrigin',
  _scopeOrigin: 'ScopeOrigin',
  _bulletPrefab: '@Effect/Tracer',
  _hitFX: '@Effect/Impact',
  _bulletHole: '@Effect/BulletHole',
  _speed: 520,
})], children=[
  s.object('HipOrigin', { position: [0.3, -0.22, 1.8] }),
  s.object('ScopeOrigin', { position: [0, -0.16, 3] }),
]);

function(shooter='Player.CharacterShooter') s.object('Player', { tag: 'Player' }, [
  s.c(shooter, {
    _cameraMovement: 'Eye',
    _hand: 'Hands',
    _bulletTrail: 'Tracers',
    _shootMask: layers.shot,
    _distanceMask: layers.shot,
    // The reactions come as the tracer arrives.
    _killDelay: 1 / 520,
  }),
  s.c('Player.CharacterMovement', { _cameraMovement: 'Eye', _movementAmplitude: 0.002 }),
  s.c('Player.CharacterFocus', {
    _cameraMovement: 'Eye',
    _focusStartThreshold: 0.3,
    _focusDuration: 4,
    _transitionSpeed: 6,
    _timeScaleMultiplier: 0.4,
    _sensivityMultiplier: 1.5,
    _stabilityMultiplier: 4,
    _focusOverloadIntensity: 3,
    _focusOverloadRecoverSpeed: 1.2,
    _maskStartSize: 1.9,
    _maskEndSize: 1,
    _effectCurve: [[0, 0, 0, 1.6], [1, 1, 0.6, 0]],
  }),
  s.c('Player.Powerup.PowerupControl', {
    _powerupIds: ['Precision', 'Spotter', 'SlowMo'],
    _tutorialLevelIds: (import 'lessons.libsonnet').powerups,
  }),
], [
  s.object('Eye', { tag: 'MainCamera' }, eyes, [
    s.object('WeaponCamera', components=[
      s.c('Camera', { fieldOfView: 45, nearClip: 0.02, farClip: 10, clearMode: 'Depth', cullingMask: layers.mask([layers.weapon]) }),
    ]),
    hands,
    tracers,
  ]),
  s.object('Crosshair'),
])
