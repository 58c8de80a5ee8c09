// The pieces that weapons are put together from, in the colours of one finish.
// The bore runs along z at y = 0, and the trigger is at z = 0. A piece is { shapes, paint }.
local sc = import 'sculpt.libsonnet';

local side = { view: 'side' };
local recess = '#101114', rubber = '#222226';

function(finish) {
  local kit = self,
  local metal = { color: finish.metal, gloss: 0.55, tags+: ['metal'] },
  local trim = { color: finish.trim, gloss: 0.75, tags+: ['metal'] },
  local polymer = { color: finish.polymer, gloss: 0.2, tags+: ['polymer'] },
  local furniture = { color: finish.furniture, gloss: finish.furnitureGloss, tags+: ['furniture'] },
  metal:: metal,
  trim:: trim,
  polymer:: polymer,
  furniture:: furniture,
  moving:: { node: 'Bolt' },

  plate(outline, width, bevel=0.002, round=0):: sc.slab(recess, outline, width, bevel, round) { tags: if bevel < 0.005 then ['edged'] else [] },
  box(z, y, width, bevel=0.002, round=0):: self.plate(
    [[z[0], y[0]], [z[1], y[0]], [z[1], y[1]], [z[0], y[1]]], width, bevel, round
  ),
  rod(z, radius, y=0, x=0, sides=12):: sc.turned(recess, [
    [z[0], radius * 0.85],
    [z[0] + 0.002, radius],
    [z[1] - 0.002, radius],
    [z[1], radius * 0.85],
  ], y, x, sides),
  // A pin or screw head that shows on both flanks.
  pin(z, y, width, radius=0.0035):: self.rod(
    [-width / 2, width / 2], radius, sides=8
  ) + sc.rotated([0, 90, 0]) + sc.moved([0, y, z]) + trim,
  shapes(shapes):: { shapes: shapes },

  slots(on, from, y, length, height, count, gap=0.012):: [
    sc.line(on, layer[0], [
      [from + height / 2, y + layer[1]],
      [from + length - height / 2, y + layer[1]],
    ], height) + side + { every: [length + gap, 0], times: count }
    for layer in [['#ffffff30', -0.0012], [recess, 0]]
  ],
  groove(on, points, width=0.0016):: sc.line(on, '#00000090', points, width) + side,
  checkering(on, points):: [sc.polygon(on, '#00000038', points) + side] + [
    sc.polygon(on, '#00000050', points) + side + { stripes: { step: [0, 0.0036, 0.0036 * way], share: 0.35 } }
    for way in [1, -1]
  ],
  marking(on, z, y):: sc.patch(on, '#d8dce070', [z, z + 0.004], [y, y + 0.004]) + side + { every: [0.006, 0], times: 6 },

  barrel(from, to, radius, fluted=false):: {
    shapes: [sc.turned(recess, [
      [from, radius * 1.3],
      [from + 0.07, radius * 1.3],
      [from + 0.11, radius * 1.08],
      [to - 0.002, radius],
      [to, radius * 0.85],
      [to, radius * 0.45],
      [to - 0.02, radius * 0.45],
    ]) + metal + sc.tagged('barrel')],
    paint: if fluted then [sc.line(
      'barrel', '#000000a0', [[from + 0.2, -radius * 0.7], [to - 0.06, -radius * 0.7]], radius * 0.3
    ) + side + { every: [0, radius * 0.7], times: 3 }] else [],
  },

  rail(from, to, y):: self.shapes([
    self.box([from, to], [y - 0.012, y - 0.003], 0.017, 0.001) + metal,
    self.box([from + 0.001, from + 0.007], [y - 0.004, y], 0.021, 0) + metal + {
      every: [0, 0, 0.011],
      times: std.floor((to - from) / 0.011),
    },
  ]),

  // `y` is the underside that the guard hangs from.
  trigger(y):: self.shapes([
    self.plate([
      [-0.03, y + 0.004],
      [-0.03, y - 0.036, 0.014],
      [0.042, y - 0.036, 0.016],
      [0.046, y + 0.004],
      [0.041, y + 0.004],
      [0.038, y - 0.0315, 0.013],
      [-0.025, y - 0.0315, 0.011],
      [-0.025, y + 0.004],
    ], 0.012, 0.001) + metal,
    self.plate([
      [-0.008, y + 0.002],
      [-0.009, y - 0.016, 0.007],
      [0.005, y - 0.027],
      [-0.002, y - 0.014, 0.006],
      [0.002, y + 0.002],
    ], 0.006, 0) + trim,
  ]),

  grip(y, material=polymer, z=0):: {
    shapes: [kit.plate([
      [z - 0.022, y + 0.01],
      [z - 0.027, y - 0.036, 0.006],
      [z - 0.036, y - 0.044, 0.006],
      [z - 0.036, y - 0.054, 0.006],
      [z - 0.056, y - 0.112, 0.007],
      [z - 0.108, y - 0.098, 0.012],
      [z - 0.07, y - 0.018, 0.016],
      [z - 0.085, y + 0.01],
    ], 0.032, 0.009) + material + sc.tagged('grip')],
    paint: kit.checkering('grip', [[z - 0.044, y - 0.035], [z - 0.062, y - 0.098], [z - 0.094, y - 0.09], [z - 0.068, y - 0.03]]),
  },

  // A box whose foot is swept forward by `curve`.
  magazine(z, y, depth, length, curve=0, material=polymer, width=0.027)::
    local at(share, edge) = [
      z + depth * edge + curve * share * share,
      y - length * share + (edge - 0.5) * curve * share * depth / length * 1.6,
    ];
    local shares = if curve == 0 then [0, 1] else [0, 0.35, 0.7, 1];
    local foot = [at(1, -0.04), at(1, 1.04)];
    {
      shapes: sc.all([
        kit.plate(
          [at(share, 0) for share in shares] + [at(share, 1) for share in std.reverse(shares)], width
        ) + material + sc.tagged('magazine'),
        kit.plate(
          [[p[0], p[1] + 0.005] for p in foot] + [[p[0], p[1] - 0.004] for p in std.reverse(foot)], width + 0.004
        ) + polymer,
      ], { node: 'Magazine' }),
      paint: [
        kit.groove('magazine', [at(share, edge) for share in [0.2, 0.45, 0.7, 0.88]], 0.004) { color: '#00000060' }
        for edge in [0.28, 0.5, 0.72]
      ],
    },
  drum(z, y, radius):: self.shapes(sc.all([
    kit.box([z - 0.03, z + 0.03], [y - 0.06, y], 0.03) + polymer,
    sc.turned(recess, [
      [-0.036, radius * 0.3],
      [-0.03, radius * 0.34],
      [-0.03, radius * 0.85],
      [-0.035, radius * 0.92],
      [-0.028, radius],
      [0.028, radius],
      [0.035, radius * 0.92],
      [0.03, radius * 0.85],
      [0.03, radius * 0.34],
      [0.036, radius * 0.3],
    ], sides=20)
    + sc.rotated([0, 90, 0]) + sc.moved([0, y - radius - 0.025, z]) + metal,
  ], { node: 'Magazine' })),

  boltAction(z=0):: {
    shapes: sc.all([
      sc.turned(recess, [[-0.045, 0.013], [-0.035, 0.018], [0.165, 0.018], [0.17, 0.015]]) + metal + sc.tagged('action'),
      sc.turned(recess, [[-0.078, 0.006], [-0.07, 0.012], [-0.045, 0.0125], [0.06, 0.011]]) + trim + kit.moving,
      sc.tube(
        recess, [[0.008, 0, -0.022], [0.034, -0.004, -0.024], [0.05, -0.026, -0.032]], 0.0042, 8, [0, 0, 1]
      ) + trim + kit.moving,
      sc.ball(recess, [0.053, -0.032, -0.034], 0.0115, 10) + metal + kit.moving,
    ], sc.moved([0, 0, z])),
    paint: [
      sc.patch('action', recess, [z + 0.025, z + 0.115], [-0.004, 0.014]) + side,
      sc.patch('action', sc.lighter(finish.trim, 0.35), [z + 0.028, z + 0.112], [-0.002, 0.011]) + side,
    ],
  },

  // An upper and a lower half, with a magazine well at `well`.
  receiver(from, to, well, material=metal, top=0.022, width=0.04):: {
    shapes: [
      kit.plate([
        [from, -0.016],
        [from, top - 0.012],
        [from + 0.016, top],
        [to, top],
        [to, -0.016],
      ], width, 0.0038) + material + sc.tagged('upper'),
      kit.plate([
        [from, -0.014],
        [from + 0.008, -0.052, 0.012],
        [well[0] - 0.008, -0.052],
        [well[0] - 0.006, -0.078],
        [well[1] + 0.008, -0.068],
        [well[1] + 0.01, -0.036, 0.008],
        [to, -0.028],
        [to, -0.014],
      ], width - 0.005, 0.003) + material + sc.tagged('lower'),
      kit.pin(from + 0.022, -0.026, width),
      kit.pin(well[1] + 0.002, -0.024, width),
      kit.pin(well[0] - 0.012, -0.042, width + 0.002, 0.005),
      kit.plate([[-0.036, -0.03], [-0.036, -0.04], [-0.01, -0.037], [-0.01, -0.033]], width + 0.003, 0.001) + trim,
      kit.rod([0, 0.028], 0.005) + sc.rotated([0, 90, 0]) + sc.moved([
        width / 2 - 0.003,
        0.004,
        well[1] - 0.005,
      ]) + trim + kit.moving,
    ],
    paint: [
      sc.patch('upper', recess, [well[0] - 0.05, well[1]], [0.001, 0.007]) + side,
      sc.patch('upper', recess, [well[0], well[1] + 0.005], [-0.008, 0.011]) + side,
      sc.patch('upper', sc.lighter(finish.trim, 0.2), [well[0] + 0.003, well[1] + 0.002], [-0.005, 0.008]) + side,
      kit.marking('lower', well[0] + 0.012, -0.042),
      sc.spot('lower', '#e04030', [-0.016, -0.026], 0.0018) + side,
    ],
  },

  handguard(from, to, material=furniture, top=0.022, bottom=-0.03):: {
    shapes: [
      kit.plate([
        [from, bottom],
        [from, top],
        [to, top],
        [to, bottom + 0.016],
        [to - 0.022, bottom],
      ], 0.046, 0.011) + material + sc.tagged('guard'),
      kit.pin(from + 0.014, bottom + 0.014, 0.047),
    ],
    paint: kit.slots('guard', from + 0.03, (top + bottom) / 2 + 0.002, 0.034, 0.009, std.floor((to - from - 0.04) / 0.046))
           + kit.slots('guard', from + 0.04, top - 0.007, 0.014, 0.004, std.floor((to - from - 0.05) / 0.026)),
  },
  shroud(from, to, radius, material=metal):: {
    shapes: [kit.rod([from, to], radius, sides=16) + material + sc.tagged('shroud')],
    paint: [
      sc.spot('shroud', recess, [from + 0.025 + row[0], row[1] * radius], [0.006, 0.0045]) + side + {
        every: [0.024, 0],
        times: std.floor((to - from - 0.035) / 0.024),
      }
      for row in [[0, 0], [0.012, 0.62], [0.012, -0.62]]
    ],
  },

  buttPad(z, top, bottom, width=0.044):: self.plate([
    [z + 0.008, top],
    [z + 0.004, bottom],
    [z - 0.02, bottom, 0.007],
    [z - 0.012, (top + bottom) / 2, 0.05],
    [z - 0.016, top, 0.007],
  ], width, 0.006) { color: rubber, tags: ['treaded'] },
  cheekRest(from, to, y, material=polymer):: [
    kit.plate([[from, y - 0.026], [from, y, 0.007], [to - 0.02, y, 0.012], [to, y - 0.026]], 0.048, 0.011) + material,
    kit.pin(from + 0.03, y - 0.034, 0.05, 0.006),
    kit.pin(to - 0.04, y - 0.034, 0.05, 0.006),
  ],

  // One-piece stocks that run from the butt to `fore`.
  sporterStock(fore, comb=-0.022):: {
    shapes: [
      kit.plate([
        [fore, -0.004, 0.006],
        [fore - 0.012, -0.042, 0.018],
        [0.18, -0.058, 0.05],
        [-0.035, -0.062, 0.025],
        [-0.072, -0.088, 0.02],
        [-0.088, -0.132, 0.007],
        [-0.13, -0.12, 0.007],
        [-0.14, -0.098, 0.014],
        [-0.36, -0.16],
        [-0.356, comb - 0.012],
        [-0.31, comb, 0.02],
        [-0.165, comb - 0.002, 0.02],
        [-0.125, -0.048, 0.022],
        [-0.055, -0.006, 0.03],
      ], [0.046, 0.04], 0.013) + furniture + sc.tagged('stock'),
      kit.buttPad(-0.357, comb - 0.01, -0.162),
      kit.pin(0.13, -0.034, 0.045),
      kit.pin(-0.01, -0.034, 0.046),
    ],
    paint: kit.checkering('stock', [[-0.06, -0.045], [-0.085, -0.085], [-0.096, -0.115], [-0.122, -0.108], [-0.105, -0.06]])
           + kit.checkering('stock', [[0.19, -0.02], [0.175, -0.044], [0.3, -0.037], [0.32, -0.02]]),
  },
  marksmanStock(fore):: {
    shapes: [
      kit.plate([
        [fore, -0.002],
        [fore - 0.02, -0.052, 0.008],
        [0.18, -0.056],
        [0.16, -0.066],
        [-0.03, -0.062, 0.012],
        [-0.048, -0.1, 0.02],
        [-0.052, -0.15, 0.007],
        [-0.108, -0.148, 0.007],
        [-0.125, -0.105, 0.014],
        [-0.235, -0.108, 0.01],
        [-0.26, -0.15, 0.008],
        [-0.36, -0.15],
        [-0.36, -0.02],
        [-0.15, -0.02, 0.012],
        [-0.115, -0.052, 0.02],
        [-0.065, -0.004, 0.025],
      ], 0.048, 0.011) + furniture + sc.tagged('stock'),
      kit.buttPad(-0.36, -0.016, -0.153, 0.046),
      kit.pin(0.13, -0.034, 0.05),
    ] + kit.cheekRest(-0.32, -0.16, 0.002),
    paint: kit.checkering('stock', [
      [-0.052, -0.07],
      [-0.063, -0.136],
      [-0.1, -0.136],
      [-0.104, -0.075],
    ]) + kit.slots('stock', fore - 0.17, -0.026, 0.034, 0.008, 3),
  },
  thumbholeStock(fore):: {
    shapes: [
      kit.plate([
        [fore, 0],
        [fore, -0.03],
        [fore - 0.05, -0.056],
        [0.17, -0.056],
        [0.15, -0.068],
        [-0.028, -0.062, 0.008],
        [-0.06, -0.16],
        [-0.108, -0.16],
        [-0.078, -0.07, 0.016],
        [-0.12, -0.052, 0.016],
        [-0.17, -0.066, 0.02],
        [-0.17, -0.125, 0.02],
        [-0.07, -0.135],
        [-0.062, -0.168, 0.006],
        [-0.2, -0.156],
        [-0.23, -0.135],
        [-0.27, -0.135],
        [-0.29, -0.158],
        [-0.36, -0.158],
        [-0.36, -0.018],
        [-0.1, -0.018],
        [-0.06, 0],
      ], 0.046, 0.008) + furniture + sc.tagged('stock'),
      kit.buttPad(-0.36, -0.014, -0.16),
    ] + [
      kit.pin(p[0], p[1], 0.048)
      for p in [[fore - 0.04, -0.02], [0.2, -0.03], [0.02, -0.035], [-0.21, -0.1], [-0.33, -0.125]]
    ] + kit.cheekRest(-0.32, -0.17, 0.004),
    paint: [
      kit.groove('stock', [[-0.085, -0.02], [-0.1, -0.055]]),
      kit.groove('stock', [[0.22, -0.016], [fore - 0.07, -0.016]], 0.005),
    ],
  },

  // Butts that join a receiver at `z`.
  fixedButt(z, material=furniture, drop=0):: self.shapes([
    kit.plate([
      [z + 0.01, 0.012],
      [z + 0.01, -0.04],
      [z - 0.05, -0.045 - drop / 2, 0.03],
      [z - 0.26, -0.118 - drop],
      [z - 0.26, 0.008 - drop],
      [z - 0.08, 0.008 - drop, 0.03],
    ], [0.044, 0.034], 0.011) + material,
    kit.buttPad(z - 0.258, 0.01 - drop, -0.12 - drop),
    kit.pin(z - 0.2, -0.07 - drop, 0.044, 0.006),
  ]),
  slidingButt(z, material=furniture):: {
    shapes: [
      kit.rod([z - 0.2, z + 0.005], 0.0145, y=-0.004) + metal,
      kit.rod([z - 0.014, z], 0.019, y=-0.004) + trim,
      kit.plate([
        [z - 0.085, 0.017],
        [z - 0.085, -0.03],
        [z - 0.15, -0.042, 0.01],
        [z - 0.215, -0.112],
        [z - 0.245, -0.112],
        [z - 0.245, 0.017],
      ], 0.042, 0.009) + material + sc.tagged('butt'),
      kit.box([z - 0.16, z - 0.105], [-0.048, -0.03], 0.018) + polymer,
      kit.buttPad(z - 0.245, 0.019, -0.115, 0.042),
    ],
    paint: [
      sc.polygon('butt', recess, [[z - 0.225, -0.04], [z - 0.18, -0.04], [z - 0.225, -0.088]]) + side,
      kit.groove('butt', [[z - 0.235, -0.018], [z - 0.095, -0.018]]),
    ],
  },
  frameButt(z, material=furniture):: self.shapes([
    kit.box([z - 0.03, z + 0.005], [-0.045, 0.01], 0.044, 0.003) + metal,
    kit.plate([
      [z - 0.02, 0],
      [z - 0.27, 0],
      [z - 0.27, -0.13],
      [z - 0.17, -0.13],
      [z - 0.07, -0.045],
      [z - 0.095, -0.045],
      [z - 0.178, -0.113],
      [z - 0.245, -0.113, 0.006],
      [z - 0.245, -0.046, 0.006],
      [z - 0.02, -0.046],
    ], 0.026, 0.0035) + material,
    kit.rod([z - 0.3, z - 0.26], 0.006, y=-0.1) + trim + { every: [0, 0.075, 0], times: 2 },
    kit.rod([-0.165, -0.12], 0.009) + sc.rotated([-90, 0, 0]) + sc.moved([0, 0, z - 0.225]) + metal + sc.tagged('treaded'),
    kit.buttPad(z - 0.295, 0.012, -0.135, 0.04),
  ] + kit.cheekRest(z - 0.245, z - 0.09, 0.024)),
  cutawayButt(z):: self.shapes([
    kit.plate([
      [z + 0.04, -0.012],
      [z + 0.04, -0.055],
      [-0.028, -0.056],
      [-0.06, -0.15],
      [-0.104, -0.15],
      [-0.082, -0.056, 0.014],
      [z - 0.2, -0.056, 0.016],
      [z - 0.2, -0.112, 0.016],
      [-0.07, -0.132],
      [-0.06, -0.158, 0.006],
      [z - 0.27, -0.14],
      [z - 0.27, -0.018],
      [z - 0.03, -0.022],
    ], 0.036, 0.008) + furniture,
    kit.buttPad(z - 0.27, -0.015, -0.143, 0.038),
    kit.rod([z - 0.22, z - 0.1], 0.023, y=-0.018) + { color: '#4a3426' },
  ]),

  // A shell that holds the action behind the grip.
  bullpup(fore, top=0.024):: {
    shapes: [
      kit.plate([
        [fore, top],
        [fore, -0.02],
        [fore - 0.04, -0.05],
        [-0.11, -0.05],
        [-0.125, -0.075],
        [-0.235, -0.082],
        [-0.27, -0.125, 0.01],
        [-0.34, -0.125],
        [-0.34, top - 0.004],
        [-0.14, top - 0.004],
        [-0.12, top],
      ], 0.054, 0.011) + furniture + sc.tagged('shell'),
      kit.buttPad(-0.34, top, -0.128, 0.052),
      kit.plate([
        [-0.3, top - 0.024],
        [-0.3, top + 0.006, 0.006],
        [-0.15, top + 0.006, 0.01],
        [-0.13, top - 0.024],
      ], 0.058, 0.012) + polymer,
      kit.rod([0, 0.026], 0.006) + sc.rotated([0, 90, 0]) + sc.moved([0.024, 0.004, 0.03]) + trim + kit.moving,
    ] + [kit.pin(p[0], p[1], 0.056, 0.004) for p in [[-0.3, -0.09], [-0.13, -0.04], [0.07, -0.03]]],
    paint: [
      sc.patch('shell', recess, [-0.23, -0.14], [-0.028, -0.008]) + side,
      sc.patch('shell', finish.trim, [-0.226, -0.144], [-0.025, -0.011]) + side,
      sc.patch('shell', recess, [-0.07, 0.04], [0.001, 0.007]) + side,
      kit.groove('shell', [[-0.33, -0.05], [-0.25, -0.05], [-0.235, -0.038], [-0.11, -0.038], [-0.095, -0.016], [fore, -0.016]]),
      kit.marking('shell', -0.06, -0.034),
    ] + kit.slots('shell', 0.085, 0.002, 0.028, 0.01, std.floor((fore - 0.09) / 0.04)),
  },

  // Legs that fold forward under the barrel, by `spread` degrees less than fully.
  bipod(z, y, spread=8):: self.shapes([
    kit.box([z - 0.016, z + 0.016], [y - 0.022, y + 0.004], 0.05, 0.003) + metal,
    kit.pin(z, y - 0.012, 0.054, 0.006),
  ] + sc.all([
    sc.turned(recess, [[0, 0.0075], [0.11, 0.0075], [0.112, 0.005], [0.18, 0.005]], sides=8) + metal,
    kit.rod([0.095, 0.115], 0.009, sides=8) + trim,
    kit.rod([0.175, 0.2], 0.0095, sides=8) { color: rubber },
  ], sc.rotated([spread, spread / 3, 0]) + sc.moved([0.018, y - 0.012, z]) + { mirror: true })),
  foregrip(z, y):: self.shapes([kit.plate([
    [z - 0.024, y + 0.004],
    [z - 0.015, y - 0.02],
    [z - 0.017, y - 0.085, 0.007],
    [z + 0.017, y - 0.085, 0.007],
    [z + 0.015, y - 0.02],
    [z + 0.024, y + 0.004],
  ], 0.03, 0.01) + polymer + sc.tagged('treaded')]),
  frontSight(z, height, base=0.008):: self.shapes([
    kit.rod([z - 0.018, z + 0.012], base + 0.005) + metal,
    kit.plate([[z - 0.018, base], [z - 0.003, height], [z + 0.006, height], [z + 0.01, base]], 0.008, 0.001) + metal,
  ]),
  band(z, y, width):: self.shapes([kit.box([z, z + 0.014], y, width, 0.012) + trim]),
  torch(z, y):: self.shapes([
    sc.turned(recess, [[z, 0.01], [z + 0.06, 0.011], [z + 0.07, 0.016], [z + 0.095, 0.016]], y) + polymer,
    kit.rod([z + 0.09, z + 0.097], 0.013, y) { color: '#f4ecc0', gloss: 1 },
  ]),
  inlay(on, color, points, width=0.004):: { paint: [sc.line(on, color, points, width) + side] },
}
