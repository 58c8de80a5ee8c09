// Upgrade parts. A sight stands on its origin; a muzzle part starts there; magazines and cartridges lie on the table.
local finishes = import 'finishes.libsonnet';
local sc = import 'sculpt.libsonnet';

local k = (import 'kit.libsonnet')(finishes.plain('#b89c6c'));
local side = { view: 'side' };
local brass = { color: '#b08434', gloss: 0.6 }, copper = { color: '#c4703c', gloss: 0.85 };
local body(color) = { color: color, gloss: 0.4, tags+: ['polymer', 'body'] };
local lens(z, radius, y, bulge, color) = {
  shapes: [sc.turned(
    color, [[z - bulge, radius], [z, radius * 0.6], [z + bulge * 0.4, 0]], y, sides=16
  ) { gloss: 1, shade: 0, tags: ['lens'] }],
  paint: [sc.spot(
    'lens', '#b0f0ffa0', [radius * 0.35, y + radius * 0.4], [radius * 0.35, radius * 0.22]
  ) { mirror: false, view: 'around', soft: radius * 0.5 }],
};
local turret(y, radius, height, roll, color) = sc.all([
  k.rod([0.01, 0.02], radius * 0.85) + body(color),
  sc.turned('#34363c', [[0.018, radius], [height - 0.002, radius], [height, radius * 0.8]], sides=14) { gloss: 0.4, crease: 10 },
  k.rod([0.019, 0.0215], radius * 1.04, sides=14) { color: '#c8ccd2' },
], sc.rotated([-90, 0, 0]) + sc.rotated([0, 0, roll]) + sc.moved([0, y, 0]));

local telescope(color, back, front, objective, knob, accent, extras=[]) =
  local y = objective + 0.012, tube = 0.0125 + objective * 0.12, eye = tube + 0.006;
  sc.join([
    {
      shapes: [
        sc.turned(color, [
          [back + 0.006, eye - 0.003],
          [back, eye - 0.003],
          [back, eye],
          [back + 0.05, eye],
          [back + 0.068, tube],
          [front - 0.105, tube],
          [front - 0.055, objective],
          [front, objective],
          [front, objective - 0.003],
          [front - 0.01, objective - 0.003],
        ], y, sides=20) + body(color) + { capped: false },
        sc.turned('#2a2b30', [
          [back + 0.04, eye],
          [back + 0.042, eye + 0.002],
          [back + 0.058, eye + 0.002],
          [back + 0.06, tube],
        ], y, sides=20) { crease: 10, capped: false },
        sc.turned('#222226', [
          [back - 0.001, eye - 0.002],
          [back - 0.001, eye + 0.0015],
          [back + 0.012, eye + 0.0015],
          [back + 0.013, eye],
        ], y, sides=20) { capped: false },
        k.rod([-0.02, 0.02], tube + 0.004, y, sides=16) + body(color),
      ] + sc.all([
        k.rod([-0.008, 0.008], tube + 0.004, y, sides=16) + k.metal,
        k.box([-0.008, 0.008], [-0.004, y - tube + 0.002], 0.024) + k.metal,
        k.box([-0.007, 0.007], [y - 0.004, y + 0.004], 2 * tube + 0.018, 0.001) + k.metal,
        k.pin(0, 0.003, 0.036, 0.005),
      ], sc.moved([0, 0, -0.042]) + { every: [0, 0, 0.084], times: 2 }) + std.flattenArrays([
        turret(y, knob, 0.02 + knob * 1.3, roll, color)
        for roll in [0, -90, 90]
      ]) + extras,
      paint: [
        sc.patch('body', accent, [front - 0.02, front - 0.016], [-1, 1]) + side,
        k.marking('body', back + 0.014, y - 0.002) { times: 4 },
      ],
    },
    lens(front - 0.008, objective - 0.002, y, 0.003, '#2868a8'),
    lens(back + 0.005, eye - 0.002, y, -0.002, '#1c3c58'),
  ]) {
    eye: [0, y, back - 0.07],
    // Just inside the eyecup, for the lens picture; and the point it is taken from.
    ocular: { at: [0, y, back + 0.0038], diameter: 2 * (eye - 0.003) },
    objective: [0, y, front + 0.01],
  };

