local s = import 'scene.libsonnet';

local powerup(kind, type, fields) = s.asset('Player.Powerup.' + type, {
  _uniqueId: kind,
  _title: kind + 'Title',
  _descriptionKey: kind + 'Description',
  _tutorialKey: kind + 'Tutorial',
} + fields);

{
  'Precision.asset': powerup('Precision', 'PowerBullet', {
    _headColliderScale: 1.8,
    _bodyColliderScale: 1.4,
    _marker: '@Items/PrecisionMarker',
    _maxMarkerCount: 3,
  }),
  'Spotter.asset': powerup('Spotter', 'TargetHelper', {
    _seeThroughShader: 'Shaders/SeeThrough',
    _seeThroughColorParameter: '_SeeThroughColor',
    _seeThroughColor: '#ff5a2a',
    _seeThroughAlphaRange: { Min: 0.65, Max: 0.9 },
    _seeThroughFlashSpeed: 5,
  }),
  'SlowMo.asset': powerup('SlowMo', 'SlowMotion', { _timeScaleMultiplier: 0.3, _transitionSpeed: 7 }),

  // A glow around the head that the aim rests on; the game sizes it to that head.
  'PrecisionMarker.template': s.object('PrecisionMarker', children=[s.object('Glow', { scale: 1.15 }, [s.c('MeshRenderer', {
    mesh: 'Shapes/Sphere',
    material: s.asset('Material', { shader: 'Shaders/Additive', values: { _Color: '#2f9a3c70' } }),
  })])]),
}
