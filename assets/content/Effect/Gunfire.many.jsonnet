// Shots and what they leave. Each points along +z: out of the barrel, or out of the surface that was hit.
local fx = import 'effects.libsonnet';
local s = import 'scene.libsonnet';

local WeaponLayer = 9;

local muzzleFlash(size, spread, keys) = s.object('MuzzleFlash', { scale: size } + keys, children=[
  fx.fire('Star', 'flash', { burst: 1, lifetime: [0.06, 0.06], size: [0.42, 0.5], worldSpace: false, alphaOverLife: fx.linger, sizeOverLife: fx.bloom(0.6) }, { position: [0, 0, 0.07] }),
  fx.fire('Jet', 'flame', fx.streaks(2.4) { burst: 1, lifetime: [0.06, 0.06], size: [0.22, 0.26], speed: [1, 1], worldSpace: false, alphaOverLife: fx.linger }, { position: [0, 0, 0.24] }),
  fx.light('Glow', 'glow', { burst: 1, lifetime: [0.08, 0.08], size: [0.9, 0.9], color: '#FF9A40A0', worldSpace: false, alphaOverLife: fx.fade }, { position: [0, 0, 0.1] }),
  fx.light('Sparks', 'streak', fx.streaks(7) { burst: 9, angle: spread, speed: [4, 9], lifetime: [0.06, 0.16], size: [0.008, 0.014], color: '#FFD080', alphaOverLife: fx.fade }),
  fx.matter('Smoke', 'puff', { burst: 6, angle: spread, speed: [0.5, 3], drag: 6, drift: [0, 0.12, 0], lifetime: [0.35, 0.7], size: [0.2, 0.34], spin: [-60, 60], color: '#E8E4DE48', sizeOverLife: fx.bloom(0.25), alphaOverLife: fx.swell }),
]);

local sparks(count) = fx.light('Sparks', 'streak', fx.streaks(8) {
  burst: count,
  angle: 70,
  speed: [3, 9],
  gravity: 0.8,
  lifetime: [0.12, 0.35],
  size: [0.02, 0.03],
  color: '#FFE2A0',
  endColor: '#FF7020',
  alphaOverLife: fx.linger,
});
// Large enough on screen to tell where a far shot went.
local glint = fx.fire('Glint', 'flash', { burst: 1, lifetime: [0.07, 0.07], size: [0.4, 0.4], minScreenSize: 0.018, alphaOverLife: fx.fade }, { position: [0, 0, 0.12] });
local dust(color, count, size) = fx.matter('Dust', 'puff', {
  burst: count,
  angle: 32,
  speed: [0.6, 5],
  drag: 5,
  drift: [0.1, 0.15, 0],
  lifetime: [0.6, 1.3],
  size: size,
  spin: [-50, 50],
  minScreenSize: 0.008,
  color: color,
  sizeOverLife: fx.bloom(0.25),
  alphaOverLife: fx.fade,
}, { position: [0, 0, 0.1] });
local chips(count, size, color, otherColor, angle=55) = fx.matter('Chips', 'chip', {
  burst: count,
  angle: angle,
  speed: [1.5, 5],
  gravity: 1,
  lifetime: [0.5, 0.9],
  size: size,
  spin: [-600, 600],
  color: color,
  otherColor: otherColor,
  alphaOverLife: fx.linger,
});

{
  'MuzzleFlash.template': muzzleFlash(0.62, 14, { layer: WeaponLayer }),
  'MuzzleFlashWide.template': muzzleFlash(0.85, 30, { layer: WeaponLayer }),
  // For the guns of people in the street.
  'MuzzleFlashSmall.template': muzzleFlash(0.9, 14, {}),

  'Tracer.template': s.object('Tracer', children=[
    fx.trail('Trail', 'Tracer', { lifetime: 0.09, startWidth: 0.03, endWidth: 0.01, minScreenWidth: 0.004, startColor: '#FFF2C8', endColor: '#FFA84000' }),
    fx.light('Head', 'glow', { burst: 1, lifetime: [30, 30], size: [0.05, 0.05], minScreenSize: 0.016, color: '#FFD890', worldSpace: false }),
  ]),
  // Rides on the bullet that the kill camera follows.
  'BulletWake.template': s.object('BulletWake', children=[
    fx.trail('Wake', 'Wake', { lifetime: 0.05, minPointDistance: 0.2, startWidth: 0.008, endWidth: 0.05, startColor: '#FFFFFF70', endColor: '#FFFFFF00' }),
    fx.matter('Rings', 'ring', fx.endless(90) { facing: 'Emitter', lifetime: [0.05, 0.05], size: [0.22, 0.22], color: '#FFFFFF60', sizeOverLife: fx.bloom(0.1), alphaOverLife: fx.fade }),
  ]),

  'Impact.template': s.object('Impact', children=[glint, sparks(5), dust('#D8CFC0D0', 9, [0.45, 0.85]), chips(10, [0.04, 0.09], '#B8B0A4', '#6E6860')]),
  'ImpactMetal.template': s.object('ImpactMetal', children=[glint, sparks(22), dust('#8C8C9080', 4, [0.3, 0.5])]),
  'BulletHole.template': fx.decal('BulletHole', 'Hole', 0.24, { randomRoll: true }),
  // A crate, a lamp or a clay target going to pieces.
  'Shatter.template': s.object('Shatter', children=[
    glint,
    dust('#E0C8A8B0', 8, [0.6, 1.1]) { components: [super.components[0] { angle: 180 }] },
    chips(26, [0.08, 0.2], '#E8803A', '#8A5230', angle=180),
  ]),
}
