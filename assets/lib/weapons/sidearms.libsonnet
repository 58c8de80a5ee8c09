// Shotguns, pistols, the launcher and the crossbow. See `weapon` in catalogue.libsonnet for the fields.
local finishes = import 'finishes.libsonnet';
local sc = import 'sculpt.libsonnet';

local side = { view: 'side' };
local shotgun(finish, muzzle) = {
  kind: 'shotgun',
  finish: finish,
  muzzle: muzzle,
  action: 'pump',
  bore: 0.013,
  sight: [0.05, 0.028],
  support: [0.32, -0.054],
  well: [0.09, -0.05],
};
local pistol(finish, muzzle) = {
  kind: 'pistol',
  finish: finish,
  muzzle: muzzle,
  action: 'slide',
  butt: -0.1,
  middle: -0.06,
  bore: 0.008,
  sight: [-0.025, 0.014],
  grip: [-0.056, -0.075],
  support: [-0.05, -0.095],
  well: [-0.07, -0.14],
};

local pumpAction(k, muzzle, tube) = [
  k.barrel(0.15, muzzle, 0.0115),
  k.trigger(-0.048),
  k.rail(-0.01, 0.12, 0.028),
  {
    shapes: [
      k.plate([
        [-0.06, -0.048],
        [-0.06, -0.008],
        [-0.01, 0.018, 0.035],
        [0.17, 0.018],
        [0.17, -0.048],
      ], 0.038, 0.006) + k.metal + sc.tagged('upper'),
      k.rod([0.16, tube], 0.0115, y=-0.029) + k.metal,
      k.rod([tube - 0.005, tube + 0.02], 0.013, y=-0.029) + k.trim + sc.tagged('ribbed'),
      k.box([tube - 0.04, tube - 0.022], [-0.043, 0.014], 0.028, 0.01) + k.metal,
      k.box([0.23, 0.41], [-0.054, -0.008], 0.048, 0.016, 0.008) + k.furniture + k.moving + sc.tagged('pump'),
      k.pin(-0.02, -0.034, 0.04),
      k.pin(0.04, -0.036, 0.04),
    ],
    paint: k.slots('upper', 0.07, -0.004, 0.075, 0.02, 1) + [
      sc.patch('upper', '#9aa0a8', [0.08, 0.135], [-0.01, 0.002]) + side,
      sc.patch('pump', '#00000080', [0.255, 0.259], [-1, 1]) + side + { every: [0.0125, 0], times: 11 },
    ],
  },
];
local fowlingButt(k) = {
  shapes: [
    k.plate([
      [-0.05, -0.002],
      [-0.05, -0.05],
      [-0.085, -0.075, 0.02],
      [-0.105, -0.118, 0.007],
      [-0.14, -0.105, 0.007],
      [-0.152, -0.088, 0.012],
      [-0.36, -0.155],
      [-0.356, -0.036],
      [-0.175, -0.022, 0.014],
      [-0.14, -0.038, 0.016],
    ], [0.046, 0.036], 0.013) + k.furniture + sc.tagged('stock'),
    k.buttPad(-0.357, -0.034, -0.157),
  ],
  paint: k.checkering('stock', [[-0.075, -0.035], [-0.1, -0.078], [-0.11, -0.1], [-0.134, -0.092], [-0.115, -0.048]]),
};
local spareShells(k) = k.shapes(sc.all([
  k.rod([0, 0.05], 0.009) { color: '#b82820', gloss: 0.3 },
  k.rod([0.046, 0.062], 0.0098) { color: '#d8b050', gloss: 0.8 },
], sc.rotated([-90, 0, 0]) + sc.moved([0.029, -0.05, -0.02]) + { every: [0, 0, 0.021], times: 4 }));

