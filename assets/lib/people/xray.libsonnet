// The bones and organs that the kill camera lays bare.
local sc = import 'sculpt.libsonnet';
local skeleton = import 'skeleton.libsonnet';

local ivory = '#e9e0c8', hollow = '#20100e';
// One skeleton has to fit inside both men and women.
local shoulder = (skeleton.shoulder.man + skeleton.shoulder.woman) / 2;
local on(bone) = { bones: { [bone]: 1 }, gloss: 0.2 };
local paired = { mirror: true };
local between(a, b, t) = [a[i] + (b[i] - a[i]) * t for i in [0, 1, 2]];
local longBone(bone, from, to, r) =
  sc.tube(
    ivory, [
      between(from, to, t)
      for t in [0, 0.03, 0.09, 0.2, 0.8, 0.92, 0.97, 1]
    ], [r * k for k in [0.9, 1.8, 1.7, 1, 0.95, 1.7, 1.9, 1]]
  ) + on(bone) + paired;

local skull = {
  shapes: sc.all([
    sc.upright(ivory, [
      [1.588, 0.027, 0.032, 0.02, 0.052],
      [1.612, 0.036, 0.046, 0.04, 0.042],
      [1.632, 0.068, 0.076, 0.07, 0.008],
      [1.662, 0.071, 0.08, 0.088],
      [1.69, 0.074, 0.089, 0.094],
      [1.725, 0.074, 0.083, 0.092],
      [1.753, 0.061, 0.066, 0.076],
      [1.771, 0.037, 0.04, 0.046],
      [1.777, 0, 0, 0],
    ], 20) {
      tags: ['skull'],
      detail: 3.5,
      crowding: 0.3,
      square: 2.3,
      crease: 100,
      bumps: [{ at: [0.032, 1.662, 0.078], radii: [0.026, 0.024, 0.04], push: [0, 0, -0.018] }],
    },
    sc.loft(ivory, [
      { at: point, size: [0.007, 0.018, 0.018] }
      for point in [
        [0.058, 1.625, 0],
        [0.052, 1.582, 0.012],
        [0.036, 1.566, 0.055],
        [0.016, 1.564, 0.079],
        [-0.016, 1.564, 0.079],
        [-0.036, 1.566, 0.055],
        [-0.052, 1.582, 0.012],
        [-0.058, 1.625, 0],
      ]
    ]) { front: [0, 0.95, 0.3], tags: ['jaw'], detail: 3 },
  ], on('Head')),
  paint: [
    sc.spot('skull', hollow, [0.032, 1.662], [0.02, 0.018]) { soft: 0.007 },
    sc.polygon('skull', hollow, [[-0.01, 1.648], [0.002, 1.648], [0.012, 1.622], [0.006, 1.616], [-0.01, 1.62]]),
    sc.spot('skull', '#50382860', [0.035, 1.672], [0.03, 0.022]) { view: 'side', soft: 0.02 },
    sc.line(
      'skull', '#6a584080', [[0.03, 1.78], [0.02, 1.75], [0.028, 1.73], [0.014, 1.7], [-0.03, 1.705], [-0.06, 1.68]], 0.0015
    ) { view: 'side' },
    sc.patch(['skull', 'jaw'], hollow, [-1, 0.031], [1.571, 1.601]),
    sc.patch('skull', '#fbf8ee', [0.0008, 0.0066], [1.588, 1.6]) { every: [0.0076, 0], times: 4 },
    sc.patch('jaw', '#fbf8ee', [0.0008, 0.0066], [1.572, 1.585]) { every: [0.0076, 0], times: 4 },
  ],
};

local vertebra(y) =
  local r = 0.023 - (y - 0.98) * 0.015, z = -0.036 - 0.014 * std.sin((y - 1.12) * 7.5) + std.clamp(y - 1.4, 0, 0.1) * 0.25;
  sc.upright(ivory, [[y - 0.0155, r, 0.016, 0.016, z], [y, r * 1.35, 0.018, 0.028, z], [y + 0.0155, r, 0.016, 0.016, z]], 6)
  + on(if y < 1.06 then 'Hips' else if y < 1.18 then 'Spine' else if y < 1.48 then 'Chest' else 'Neck');
local spine = [vertebra(0.98 + i * 0.034) for i in std.range(0, 18)];

local rib(y, width, depth, reach) =
  local points = [
    [0.012, y, -0.066],
    [width * 0.62, y - 0.002, -0.082],
    [width * 0.97, y - 0.016, -0.035],
    [width, y - 0.032, 0.025],
    [width * 0.7, y - 0.046, depth * 0.86],
    [reach, y - 0.032, depth],
  ];
  sc.loft(ivory, [{ at: point, size: [0.0045, 0.009, 0.009] } for point in points], 4) { front: [0, 1, 0], crease: 120 }
  + sc.scaled([0.92, 1, 0.88]) + sc.moved([0, -0.008, 0.002]) + on('Chest') + paired;

