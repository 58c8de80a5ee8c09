// The kick of the hands for a pistol, a shotgun and an assault rifle.
local anim = import 'animation.libsonnet';

local rest = [0, 0, 0];
local kick(name, seconds, back, rise) = anim.clip(name, tracks=[
  anim.position('Recoil', [[0, rest], [0.035, [0, 0, -back]], [seconds, rest]], ease='Smooth'),
  anim.rotation('Recoil', [[0, rest], [0.05, [-rise, rise / 8, 0]], [seconds, rest]], ease='Smooth'),
]);

{
  'FireShou.asset': kick('FireShou', 0.22, 0.02, 2.2),
  'FireXian.asset': kick('FireXian', 0.4, 0.05, 3.2),
  'FireChongfeng.asset': kick('FireChongfeng', 0.1, 0.014, 0.5),
}
