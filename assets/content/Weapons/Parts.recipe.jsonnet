local sc = import 'sculpt.libsonnet';
local catalogue = import 'weapons/catalogue.libsonnet';
local hands = import 'weapons/hands.libsonnet';
local parts = import 'weapons/parts.libsonnet';
local recipes = import 'weapons/recipes.libsonnet';

// What the kill camera follows is several times life size, with its nose at the origin.
local bullet = {
  shapes: [sc.turned('#cc7c44', [
    [-0.12, 0.011],
    [-0.104, 0.0148],
    [-0.06, 0.015],
    [-0.042, 0.0135],
    [-0.024, 0.0098],
    [-0.01, 0.0052],
    [0, 0.0008],
  ], sides=24) { gloss: 0.9, tags: ['jacket'] }],
  paint: [
    sc.stripes('jacket', '#70381c70', [0, 0.007, 0.0006], 0.22) {
      polygon: [[-0.104, -1], [-0.064, -1], [-0.064, 1], [-0.104, 1]],
      view: 'side',
    },
    sc.patch('jacket', '#5c2c14', [-0.062, -0.059], [-1, 1]) { view: 'side' },
    sc.patch('jacket', '#6a6c72', [-1, -0.1198], [-0.008, 0.008]) { view: 'side' },
  ],
};
local noseAtOrigin(name, thing, nose=0) = recipes.sculpted('Weapons/Rounds/' + name, [thing], 256) { origin: [0, 0, nose] };

[
  recipes.sculpted('Weapons/Parts/%sModel' % name, [parts[name]], if std.startsWith(name, 'Scope') then 384 else 128)
  for name in std.objectFields(parts)
]
+ [recipes.sculpted('Weapons/Hands/' + name, [hands[name]], 384) for name in std.objectFields(hands)]
+ [
  noseAtOrigin('BulletModel', bullet, 0),
  noseAtOrigin('PelletModel', { shapes: [sc.ball('#8a8e96', [0, 0, 0], 0.008, 12) { gloss: 0.8 }] }, 0) { textureSize: 32 },
  noseAtOrigin('RocketModel', catalogue.Wyvern.round, 0.8),
  noseAtOrigin('QuarrelModel', catalogue.Hush.round, 0.52),
]