local frame = [
  rib(1.455, 0.062, 0.045, 0.01),
  rib(1.425, 0.092, 0.062, 0.01),
  rib(1.393, 0.11, 0.076, 0.01),
  rib(1.36, 0.121, 0.086, 0.01),
  rib(1.327, 0.127, 0.091, 0.01),
  rib(1.294, 0.129, 0.092, 0.012),
  rib(1.261, 0.127, 0.088, 0.03),
  rib(1.228, 0.121, 0.08, 0.055),
  rib(1.197, 0.112, 0.068, 0.07),
  sc.upright(ivory, [
    [1.235, 0.004, 0.003, 0.003, 0.092],
    [1.27, 0.015, 0.005, 0.005, 0.094],
    [1.35, 0.014, 0.005, 0.005, 0.083],
    [1.435, 0.022, 0.006, 0.006, 0.046],
  ], 6) + sc.scaled([1, 1, 0.9]) + on('Chest'),
  sc.tube(
    ivory, [[0.015, 1.432, 0.04], [0.08, 1.436, 0.028], [shoulder - 0.02, 1.425, 0]], 0.008, 5, [0, 1, 0]
  ) + on('Chest') + paired,
  sc.slab(ivory, [[-0.06, 0.97], [-0.05, 1.05], [0.03, 1.055], [0.06, 1.0], [0.025, 0.915], [-0.025, 0.91]], 0.018, 0.007, 0.025)
  + sc.moved([0, -0.92, 0]) + sc.rotated([0, 35, -16]) + sc.moved([0.062, 0.92, -0.015]) + on('Hips') + paired,
  sc.tube(
    ivory, [[0.07, 0.93, 0], [0.003, 0.9, 0.045], [0.04, 0.855, 0.005], [0.068, 0.9, -0.02]], 0.012, 5, [0, 0.3, 1]
  ) + on('Hips') + paired,
  sc.upright(ivory, [[0.89, 0.006, 0.006, 0.006, -0.06], [0.985, 0.045, 0.014, 0.014, -0.055]], 6) + on('Hips'),
  longBone('RightUpperArm', [shoulder - 0.006, 1.415, 0], [shoulder, 1.135, 0], 0.012),
  longBone('RightForearm', [shoulder, 1.135, 0.009], [shoulder, 0.888, 0.012], 0.007),
  longBone('RightForearm', [shoulder, 1.14, -0.011], [shoulder, 0.888, -0.01], 0.007),
  longBone('RightThigh', [0.1, 0.935, 0], [0.09, 0.5, 0], 0.016),
  longBone('RightShin', [0.086, 0.498, 0.004], [0.088, 0.08, 0], 0.0135),
  longBone('RightShin', [0.108, 0.48, -0.012], [0.103, 0.08, -0.008], 0.006),
];


{
  bones: skull { shapes+: spine + frame },
  shoulder: shoulder,
  heart: {
    shapes: [
      sc.upright('#c01822', [
        [-0.062, 0, 0, 0],
        [-0.045, 0.02, 0.018, 0.018],
        [-0.01, 0.04, 0.034, 0.034],
        [0.022, 0.044, 0.036, 0.036],
        [0.042, 0.03, 0.026, 0.026],
        [0.048, 0, 0, 0],
      ], 12) { tags: ['heart'] } + sc.rotated([0, 0, -24]),
      sc.tube(
        '#d8343a', [
          [0.012, 0.03, 0.005],
          [0.016, 0.068, 0.002],
          [-0.002, 0.082, -0.01],
          [-0.016, 0.062, -0.026],
        ], 0.012, 8, [1, 0, 1]
      ),
      sc.tube('#4a58b0', [[0.036, 0.01, -0.004], [0.04, 0.078, -0.008]], 0.009, 8),
      sc.tube('#6a50a0', [[0.004, 0.026, 0.024], [-0.012, 0.054, 0.016], [-0.036, 0.058, 0.002]], 0.009, 8, [0, 0, 1]),
    ],
    paint: [
      sc.blotches('heart', '#70081480', 0.025, 0.4, 1, 0.4),
      sc.line(
        'heart', '#f0b890', [[0.012, 0.03], [-0.004, 0.005], [-0.006, -0.02], [-0.02, -0.045]], 0.003
      ) { mirror: false, view: 'around' },
    ],
  },
  // A glowing crack that spreads over the skull.
  fracture: {
    shapes: [
      sc.tube(
        '#ff3820', [
          [point[0] * 1.04, point[1] - skeleton.slots.head[1], point[2] * 1.04]
          for point in path
        ], [0.001, 0.0035, 0.003, 0.0035, 0.001], 4, [0.3, 0.2, 1]
      ) { mirror: true }
      for path in [
        [[0.002, 1.7, 0.09], [0.016, 1.725, 0.083], [0.008, 1.753, 0.067], [0.024, 1.768, 0.036], [0.012, 1.777, -0.01]],
        [[0.016, 1.725, 0.083], [0.046, 1.715, 0.07], [0.06, 1.735, 0.04], [0.075, 1.715, 0], [0.066, 1.73, -0.045]],
        [[0.012, 1.777, -0.01], [0.034, 1.762, -0.046], [0.02, 1.748, -0.077], [0.04, 1.715, -0.082], [0.022, 1.68, -0.09]],
      ]
    ],
  },
}
