// The skeleton that the kill camera shows inside its victim, and the bursts of the skull and the heart.
local anim = import 'animation.libsonnet';
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';

local uniform(size) = [size, size, size];

// An animator that is switched on by the hit, and runs in real time through the slow motion.
local highlight(name, track) = s.c('Animator', {
  unscaledTime: true,
  controller: anim.controller(name, states=[anim.state('Hit', anim.clip(name + 'Hit', tracks=[track]))]),
}) + s.disabled;

// Chips fly off along a spiral over the sphere, and fall.
local chips(count, size) =
  local heading(i) =
    local y = 1 - 1.5 * (i + 0.5) / count, ring = std.sqrt(1 - y * y), turn = i * 2.4;
    [ring * std.cos(turn), y, ring * std.sin(turn)];
  local place(i, reach, fall) = local h = heading(i), k = reach * (0.6 + (i % 4) * 0.2); [h[0] * k, h[1] * k - fall, h[2] * k];
  s.object('Chips', components=[s.c('ClipPlayer', {
    playOnWake: true,
    clips: [anim.clip('Burst', tracks=s.flat([
      [
        anim.position('Chip%d' % i, [[0, place(i, 0.05, 0)], [0.04, place(i, 0.17, 0)], [0.2, place(i, 0.45, 0.06)], [0.6, place(i, 0.8, 0.9)]]),
        anim.rotation('Chip%d' % i, [[0, [i * 50, i * 80, 0]], [0.6, [i * 50 + 900, i * 80, 700]]]),
        anim.scale('Chip%d' % i, [[0.4, uniform(size)], [0.6, uniform(0)]]),
      ]
      for i in std.range(0, count - 1)
    ]))],
  })], children=[s.instance('People/Xray/Splinter', { name: 'Chip%d' % i, scale: size }) for i in std.range(0, count - 1)]);

local burst(name, count) = s.object(name, { layer: layers.victim }, [s.c('HeadEffect', { bone: 'Bone' })], [
  s.object('Bone', children=[chips(count, 1)]),
]);

{
  'SkullBurst.template': burst('SkullBurst', 14),
  'HeartBurst.template': burst('HeartBurst', 7),
  '骷髅身体.template': s.instance('People/Xray/Bones', {
    name: 'Skeleton',
    layer: layers.victim,
    overrides: {
      HeadSlot: {
        children: [s.object('Skull', components=[highlight('Skull', anim.scale('Fracture', [[0, uniform(0.6)], [0.12, uniform(1.04)], [0.3, uniform(1)]]))], children=[
          s.instance('People/Xray/Fracture', { name: 'Fracture', scale: 0 }),
        ])],
      },
      BodySlot: {
        children: [s.object('Ribcage', { position: [-0.025, 0.01, 0.022] }, [highlight('Ribcage', anim.scale('Organ', [[0, uniform(1)], [0.1, uniform(1.6)]]))], [
          s.instance('People/Xray/Heart', { name: 'Organ' }),
        ])],
      },
    },
  }, [s.c('KillModel', {
    head: 'HeadSlot/Skull',
    headTra: 'HeadSlot/Skull',
    headEffect: '@骷髅/SkullBurst',
    heart: 'BodySlot/Ribcage',
    heartTra: 'BodySlot/Ribcage',
    heartEffect: '@骷髅/HeartBurst',
    heartObj: 'Organ',
  })]),
}
