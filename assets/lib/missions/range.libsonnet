// The shooting range: pop-up targets in lanes ahead of the firing line, wave after wave, against the clock.
// A target rises on its hinge, and only once it stands can it be knocked down: by the head, high on the body, or by
// two hits low on the body. See docs/content/missions.md.
local anim = import 'animation.libsonnet';
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';

local ground = import 'cities/range.libsonnet';
local folder = 'Missions/Range/';
local vantage = ground.vantages.firingLine;

local board(name, from, to, seconds) = anim.clip(name, tracks=[anim.rotation('Board', [[0, from], [seconds, to]], ease='Smooth')]);
local down = [88, 0, 0], up = [0, 0, 0];

local controller = anim.controller(folder + 'Target', parameters=anim.triggers(['Hit']), states=[
  anim.state('Rising', board('TargetRise', down, up, 0.35), [anim.to('Standing', after=1, fade=0)]),
  anim.state('Standing', board('TargetStand', up, up, 0.1), [anim.to('Falling', when=[anim.is('Hit')], fade=0)]) { behaviours: ['RangeTargetIn'] },
  anim.state('Falling', board('TargetFall', up, down, 0.3)) { final: true },
]);

// Each zone of the board passes its hits on to the target.
local zone(operation) = { components: [s.c('Hitable', {
  _indestructable: true,
  _onDamage: script.action(script.call('RangeTarget', operation, target='RangeTarget')),
})] };

local target = s.instance('Props/RangeTarget', {
  name: 'RangeTarget',
  layer: layers.props,
  overrides: { Head: zone('OnHeadHit'), BodyHigh: zone('OnBodyHitHigh'), BodyLow: zone('OnBodyHitLow') },
}, [
  s.c('Animator', { controller: folder + 'Target' }),
  s.c('RangeTarget', { _hitFeedbackTime: 0.5, _movingSpeedAccel: 1.2 }),
]);

// Lanes are measured from the eye; the field lies at the feet.
local lane(distance, width) = { Distance: distance, Amplitude: width, Height: -vantage.eye[1] };

{
  folder:: folder,
  ground:: ground,
  vantage:: vantage,

  // The range's part of a mission's cast.
  cast:: [s.object('Range', components=[s.c('RangeControl', {
    _lanes: [lane(25, 14), lane(40, 22), lane(60, 30)],
    _waveSize: { Min: 3, Max: 6 },
    _targetSpacing: 3,
    _targetPrefab: folder + 'Target',
    _movingChance: 0.35,
    _movingTargetSpeed: { Min: 1.5, Max: 3.5 },
    _height: { Min: 0, Max: 0 },
  })])],

  files:: {
    [folder + 'Target.template']: target,
    [folder + 'Target.asset']: controller,
  },
}
