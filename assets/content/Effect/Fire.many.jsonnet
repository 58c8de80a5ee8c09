local fx = import 'effects.libsonnet';
local s = import 'scene.libsonnet';

local breeze = [0.5, 0, 0.2];
local soot = { color: '#34302EE6', otherColor: '#5C5652D0' };
local flames = { color: '#FFE9A0', otherColor: '#FFB040', endColor: '#D8401A', spin: [-70, 70] };

local smoke(rate, size) = fx.matter('Smoke', 'puff', soot + fx.endless(rate) {
  radius: 0.3,
  speed: [0.2, 0.5],
  angle: 180,
  drift: [breeze[0], 1.9, breeze[2]],
  lifetime: [3, 4.5],
  size: size,
  spin: [-25, 25],
  endColor: '#8E8A88A0',
  sizeOverLife: fx.bloom(0.2),
  alphaOverLife: fx.swell,
});

// Where a sphere of about 4 units burns. Up is the world's, however the effect is turned.
local explosion = s.object('Explosion', {}, [s.c('AudioSource', { clip: 'Audio/Explosion', playOnWake: true })], [
  fx.light('Flash', 'glow', { burst: 1, lifetime: [0.3, 0.3], size: [16, 16], color: '#FFA850B0', alphaOverLife: fx.fade }),
  fx.fire('Star', 'flash', { burst: 1, lifetime: [0.12, 0.12], size: [9, 9], sizeOverLife: fx.bloom(0.4), alphaOverLife: fx.linger }),
  fx.light('Shock', 'ring', { burst: 1, lifetime: [0.3, 0.3], size: [14, 14], nearer: 1.2, color: '#FFE0B040', sizeOverLife: fx.bloom(0.1), alphaOverLife: fx.fade }),
  fx.fire('Fireball', 'puff', flames { burst: 22, radius: 0.5, angle: 180, speed: [4, 14], drag: 5, drift: [0, 2.2, 0], lifetime: [0.45, 0.95], size: [3, 4.6], sizeOverLife: fx.bloom(0.3), alphaOverLife: fx.linger }),
  fx.light('Core', 'puff', { burst: 6, angle: 180, speed: [1, 5], drag: 5, drift: [0, 2.2, 0], lifetime: [0.35, 0.6], size: [2, 3], color: '#FFD070C0', sizeOverLife: fx.bloom(0.4), alphaOverLife: fx.fade }),
  fx.matter('Smoke', 'puff', soot { delay: 0.1, burst: 16, radius: 1, angle: 180, speed: [2, 8], drag: 3.2, drift: [breeze[0], 2.1, breeze[2]], lifetime: [1.8, 3.4], size: [4, 6.2], spin: [-30, 30], sizeOverLife: fx.bloom(0.4), alphaOverLife: [[0, 0], [0.08, 1], [0.45, 0.85], [1, 0]] }),
  fx.light('Embers', 'streak', fx.streaks(6) { burst: 44, angle: 180, speed: [7, 20], drag: 1.2, gravity: 0.8, drift: [0, 3, 0], lifetime: [0.5, 1.4], size: [0.12, 0.2], color: '#FFE0A0', endColor: '#FF5A18', alphaOverLife: fx.linger }),
  fx.matter('Debris', 'chip', { burst: 22, angle: 180, speed: [5, 12], gravity: 1.2, drift: [0, 4, 0], lifetime: [1, 1.7], size: [0.15, 0.42], spin: [-500, 500], color: '#2C2826', otherColor: '#5A4A40', alphaOverLife: fx.linger }),
]);

{
  'Explosion.template': explosion,
  'Smoke.template': s.object('Smoke', children=[smoke(6, [2.4, 3.6])]),
  'Fire.template': s.object('Fire', children=[
    smoke(4, [2, 3]) { position: [0, 1, 0] },
    fx.fire('Flames', 'puff', flames + fx.endless(26) { radius: 0.45, drift: [0.1, 2, 0], lifetime: [0.5, 0.95], size: [1.1, 1.7], sizeOverLife: [[0, 0.6], [0.25, 1], [1, 0.15]], alphaOverLife: [[0, 0], [0.1, 1], [0.7, 0.9], [1, 0]] }),
    fx.light('Glow', 'glow', fx.endless(6) { lifetime: [0.4, 0.6], size: [3, 4], color: '#FF8A3050', alphaOverLife: fx.swell }, { position: [0, 0.5, 0] }),
  ]),
  // Rides on a rocket that flies along +z.
  'RocketTrail.template': s.object('RocketTrail', children=[
    fx.trail('Wake', 'Wake', { lifetime: 0.9, minPointDistance: 1, startWidth: 0.15, endWidth: 1.1, startColor: '#F0ECE6C0', endColor: '#D0D0D000' }),
    fx.fire('Exhaust', 'flash', fx.endless(40) { lifetime: [0.06, 0.06], size: [0.35, 0.5], minScreenSize: 0.02, worldSpace: false }),
  ]),
}
