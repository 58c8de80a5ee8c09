// The hits point back along the bullet's path, towards the shooter. They stay when they have played out: the pool of
// blood is laid beneath the one that killed.
local fx = import 'effects.libsonnet';
local s = import 'scene.libsonnet';

local red = { color: '#C4161F', otherColor: '#7E0B12' };
local throughTheBody = { rotation: [0, 180, 0] };

local drops(name, count, angle, speed, size, keys={}) = fx.matter(name, 'drop', red + fx.streaks(1.8) {
  burst: count,
  angle: angle,
  speed: speed,
  gravity: 0.9,
  drag: 1.2,
  lifetime: [0.35, 0.75],
  size: size,
  alphaOverLife: fx.linger,
}, keys);
local mist(name, count, speed, size, keys={}) = fx.matter(name, 'puff', {
  burst: count,
  angle: 28,
  speed: speed,
  drag: 7,
  gravity: 0.1,
  lifetime: [0.3, 0.6],
  size: size,
  color: '#B8141CB8',
  otherColor: '#8A0E1490',
  sizeOverLife: fx.bloom(0.2),
  alphaOverLife: fx.fade,
}, keys);
local splash(size, fields={}) = fx.matter('Splash', 'splash', red { burst: 2, speed: [0.6, 1.2], lifetime: [0.16, 0.22], size: size, sizeOverLife: fx.bloom(0.3), alphaOverLife: fx.linger } + fields);

{
  'BloodHit.template': s.object('BloodHit', children=[
    splash([0.5, 0.7], { minScreenSize: 0.02 }),
    mist('Mist', 4, [0.5, 2.5], [0.35, 0.55]),
    mist('ExitMist', 5, [2, 6], [0.45, 0.75], throughTheBody),
    drops('Drops', 14, 65, [1, 3.2], [0.025, 0.05]),
    drops('ExitDrops', 14, 30, [2, 5.5], [0.025, 0.05], throughTheBody),
  ]),
  // Seen from close by and in slow motion, so it is finer and leaves the wound in view.
  'BloodKillCam.template': s.object('BloodKillCam', children=[
    splash([0.2, 0.28]),
    mist('ExitMist', 8, [1.5, 6], [0.22, 0.45], throughTheBody),
    drops('Drops', 36, 60, [0.6, 3], [0.005, 0.014]),
    drops('ExitDrops', 70, 26, [1.5, 6.5], [0.006, 0.02], throughTheBody),
  ]),
  'BloodWall.template': s.object('BloodWall', children=[
    fx.decal('Splash', 'BloodSplash', 1.2, { randomRoll: true, growSeconds: 0.15, reach: 4.5 }, throughTheBody),
  ]),
  'BloodPool.template': s.object('BloodPool', children=[fx.decal('Pool', 'BloodPool', 1.3, { growSeconds: 4 }, fx.upwards)]),
}