local slidePistol(k, muzzle, height, frame, slide) = [
  k.trigger(-0.03),
  {
    shapes: [
      k.plate([
        [-0.078, -0.012],
        [-0.074, height, 0.004],
        [muzzle - 0.004, height, 0.004],
        [muzzle - 0.002, -0.012],
      ], 0.027, 0.0039) + slide + k.moving + sc.tagged('slide'),
      k.box([muzzle - 0.016, muzzle - 0.008], [height - 0.002, height + 0.005], 0.004, 0) + k.trim + k.moving,
      k.box([-0.072, -0.064], [height - 0.002, height + 0.005], 0.018, 0.001) + k.polymer + k.moving,
      sc.turned('#000000', [[0.02, 0.007], [muzzle, 0.007], [muzzle, 0.0045], [muzzle - 0.01, 0.0045]]) + k.trim,
      k.plate([
        [-0.09, -0.012],
        [muzzle - 0.008, -0.01],
        [muzzle - 0.012, -0.032],
        [-0.03, -0.034],
        [-0.07, -0.034],
        [-0.088, -0.02],
      ], 0.026, 0.003) + frame + sc.tagged('frame'),
      k.plate([
        [-0.02, -0.025],
        [-0.026, -0.066, 0.006],
        [-0.043, -0.132, 0.004],
        [-0.098, -0.126, 0.007],
        [-0.07, -0.04, 0.014],
        [-0.078, -0.02],
      ], 0.03, 0.008) + frame + sc.tagged('grip'),
      k.box([-0.036, -0.006], [-0.019, -0.013], 0.031, 0.001, 0.002) + k.trim,
      k.pin(0.012, -0.022, 0.029, 0.0028),
      k.pin(-0.03, -0.052, 0.033, 0.004),
      k.plate([[-0.041, -0.128], [-0.041, -0.139], [-0.098, -0.133], [-0.095, -0.123]], 0.031) + k.polymer + { node: 'Magazine' },
    ],
    paint: [
      sc.line('slide', '#00000090', [[-0.068, -0.007], [-0.065, height - 0.005]], 0.0018) + side + { every: [0.0045, 0], times: 7 },
      sc.patch('slide', '#101114', [-0.008, 0.028], [0.001, 1]) + side,
      sc.patch('slide', '#a8aeb6', [-0.0065, 0.0265], [0.0025, 1]) + side,
      k.marking('slide', 0.045, -0.004),
      sc.patch('frame', '#00000080', [0.058, 0.062], [-1, -0.024]) + side + { every: [0.011, 0], times: 4 },
    ] + k.checkering('grip', [[-0.038, -0.058], [-0.052, -0.12], [-0.088, -0.116], [-0.067, -0.052]]),
  },
];

local rocket = [
  sc.turned('#5c6a3c', [
    [0.4, 0.018],
    [0.5, 0.02],
    [0.58, 0.046],
    [0.63, 0.046],
    [0.76, 0.013],
  ], sides=18) { gloss: 0.3, tags: ['rocket'] },
  sc.turned('#a8aeb6', [[0.755, 0.013], [0.79, 0.009], [0.8, 0.004]]) { gloss: 0.7 },
];
local rocketBands = [sc.patch('rocket', '#e8c030', [0.595, 0.612], [-1, 1]) + side];
local quarrel = [
  sc.turned('#2c2e34', [[0.06, 0.0045], [0.47, 0.0045]], sides=8) { gloss: 0.5 },
  sc.turned('#c8ced6', [[0.465, 0.004], [0.475, 0.013], [0.52, 0]], sides=4) { gloss: 0.9, crease: 20 },
] + [
  sc.slab('#f06020', [[0.07, 0], [0.075, 0.017], [0.11, 0.015], [0.145, 0]], 0.0015) + sc.rotated([0, 0, roll])
  for roll in [0, 110, -110]
];
local bow(k, node, tip, nock) = sc.all([
  sc.loft('#000000', [
    { at: [p[0], -0.01, p[1]], size: [0.006, p[2], p[2]] }
    for p in [
      [0.015, 0.42, 0.02],
      [0.12, 0.405, 0.02],
      [(0.12 + tip[0]) / 2 + 0.015, (0.405 + tip[1]) / 2 + 0.012, 0.016],
      [tip[0], tip[1], 0.011],
    ]
  ], 8) { front: [0, 1, 0], square: 4 } + k.furniture,
  sc.upright('#000000', [[-0.016, 0.024, 0.024, 0.024, tip[1]], [-0.002, 0.024, 0.024, 0.024, tip[1]]], 12, tip[0]) + k.trim,
  sc.tube('#d8d4c4', [[tip[0], -0.006, tip[1] - 0.02], [0, 0, nock]], 0.0018, 4, [0, 1, 0]),
], { node: node, mirror: true, shadeGroup: if node == 'BowLoaded' then 0 else 1 });

