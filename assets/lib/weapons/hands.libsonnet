// The player's gloved hands and sleeves, each with what it holds at the origin.
local sc = import 'sculpt.libsonnet';

local glove = '#4a463e', pad = '#2a2926', skin = '#d8a47c', cloth = '#4c5640';
local leather = { tags: ['glove'], gloss: 0.15, crease: 100 };
local along(a, b, t) = [a[i] + (b[i] - a[i]) * t for i in [0, 1, 2]];

// A gloved root and a bare tip, through knuckle, two joints and the tip.
local finger(points, r, front) = [
  sc.tube(
    glove, [
      points[0],
      along(points[0], points[1], 0.8),
      along(points[1], points[2], 0.2),
      along(points[1], points[2], 0.55),
    ], [r * 1.2, r * 1.15, r * 1.12, r * 1.08], 8, front
  ) + leather,
  sc.tube(
    skin, [
      along(points[1], points[2], 0.4),
      along(points[1], points[2], 0.85),
      along(points[2], points[3], 0.2),
      along(points[2], points[3], 0.82),
      points[3],
    ], [r * 0.97, r * 0.97, r * 0.95, r * 0.85, r * 0.45], 8, front
  ) { crease: 100, shade: 0.4 },
  sc.ball(pad, points[0], r * 1.35) + leather,
];
local arm(wrist, elbow, front) = [
  sc.tube(pad, [along(wrist, elbow, t) for t in [-0.03, -0.015, 0.06, 0.065]], [0.027, 0.032, 0.034, 0.028], 12, front) + leather,
  sc.tube(skin, [along(wrist, elbow, t) for t in [0.04, 0.2]], [0.029, 0.034], 12, front),
  sc.tube(
    cloth, [
      along(wrist, elbow, t)
      for t in [0.135, 0.137, 0.21, 0.22, 0.3, 0.38, 0.5, 1, 1.6]
    ], [0.03, 0.04, 0.043, 0.04, 0.049, 0.046, 0.054, 0.06, 0.062], 12, front
  ) { tags: ['sleeve'] },
];
local palm(points, sizes, front) = sc.tube(glove, points, sizes, 12, front) + leather + { square: 2.6 };
local paint = [
  sc.blotches('glove', '#00000020', 0.012, 0.4, 1, 0.4),
  sc.blotches('sleeve', '#333d2c', 0.05, 0.4, 1),
  sc.blotches('sleeve', '#7a7650', 0.05, 0.34, 2),
];

{
  // Round an upright grip.
  Grip: {
    paint: paint,
    shapes: [palm(
              [[0.03, -0.016, -0.075], [0.027, -0.006, -0.04], [0.029, 0, 0], [0.03, 0, 0.018]], [
                [0.021, 0.027, 0.027],
                [0.021, 0.042, 0.042],
                [0.014, 0.044, 0.044],
                [0.008, 0.038, 0.038],
              ], [0, 1, 0]
            )]
            + finger([
              [0.028, 0.032, 0.014],
              [0.025, 0.034, 0.056],
              [0.009, 0.032, 0.074],
              [-0.008, 0.03, 0.074],
            ], 0.0092, [0, 1, 0])
            + std.flattenArrays([
              finger([
                [0.029, y, 0.014 + y * 0.3],
                [0.018, y, 0.046 + y * 0.3],
                [-0.012, y, 0.046 + y * 0.3],
                [-0.026, y, 0.022 + y * 0.3],
              ], 0.0095 + y * 0.03, [0, 1, 0])
              for y in [0.01, -0.011, -0.031]
            ])
            + finger([
              [0.014, 0.016, -0.045],
              [-0.018, 0.034, -0.028],
              [-0.027, 0.034, 0.006],
              [-0.026, 0.028, 0.034],
            ], 0.0115, [0, 1, 0])
            + arm([0.03, -0.018, -0.075], [0.13, -0.13, -0.33], [0, 1, 0]),
  },
  // Under a fore-end, with the thumb along its near side.
  Cradle: {
    paint: paint,
    shapes: [palm(
              [
                [-0.045, -0.045, -0.05],
                [-0.022, -0.022, -0.02],
                [0.006, -0.014, 0.006],
                [0.024, -0.012, 0.018],
              ], [[0.026, 0.021, 0.021], [0.043, 0.02, 0.02], [0.046, 0.014, 0.014], [0.04, 0.008, 0.008]], [-0.3, 1, 0]
            )]
            + std.flattenArrays([
              finger([
                [0.016 - z * 0.1, -0.012, z],
                [0.035, 0.008, z + 0.012],
                [0.034, 0.034, z + 0.018],
                [0.026, 0.052 - std.abs(z - 0.025) * 0.3, z + 0.02],
              ], 0.0095, [0, 0, 1])
              for z in [0.05, 0.029, 0.008, -0.013]
            ])
            + finger([
              [-0.03, -0.018, -0.015],
              [-0.038, 0.01, 0.012],
              [-0.034, 0.028, 0.042],
              [-0.03, 0.034, 0.072],
            ], 0.012, [1, 0, 0])
            + arm([-0.046, -0.046, -0.052], [-0.17, -0.17, -0.27], [0, 1, 0]),
  },
}