local window(z, y, width, height, color) = sc.all([
  k.box([z - 0.008, z + 0.008], [0.004, y + height], 0.003, 0.001) + sc.moved([width / 2, 0, 0]) + { mirror: true },
  k.box([z - 0.008, z + 0.008], [y + height - 0.002, y + height + 0.002], width + 0.002, 0.0015),
], body(color)) + [k.box([z - 0.002, z + 0.002], [y - 0.0008, y + 0.0008], 0.0016, 0) { color: '#ff3020', shade: 0 }];
local reflex(color, length, width, y) = {
  shapes: [
    k.plate([
      [-length, -0.002],
      [-length, y * 0.35],
      [-length * 0.5, y * 0.5],
      [length, y * 0.5],
      [length, -0.002],
    ], width) + body(color),
    k.pin(-length * 0.4, y * 0.2, width + 0.005),
  ] + window(length * 0.5, y, width, y * 0.5, color),
  eye: [0, y, -0.16],
};
local dotTube(color, length, radius) = local y = radius + 0.012; sc.join([
  { shapes: [
    sc.turned(color, [
      [-length, radius],
      [-length + 0.012, radius],
      [-length + 0.016, radius * 0.85],
      [length - 0.02, radius * 0.85],
      [length - 0.014, radius * 1.1],
      [length, radius * 1.1],
    ], y, sides=18) + body(color),
    k.box([-length * 0.5, length * 0.5], [-0.003, 0.018], 0.024) + k.metal,
    k.pin(0, 0.004, 0.034, 0.005),
  ] + turret(y, 0.008, 0.025, 0, color) + turret(y, 0.008, 0.025, -90, color) },
  lens(length + 0.002, radius * 0.92, y, 0.002, '#d85830'),
  lens(-length - 0.002, radius * 0.85, y, -0.002, '#1c3c58'),
]) { eye: [0, y, -length - 0.1] };

local ported(shape, from, size, count) = {
  shapes: [shape + sc.tagged('ported')],
  paint: [sc.line(
    'ported', '#0c0c0e', [[from, -size[1]], [from, size[1]]], size[0]
  ) + side + { every: [size[0] * 1.7, 0], times: count }],
};
local bored(profile) = local last = profile[std.length(profile) - 1][0]; sc.turned(
  '#000000', profile + [[last, 0.006], [last - 0.015, 0.006]], sides=16
);
local silencer(color, length, radius, paint) = {
  shapes: [bored([
    [-0.012, 0.014],
    [0.008, 0.014],
    [0.016, radius],
    [length - 0.005, radius],
    [length, radius * 0.8],
  ]) + body(color)],
  paint: paint,
};
local rings(from, step, count, color='#00000090') = sc.patch(
  'body', color, [from, from + 0.003], [-1, 1]
) + side + { every: [step, 0], times: count };

local riflePoint(tip) = [
  sc.turned('#000000', [
    [-0.04, 0.0072],
    [-0.038, 0.0072],
    [-0.037, 0.006],
    [-0.034, 0.0072],
    [0.012, 0.0068],
    [0.018, 0.0046],
    [0.026, 0.0046],
  ], 0.0072) + brass,
  sc.turned('#000000', [[0.024, 0.0043], [0.036, 0.004], [0.044, 0.0027]], 0.0072) + copper,
  sc.turned(tip, [[0.044, 0.0027], [0.053, 0]], 0.0072) { gloss: 0.6 },
];
local pistolRound(tip) = [
  sc.turned('#000000', [[-0.015, 0.0052], [-0.0135, 0.0044], [-0.012, 0.0052], [0.006, 0.0052]], 0.0052) + brass,
  sc.turned(tip, [[0.005, 0.0048], [0.011, 0.0042], [0.016, 0.002]], 0.0052) { gloss: 0.8 },
];
local shell(color) = [
  sc.turned('#000000', [[-0.032, 0.0115], [-0.03, 0.0115], [-0.03, 0.0105], [-0.016, 0.0105]], 0.0115) + brass,
  k.rod([-0.018, 0.034], 0.01, 0.0115) { color: color, gloss: 0.3 },
];
local tips = ['#c4703c', '#38a850', '#d83028', '#30b0e8'];
local spareMagazine(grade, depth, length, curve, round) =
  local made = k.magazine(
    -depth / 2, length / 2, depth, length, curve, [
      k.metal,
      k.polymer,
      k.furniture,
      k.trim { color: '#b8402c' },
    ][grade], depth * 0.2 + 0.012
  );
  made { shapes: [shape { node: null } for shape in made.shapes] + sc.all(
    round, sc.scaled(0.8) + sc.moved([0, length / 2 - 0.003, -0.003])
  ) };

local graded(name, make) = { [name + (grade + 1)]: make(grade) for grade in std.range(0, 3) };

