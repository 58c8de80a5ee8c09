// Falls around whichever camera draws the world.
local fx = import 'effects.libsonnet';

fx.matter('Rain', 'streak', fx.streaks(30) + fx.endless(750) {
  prewarm: true,
  aroundCamera: true,
  box: [18, 14, 18],
  maxParticles: 1600,
  drift: [1.6, -15, 0.6],
  lifetime: [2, 2],
  size: [0.018, 0.03],
  color: '#F0F6FF98',
  otherColor: '#F0F6FF50',
})
