local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';
local displayed = import 'weapons/displayed.libsonnet';
local held = import 'weapons/held.libsonnet';
local models = import 'weapons/models.libsonnet';
local parts = import 'weapons/parts.libsonnet';

// The eyepiece of a telescope shows a small still of what lay ahead when the weapon came up, and it slides as the
// view turns, so that from the hip the glass seems to hold the street. The weapon first shows at the start.
local ocular(lens) = s.object('Ocular', { position: lens.at, scale: lens.diameter, layer: layers.weapon }, [
  s.c('MeshRenderer', {
    mesh: 'Shapes/Disc',
    material: s.asset('Material', { shader: 'Shaders/Unlit', values: { _Color: '#a8bccc' } }),
  }),
  s.c('ScopeRender', {
    _viewTarget: '../Objective',
    _fov: 9,
    _imageScale: [0.8, 0.8],
    _offsetSpeed: 1.5,
    _startingOffset: [0.1, 0.1],
  }),
  s.c('EventToAction', {
    _triggerEvent: script.enabled(),
    _action: script.action(script.call('ScopeRender', 'RenderScope')),
  }),
]);

// On the stand a new sight drops into place, a muzzle part slides on, and the rest lands on the table.
local part(name) =
  local isSight = 'eye' in parts[name], onMuzzle = std.startsWith(name, 'Muzzle') || std.startsWith(name, 'Silencer');
  local hasOcular = 'ocular' in parts[name];
  s.instance('Weapons/Parts/%sModel' % name, { name: name, layer: layers.weapon }, [
    s.c('PositionTween', {
      from: if onMuzzle then [0, 0, 0.06] else if isSight then [0, 0.05, 0] else [0, 0, 0.02],
      to: [0, 0, 0],
      duration: 0.3,
      ease: 'OutCubic',
    }) + s.disabled,
    if isSight then s.c('Scope', { _scopeTarget: 'Eye' }),
  ], [if isSight then s.object('Eye', { position: parts[name].eye })] + if hasOcular then [
    s.object('Objective', { position: parts[name].objective }),
    ocular(parts[name].ocular),
  ] else []);

{ ['%s/%s.template' % [id, id]]: held(id) for id in models.ids }
+ { ['%s/%sStore.template' % [id, id]]: displayed(id) for id in models.ids }
+ { ['Parts/%s.template' % name]: part(name) for name in std.objectFields(parts) }
+ {
  // It starts at the eye, so its trigger rides ahead; and that is longer than a physics step's flight.
  'Rounds/Rocket.template': s.object('Rocket', { layer: layers.sensors }, [
    s.c('RigidBody', { useGravity: false }),
    s.c('BoxCollider', { center: [0, 0, 2.5], size: [0.3, 0.3, 4], isTrigger: true }),
    s.c('Rocket', {
      _acceleration: 1500,
      _maxSpeed: 140,
      _lifetime: 8,
      _explostion: 'Effect/Explosion',
      _explosionSound: { _clip: 'Audio/Explosion' },
    }),
  ], [
    s.instance('Weapons/Rounds/RocketModel', { position: [0, -0.1, 1.7], scale: 2, layer: layers.scenery }),
    s.instance('Effect/RocketTrail', { position: [0, -0.1, 0.9], layer: layers.scenery }),
  ]),
  // The kill camera's rocket: as short as the quarrel, so that the camera rides behind it. Its smoke would hang
  // between the camera and the fallen.
  'Rounds/Warhead.template': s.object('Warhead', { layer: layers.weapon }, children=[
    s.instance('Weapons/Rounds/RocketModel', { scale: 0.35 }),
  ]),
  // Short enough to fit between the kill camera and its nose.
  'Rounds/Quarrel.template': s.object('Quarrel', { layer: layers.weapon }, children=[s.instance('Weapons/Rounds/QuarrelModel', { scale: 0.55 })]),
  'Rounds/Pellets.template': s.object('Pellets', { layer: layers.weapon }, [
    s.c('Pellets', {
      _pellet: 'PelletModel',
      _quantity: 9,
      _expandSpeed: { Min: 0.3, Max: 0.9 },
      _startRadius: 0.03,
      _startDelay: 0.005,
    }),
  ], [s.instance('Weapons/Rounds/PelletModel')]),
}