{
  Scope1: telescope('#3a3c42', -0.125, 0.155, 0.019, 0.008, '#c8ccd2'),
  Scope2: telescope('#34363c', -0.135, 0.175, 0.024, 0.01, '#d8b048'),
  Scope3: telescope('#566048', -0.14, 0.19, 0.027, 0.012, '#20221e'),
  Scope4: telescope('#303238', -0.145, 0.23, 0.029, 0.014, '#e04030'),
  Scope5: telescope(
    '#a89068', -0.15, 0.215, 0.032, 0.015, '#24242a', [
      k.box([0.05, 0.11], [0.06, 0.085], 0.03, 0.003) + k.polymer,
      k.rod([0.1, 0.116], 0.007, 0.073) { color: '#e03020', gloss: 1 },
    ]
  ),
  Scope6: telescope(
    '#2c2e36', -0.15, 0.25, 0.034, 0.016, '#38b8e8', [k.plate([
      [-0.09, 0.06],
      [-0.08, 0.082],
      [-0.035, 0.082],
      [-0.028, 0.06],
    ], 0.04, 0.003) + k.trim]
  ),
  Scope7: telescope('#c4cad2', -0.155, 0.24, 0.037, 0.017, '#38b8e8', [
    k.plate([[0.035, 0.06], [0.045, 0.098], [0.15, 0.098], [0.17, 0.07]], 0.036, 0.003) + k.polymer,
    k.rod([0.15, 0.168], 0.008, 0.088) { color: '#38d8f8', gloss: 1 },
  ]),
  Scope8: telescope('#c8a040', -0.155, 0.27, 0.038, 0.018, '#24242a'),
  Sight1: reflex('#34363c', 0.028, 0.026, 0.022),
  Sight2: reflex('#a89068', 0.04, 0.032, 0.03),
  Sight3: dotTube('#34363c', 0.04, 0.016),
  Sight4: dotTube('#8c7c5c', 0.065, 0.019),
  MicroSight1: reflex('#34363c', 0.015, 0.018, 0.013),
  MicroSight2: reflex('#a89068', 0.019, 0.021, 0.016),
  MicroSight3: reflex('#b8402c', 0.022, 0.024, 0.019),
  MicroSight4: dotTube('#34363c', 0.026, 0.012),

  Muzzle1: { shapes: [bored([[-0.01, 0.0135], [0.02, 0.0135], [0.023, 0.012]]) + k.metal + sc.tagged('ribbed')] },
  Muzzle2: ported(
    bored([[-0.01, 0.013], [0.006, 0.013], [0.01, 0.0155], [0.056, 0.0155], [0.06, 0.013]]) + k.metal, 0.02, [0.007, 0.006], 3
  ),
  Muzzle3: ported(
    k.plate([
      [-0.008, -0.013],
      [-0.008, 0.013],
      [0.004, 0.017],
      [0.075, 0.017],
      [0.08, 0.01],
      [0.08, -0.01],
      [0.075, -0.017],
      [0.004, -0.017],
    ], 0.036, 0.0038) + k.trim, 0.02, [0.012, 0.005], 3
  ),
  Muzzle4: ported(
    k.plate([
      [-0.01, -0.014],
      [-0.01, 0.014],
      [0.006, 0.021],
      [0.092, 0.019],
      [0.104, 0],
      [0.092, -0.019],
      [0.006, -0.021],
    ], [0.058, 0.034], 0.0038) + k.metal, 0.024, [0.015, 0.006], 3
  ),
  Silencer1: silencer('#34363c', 0.15, 0.019, [rings(0.022, 0.006, 4)]),
  Silencer2: silencer('#a89068', 0.18, 0.021, [rings(0.03, 0.024, 6)]),
  Silencer3: silencer('#4a5058', 0.2, 0.023, k.slots('body', 0.04, 0, 0.036, 0.009, 3)),
  Silencer4: silencer('#2c2e36', 0.23, 0.025, [rings(0.03, 0.17, 2, '#38b8e8')] + k.slots('body', 0.05, 0, 0.016, 0.012, 5)),
}
+ graded('RifleAmmo', function(grade) { shapes: riflePoint(tips[grade]) })
+ graded('PistolAmmo', function(grade) { shapes: pistolRound(tips[grade]) })
+ graded('ShellAmmo', function(grade) { shapes: shell(['#b82820', '#38884c', '#2858b0', '#28282c'][grade]) })
+ graded('BoxClip', function(grade) spareMagazine(grade, 0.085, 0.055 + 0.018 * grade, 0, riflePoint(tips[0])))
+ graded('CurvedClip', function(grade) spareMagazine(grade, 0.07, 0.11 + 0.022 * grade, 0.02 + 0.008 * grade, riflePoint(tips[0])))
+ graded('PistolClip', function(grade) spareMagazine(grade, 0.032, 0.085 + 0.014 * grade, 0, pistolRound(tips[0])))
+ graded('ShellClip', function(grade) {
  shapes: [k.box([-0.014, 0.034 + 0.048 * grade], [-0.012, 0.016], 0.028, 0.004) + k.polymer]
          + sc.all(
            shell('#b82820'), sc.moved([0, -0.0115, 0]) + sc.rotated([90, 0, 0]) + { every: [0, 0, 0.024], times: 2 + 2 * grade }
          ),
})