{
  Tusker: shotgun(finishes.walnut, 0.66) {
    pieces(k): pumpAction(k, 0.66, 0.52) + [
      fowlingButt(k),
      k.shapes([k.box([0.17, 0.65], [0.01, 0.017], 0.007, 0) + k.metal, sc.ball('#e0c060', [0, 0.02, 0.64], 0.003)]),
    ],
  },
  Drover: shotgun(finishes.beech { trim: '#b4b8bc' }, 0.62) {
    action: 'self',
    support: [0.24, -0.056],
    pieces(k): [
      k.barrel(0.08, 0.62, 0.0115),
      k.trigger(-0.048),
      k.rail(0.01, 0.1, 0.028),
      fowlingButt(k),
      {
        shapes: [
          sc.turned('#000000', [[0.08, 0.014], [0.2, 0.0125], [0.62, 0.0115], [0.62, 0.008], [0.6, 0.008]], y=-0.025) + k.metal,
          k.box([0.1, 0.61], [0.008, 0.018], 0.008, 0) + k.metal + sc.tagged('ribbed'),
          k.plate([
            [-0.06, -0.05],
            [-0.055, -0.002],
            [0, 0.016, 0.02],
            [0.04, 0.017],
            [0.045, -0.012, 0.01],
            [0.11, -0.016],
            [0.11, -0.05, 0.016],
          ], 0.042, 0.006) + k.trim + sc.tagged('lock'),
          k.box([0.035, 0.1], [-0.02, 0.016], 0.032, 0.008) + k.metal,
          k.plate([
            [0.11, -0.008],
            [0.37, -0.008],
            [0.385, -0.046, 0.014],
            [0.11, -0.056],
          ], 0.046, 0.015) + k.furniture + sc.tagged('fore'),
          k.plate([[-0.06, 0.004], [-0.01, 0.022], [-0.005, 0.012]], 0.012) + k.metal,
          k.pin(0.09, -0.033, 0.045, 0.008),
        ],
        paint: [sc.blotches('lock', '#30343c70', 0.009, 0.42, 2) { polygon: [[-0.04, -0.04], [-0.035, -0.008], [0.03, 0.004], [0.07, -0.04]] } + side] + k.checkering('fore', [[0.16, -0.02], [0.15, -0.043], [0.32, -0.038], [0.33, -0.02]]),
      },
    ],
  },
  Bulwark: shotgun(finishes.urban, 0.58) {
    butt: -0.33,
    pieces(k): pumpAction(k, 0.58, 0.54) + [
      k.grip(-0.046),
      k.slidingButt(-0.058),
      k.shroud(0.18, 0.48, 0.0165),
      spareShells(k),
      k.frontSight(0.55, 0.036, 0.01),
    ],
  },
  Maelstrom: shotgun(finishes.plain('#c8a030'), 0.54) {
    action: 'self',
    sight: [0.05, 0.042],
    support: [0.28, -0.044],
    well: [0.1, -0.12],
    butt: -0.36,
    pieces(k): [
      k.receiver(-0.08, 0.18, [0.06, 0.14], top=0.03, width=0.05),
      k.handguard(0.18, 0.42, top=0.03, bottom=-0.042),
      k.rail(-0.05, 0.4, 0.042),
      k.barrel(0.3, 0.54, 0.013),
      k.trigger(-0.05),
      k.grip(-0.05),
      k.fixedButt(-0.08),
      k.drum(0.1, -0.055, 0.072),
      k.foregrip(0.36, -0.04),
    ],
  },

  Midge: pistol(finishes.plain('#a89068'), 0.11) { pieces(k): slidePistol(k, 0.11, 0.014, k.furniture, k.metal) },
  Sexton: pistol(finishes.walnut { metal: '#70767e' }, 0.2) {
    action: 'self',
    sight: [0.01, 0.016],
    grip: [-0.07, -0.085],
    well: [0.01, -0.03],
    butt: -0.12,
    pieces(k): [
      k.trigger(-0.046),
      {
        shapes: [
          k.plate([
            [-0.075, -0.05],
            [-0.068, -0.02, 0.012],
            [-0.04, -0.008, 0.01],
            [-0.03, 0.015],
            [0.062, 0.015],
            [0.062, -0.036],
            [0.045, -0.05],
          ], 0.02, 0.003) + k.metal,
          k.rod([-0.012, 0.042], 0.0235, y=-0.014, sides=18) + k.trim + sc.tagged('cylinder'),
          sc.turned('#000000', [[0.05, 0.0095], [0.2, 0.0095], [0.2, 0.005], [0.18, 0.005]]) + k.metal,
          k.plate([
            [0.06, -0.026],
            [0.06, 0.015],
            [0.198, 0.015],
            [0.198, -0.014],
            [0.186, -0.026],
          ], 0.014, 0.003) + k.metal + sc.tagged('rib'),
          k.plate([[0.17, 0.014], [0.192, 0.024], [0.195, 0.014]], 0.004, 0) { color: '#e04828' },
          k.plate([
            [-0.04, -0.012],
            [-0.05, 0.008],
            [-0.068, 0.014],
            [-0.066, 0.019],
            [-0.04, 0.014],
            [-0.03, -0.005],
          ], 0.007, 0) + k.trim,
          k.plate([
            [-0.03, -0.04],
            [-0.04, -0.075, 0.014],
            [-0.052, -0.138, 0.007],
            [-0.112, -0.132, 0.01],
            [-0.09, -0.06, 0.03],
            [-0.066, -0.026, 0.008],
          ], 0.034, 0.011) + k.furniture + sc.tagged('grip'),
          k.pin(-0.07, -0.085, 0.036, 0.005),
          k.pin(-0.03, -0.024, 0.026, 0.005),
        ],
        paint: k.slots(
          'cylinder', 0.008, -0.028, 0.05, 0.007, 1
        ) + k.slots('cylinder', 0.008, -0.001, 0.05, 0.007, 1) + k.slots('rib', 0.075, 0.0115, 0.022, 0.003, 3),
      },
    ],
  },
  Magnate: pistol(finishes.chrome, 0.165) {
    bore: 0.01,
    sight: [-0.025, 0.019],
    pieces(k): slidePistol(k, 0.165, 0.019, k.polymer, k.metal) + [k.shapes([
      k.plate([
        [0.075, -0.014],
        [0.06, 0.021],
        [0.163, 0.021],
        [0.163, -0.03],
        [0.1, -0.03],
      ], 0.031, 0.0039) + k.metal + sc.tagged('weight'),
      k.plate([[-0.076, -0.01], [-0.094, 0.008], [-0.088, 0.013], [-0.072, 0.004]], 0.008, 0) + k.trim,
    ]) { paint: k.slots('weight', 0.095, 0.006, 0.014, 0.006, 3, 0.006) }],
  },
  Cicada: pistol(finishes.plain('#3c7c84'), 0.16) {
    middle: -0.095,
    pieces(k): slidePistol(k, 0.16, 0.014, k.polymer, k.furniture) + [
      k.magazine(-0.088, -0.13, 0.04, 0.07, -0.014, k.metal, 0.022),
      k.shapes([k.plate([
        [0.085, -0.03],
        [0.1, -0.1, 0.006],
        [0.124, -0.096, 0.006],
        [0.116, -0.03],
      ], 0.022, 0.007) + k.polymer + sc.tagged('treaded')]),
      { paint: k.slots('slide', 0.095, 0.004, 0.012, 0.005, 3, 0.005) },
    ],
  },

  Wyvern: {
    kind: 'launcher',
    finish: finishes.beech { metal: '#4c5444' },
    muzzle: 0.44,
    front: 0.8,
    butt: -0.5,
    action: 'self',
    sight: [0.05, 0.042],
    support: [0.29, -0.03],
    well: [0.5, -0.03],
    nodes: ['Round'],
    round: { shapes: rocket, paint: rocketBands },
    pieces(k): [
      k.trigger(-0.05),
      k.grip(-0.05),
      k.foregrip(0.2, -0.035),
      k.rail(-0.02, 0.13, 0.042),
      k.frontSight(0.39, 0.075, 0.022),
      k.shapes([
        sc.turned('#000000', [
          [-0.46, 0.02],
          [-0.5, 0.05],
          [-0.5, 0.056],
          [-0.38, 0.025],
          [0.4, 0.025],
          [0.405, 0.03],
          [0.44, 0.03],
          [0.44, 0.02],
        ], sides=18) + k.metal,
        sc.turned('#000000', [[-0.33, 0.028], [-0.31, 0.04], [-0.12, 0.04], [-0.09, 0.028]], sides=18) + k.furniture,
        k.rod([-0.3, -0.288], 0.042, sides=18) + k.trim + { every: [0, 0, 0.155], times: 2 },
        k.box([-0.08, 0.07], [-0.052, -0.015], 0.03, 0.003) + k.metal,
        k.box([0.17, 0.23], [-0.04, -0.015], 0.03, 0.003) + k.metal,
        k.rod([0, 0.11], 0.032, sides=18) + k.polymer,
      ]),
      { shapes: sc.all(rocket, { node: 'Round' }), paint: rocketBands },
    ],
  },
  Hush: {
    kind: 'crossbow',
    finish: finishes.woodland { trim: '#c84828' },
    muzzle: 0.46,
    front: 0.56,
    butt: -0.34,
    action: 'self',
    sight: [0.01, 0.036],
    support: [0.24, -0.058],
    well: [0.2, 0],
    scopes: 0,
    nodes: ['BowLoaded', 'BowUnloaded', 'Round'],
    hidden: ['BowUnloaded'],
    round: { shapes: quarrel },
    pieces(k): [
      k.trigger(-0.05),
      k.grip(-0.05),
      k.slidingButt(-0.075),
      k.rail(-0.06, 0.09, 0.036),
      {
        shapes: [
                  k.plate([
                    [-0.08, -0.05],
                    [-0.08, -0.008],
                    [0.44, -0.008],
                    [0.44, -0.034],
                    [0.34, -0.038],
                    [0.31, -0.062, 0.01],
                    [0.15, -0.062, 0.01],
                    [0.12, -0.05],
                  ], 0.04, 0.008) + k.furniture + sc.tagged('tiller'),
                  k.plate([
                    [-0.08, -0.01],
                    [-0.07, 0.026],
                    [0.09, 0.026],
                    [0.09, 0.016],
                    [0.05, 0.012],
                    [0.04, -0.01],
                  ], 0.034, 0.003) + k.metal,
                  k.box([0.395, 0.445], [-0.038, -0.006], 0.09, 0.004) + k.metal,
                  sc.tube(
                    '#000000', [
                      [0.035, -0.026, 0.44],
                      [0.06, -0.03, 0.52],
                      [0.04, -0.032, 0.555],
                      [0, -0.032, 0.56],
                    ], 0.005, front=[0, 1, 0]
                  ) + k.metal + { mirror: true },
                ] + bow(k, 'BowLoaded', [0.24, 0.28], 0.055)
                + bow(k, 'BowUnloaded', [0.29, 0.35], 0.33) + sc.all(quarrel, { node: 'Round' }),
        paint: k.slots('tiller', 0.14, -0.026, 0.04, 0.01, 4),
      },
    ],
  },
}
