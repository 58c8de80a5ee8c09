// The turntable under a weapon in the menus. Its top is at the origin.
local palette = import 'palette.libsonnet';
local sc = import 'sculpt.libsonnet';

local disc(color, profile) = sc.upright(color, [[point[0], point[1], point[1], point[1]] for point in profile], 64) { crease: 25 };

{
  baker: 'sculpt',
  output: 'Interface/WeaponStand',
  textureSize: 128,
  shade: 0,
  shapes: [
    disc('#131a25', [[-0.05, 0.47], [-0.016, 0.5], [-0.012, 0.5]]) { gloss: 0.2 },
    disc(palette.accent, [[-0.013, 0.492], [-0.007, 0.492]]),
    disc('#222c3b', [[-0.008, 0.48], [-0.003, 0.48], [0, 0.472]]) { gloss: 0.12 },
    disc('#35465e', [[-0.002, 0.404], [0.0004, 0.404]]),
    disc('#283446', [[-0.002, 0.4], [0.0008, 0.4]]) { gloss: 0.12 },
  ],
}
