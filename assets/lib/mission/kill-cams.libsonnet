// The kill-camera rigs. Curves of the flight run over its progress, from the muzzle (0) to the hit (1).
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';

local lens(depth, clearMode, mask) = s.c('Camera', { fieldOfView: 50, nearClip: 0.04, farClip: 1600, depth: depth, clearMode: clearMode, cullingMask: mask });

local flight = {
  _baseCamera: 'Base',
  _bulletSpeed: 2,
  _bulletAcceleration: 14,
  // Slow out of the barrel, a rush across the city, and slow again for the last metres.
  _timeScaleCurve: [[0, 0.008], [0.006, 0.016], [0.06, 0.22], [0.5, 0.62], [0.88, 0.3], [0.965, 0.06], [1, 0.012]],
  _followDistance: [[0, 0.42], [0.1, 0.3], [0.8, 0.34], [1, 0.6]],
  _startOffset: [0.1, 0, 0.2],
  _camSideAmplitude: [0.2, 0.07],
  _camSideSpeed: 0.04,
  _camSideFriction: 1.4,
  _camLookSpeed: 22,
  _camLookForward: 0.3,
  _camRoll: 0.7,
  _camEndFOV: 38,
  _childCamRotProcess: 0.93,
  // Far enough that a hit in the chest leaves the head in the picture.
  _stopCamDistance: 3.6,
  _dissolveDistance: 1.4,
};

local death = {
  _hitViewPullback: 0.05,
  _hitableExtraPullback: 220,
  // From where the flight's curve ends, so that the hit is no jolt.
  _deathTimeScaleCurve: [[0, 0.012], [0.1, 0.04], [0.5, 0.1], [1, 0.45]],
  _deathTimeScaleDuration: 1.3,
  _timeScaleRecoverSpeed: 3,
  _deathFOVCurve: [[0, 38, 0, 0], [0.06, 34, 0, 0], [1, 48, 0, 0]],
  _deathFOVSpeed: 0.8,
  _deathFOVIntensity: 1,
  _deathCamLookSpeed: 7,
  _deathCamLookDuration: 2.2,
  _deathCamFriction: 4,
  _deathCamEvade: -2.6,
  _deathCamRotate: 1.8,
  _deathCamMaxDistance: 7,
  _deathCamShakeIntensity: 0.012,
  _deathCamShakeDuration: 0.025,
};

local rig(name, fields, cameras) =
  s.object(name, components=[s.c('KillCam', flight + death + fields)], children=[s.object('Base', components=[s.c('AudioListener')], children=cameras)]);

// The victim and the bullet stay sharp and bright over a blurred, darkened city.
local sniper(name, fields={}) = rig(name, {
  colorCamera: 'World',
  _camEndBrightness: 0.5,
  _camEndBrightnessTime: 0.55,
  _motionBlurCurve: [[0.01, 0], [0.15, 1.2], [0.8, 1.4], [0.95, 0]],
  _blurCurve: [[0.95, 0], [1, 0.4]],
} + fields, [
  s.object('Victim', components=[lens(4, 'Depth', layers.mask([layers.weapon, layers.victim]))]),
  s.object('World', components=[
    lens(3, 'Sky', layers.world),
    s.c('RadialBlurEffect') + s.disabled,
    s.c('BlurEffect', { iterations: 1 }) + s.disabled,
    s.c('ColorAdjustEffect', { shader: 'Shaders/Effects/ColorAdjust' }),
  ]),
]);

local sniperStyles = {
  Chase: {},
  Underside: { _camSideAmplitude: [-0.16, -0.08], _camSideFriction: 0.7, _camRoll: 1.4 },
  Spiral: { _camSideAmplitude: [-0.22, 0.1], _camSideSpeed: 0.3, _camSideFriction: 4, _deathCamRotate: 2.8 },
};
local sniperRigs = { [name]: sniper(name, sniperStyles[name]) for name in std.objectFields(sniperStyles) };

// For every other weapon: shorter, and from further off.
local plain(name, fields={}) = rig(name, {
  _timeScaleCurve: [[0, 0.014], [0.02, 0.04], [0.15, 0.4], [0.75, 0.5], [0.94, 0.12], [1, 0.04]],
  _stopCamDistance: 2.6,
  _childCamRotProcess: 0.8,
  _deathTimeScaleCurve: [[0, 0.04], [0.2, 0.12], [1, 0.6]],
  _deathTimeScaleDuration: 0.9,
} + fields, [s.object('View', components=[lens(3, 'Sky', layers.world + layers.mask([layers.weapon]))])]);

// For a victim inside a carriage: after the hit the camera backs away along the bullet's way in, through the window
// it came by, and does not swing aside behind the pillars and the roof.
local aboard = { _deathCamRotate: 0 };
local aboardRigs = {
  ['Aboard' + name]: sniper('Aboard' + name, sniperStyles[name] + aboard)
  for name in std.objectFields(sniperStyles)
};

{
  rigs: sniperRigs + aboardRigs + {
    Plain: plain('Plain'),
    AboardPlain: plain('AboardPlain', aboard),
  },

  // For a mission whose victim rides a carriage: the rigs for a sniper rifle, and the one for every other weapon.
  aboard: {
    rifle: ['@KillCams/Aboard' + name for name in std.objectFields(sniperStyles)],
    other: '@KillCams/AboardPlain',
  },

  // For the application object.
  list: s.c('KillCamList', {
    camList: ['@KillCams/' + name for name in std.objectFields(sniperRigs)],
    // A kill outside the kill camera slows the game for a moment, easing into it and out again.
    normalTime: 0.6,
    normalCurve: [[0, 1], [0.2, 0.3], [0.55, 0.4], [1, 1]],
  }),
}
