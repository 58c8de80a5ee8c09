// The body in the cut of its clothes. Shapes are tagged for the paint of garments.libsonnet.
local sc = import 'sculpt.libsonnet';
local skeleton = import 'skeleton.libsonnet';

local when(condition, items) = if condition then items else [];
local weighted(bonesAt) = { local rings = super.rings, rings: [ring { bones: bonesAt(ring.at[1]) } for ring in rings] };
local ramp(y, from, to) = std.clamp((y - from) / (to - from), 0, 1);
local grown(row, by) = [row[0], row[1] + by, row[2] + by, row[3] + by] + row[4:];
// The row at any height, from rows that run downwards or upwards.
local rowAt(rows, y) =
  local pair = [i for i in std.range(1, std.length(rows) - 1) if (rows[i - 1][0] - y) * (rows[i][0] - y) <= 0][0];
  local a = rows[pair - 1], b = rows[pair], t = (y - a[0]) / (b[0] - a[0]);
  [a[i] + (b[i] - a[i]) * t for i in std.range(0, std.length(a) - 1)];

local trunkBones(y) =
  if y < 0.93 then local legs = 0.95 * ramp(y, 0.97, 0.74); { Hips: 1 - legs, LeftThigh: legs / 2, RightThigh: legs / 2 }
  else if y < 1.15 then local up = ramp(y, 0.99, 1.15); { Hips: 1 - up, Spine: up }
  else local up = ramp(y, 1.15, 1.32); { Spine: 1 - up, Chest: up };
local armBones(y) =
  if y > 1.3 then local held = 0.55 * ramp(y, 1.37, 1.46); { RightUpperArm: 1 - held, Chest: held }
  else local low = ramp(y, 1.18, 1.09); { RightUpperArm: 1 - low, RightForearm: low };
local legBones(y) =
  if y > 0.7 then local held = 0.7 * ramp(y, 0.82, 0.98); { RightThigh: 1 - held, Hips: held }
  else local low = ramp(y, 0.56, 0.44); { RightThigh: 1 - low, RightShin: low };

local trunkRows(look) =
  local b = look.belly;
  if look.woman then [
    [0.86, 0.168, 0.088, 0.108],
    [0.94, 0.17, 0.09, 0.122],
    [1.02, 0.146, 0.084, 0.096],
    [1.11, 0.118, 0.078, 0.072],
    [1.21, 0.128, 0.088, 0.078],
    [1.29, 0.14, 0.108, 0.085],
    [1.37, 0.15, 0.088, 0.086],
    [1.432, 0.158, 0.058, 0.068],
    [1.465, 0.1, 0.04, 0.056],
    [1.485, 0.042, 0.028, 0.048],
  ] else [
    [0.86, 0.172, 0.094, 0.106],
    [0.94, 0.168 + b * 0.3, 0.1 + b * 0.4, 0.116],
    [1.02, 0.157 + b * 0.6, 0.102 + b, 0.1],
    [1.11, 0.152 + b * 0.7, 0.105 + b * 1.2, 0.092],
    [1.21, 0.162 + b * 0.4, 0.115 + b * 0.7, 0.1],
    [1.3, 0.174, 0.123 + b * 0.2, 0.11],
    [1.39, 0.184, 0.104, 0.106],
    [1.448, 0.186, 0.068, 0.082],
    [1.485, 0.115, 0.05, 0.068],
    [1.505, 0.055, 0.036, 0.058],
  ];
local armRows(look) =
  local k = if look.woman then 0.78 else 1;
  [[row[0], row[1] * k, row[2] * k, row[3] * k] for row in [
    [1.425, 0.04, 0.047, 0.047],
    [1.375, 0.051, 0.055, 0.055],
    [1.27, 0.046, 0.052, 0.05],
    [1.18, 0.04, 0.042, 0.043],
    [1.135, 0.038, 0.037, 0.043],
    [1.08, 0.04, 0.042, 0.042],
    [0.9, 0.024, 0.029, 0.029],
    [0.875, 0.022, 0.029, 0.029],
  ]];
local legRows(look) =
  local k = if look.woman then 0.9 else 1, covered = look.bottom.skirt || look.top.hem < 0.86;
  (if covered then [[0.97, 0.03, 0.03, 0.03], [0.85, 0.045, 0.04, 0.04], [0.7, 0.058, 0.056, 0.056]]
   else [[0.97, 0.06, 0.068, 0.08], [0.85, 0.084, 0.087, 0.098], [0.7, 0.075 * k, 0.082 * k, 0.08 * k]])
  + [[row[0], row[1] * k, row[2] * k, row[3] * k] for row in [
    [0.56, 0.056, 0.063, 0.056],
    [0.5, 0.051, 0.06, 0.05],
    [0.44, 0.05, 0.051, 0.057],
    [0.35, 0.052, 0.048, 0.066],
    [0.13, 0.031, 0.035, 0.036],
    [0.07, 0.031, 0.036, 0.038],
  ]];

local skirtRows(hem, flare) = [
  [hem, 0.185 + flare, 0.115 + flare, 0.13 + flare],
  [(hem + 0.86) / 2, 0.186 + flare / 2, 0.108 + flare / 2, 0.124 + flare / 2],
];
local bust(look) = when(look.woman, [{ at: [0.062, 1.285, 0.1], radii: [0.075, 0.085, 0.08], push: [0.004, 0, 0.026] }]);

local top(look) =
  local cut = look.top, rows = [grown(row, cut.ease) for row in trunkRows(look)];
  local lower = if cut.hem < 0.86 then skirtRows(cut.hem, cut.flare) + rows else [grown(rowAt(rows, cut.hem), 0.003)] + [
    row
    for row in rows
    if row[0] > cut.hem + 0.03
  ];
  local count = std.length(lower);
  sc.upright(cut.color, lower, 14) + sc.far(6, [count - 7, count - 3]) + weighted(trunkBones)
  + { tags: ['top', 'torso'], square: 2.5, detail: 1.5, bumps: bust(look), gloss: cut.gloss };

local seat(look) =
  local cut = look.bottom, rows = [
    grown(row, -0.003)
    for row in trunkRows(look)[1:3]
  ] + [grown(rowAt(trunkRows(look), 1.06), -0.008)];
  local lower = if cut.skirt then skirtRows(cut.hem, cut.flare) + trunkRows(look)[:1] else [
    [0.815, 0.03, 0.035, 0.045],
    [0.865, 0.15, 0.086, 0.104],
  ];
  when(look.top.hem >= 0.86, [
    sc.upright(cut.color, lower + rows, 14) + sc.far(6, [2]) + weighted(if cut.skirt then trunkBones else function(y) { Hips: 1 })
    + { tags: ['bottom', 'seat'], square: 2.5 },
  ]);

// A limb as a sleeve or trouser leg down to `hem`, and bare below it.
local clothedLimb(rows, x, hem, ease, cuff, cloth, bare, bonesAt) =
  local end = rows[std.length(rows) - 1][0], limb = weighted(bonesAt) + { mirror: true, crease: 80 };
  local atHem = rowAt(rows, hem);
  local covered = [grown(row, ease) for row in rows if row[0] > hem + 0.03] + [grown(atHem, cuff)];
  local uncovered = [rowAt(rows, hem + 0.02)] + [row for row in rows if row[0] < hem];
  local joints(part) = [i for i in std.range(0, std.length(part) - 1) if std.member([1.375, 1.135, 0.85, 0.5], part[i][0])];
  if hem >= rows[0][0] then [sc.upright(bare.color, rows, 8, x) + sc.far(4, joints(rows)) + limb + bare]
  else [sc.upright(cloth.color, covered, 8, x) + sc.far(4, joints(covered)) + limb + cloth]
       + when(
         hem > end + 0.04, [sc.upright(bare.color, uncovered, 8, x) + sc.far(4, joints(uncovered)) + limb + bare { capped: false }]
       );

local shoulderCap(look, x) = {
  local first = super.rings[0],
  rings: [first {
    at: [x - 0.03, if look.woman then 1.443 else 1.458, 0],
    size: [size * 0.6 for size in first.size],
    far: false,
  }] + super.rings,
};

local arms(look, x) =
  local cut = look.top, sleeve = { color: std.get(cut, 'sleeveColor', cut.color), tags: ['top', 'sleeve'], gloss: cut.gloss };
  local parts = clothedLimb(
    armRows(look), x, cut.sleeve, 0.003 + cut.ease * 0.3, 0.007, sleeve, { color: look.skin, tags: ['arm'] }, armBones
  );
  sc.all([parts[0] + shoulderCap(look, x)] + parts[1:], { shadeGroup: 1 });

local legs(look) =
  local cut = look.bottom, bare = { color: std.get(cut, 'hose', look.skin), tags: ['leg'] };
  // Under a skirt the thighs take its colour, so that a long stride shows nothing through it.
  local hem = if cut.skirt then cut.hem + 0.04 else cut.hem;
  local rows = [
    if row[0] < 0.4 && !cut.skirt && hem < 0.2 then [
      row[0],
      std.max(row[1], cut.leg),
      std.max(row[2], cut.leg),
      std.max(row[3], cut.leg),
    ] else row
    for row in legRows(look)
  ];
  clothedLimb(
    rows, 0.09, hem, if cut.skirt then -0.004 else 0.003, if cut.skirt then 0 else 0.007, {
      color: cut.color,
      tags: ['bottom', 'trouser'],
    }, bare, legBones
  );

local hands(look, x) =
  local k = if look.woman then 0.86 else 1, color = std.get(look, 'gloves', look.skin);
  local finger(z, length) = sc.loft(color, [
    { at: [x, 0.806, z * k], size: 0.0125 * k, bones: { RightHand: 0.7, RightFingers: 0.3 } },
    { at: [x - 0.003, 0.795 - length * 0.52, z * k], size: 0.012 * k, bones: { RightFingers: 1 } },
    { at: [x - 0.003 - length * 0.38, 0.795 - length * 0.85, z * k], size: 0.0085 * k, bones: { RightFingers: 1 } },
  ], 4);
  sc.all([
    sc.upright(color, [
      [0.792, 0.013 * k, 0.042 * k, 0.04 * k],
      [0.845, 0.019 * k, 0.043 * k, 0.04 * k],
      [0.885, 0.019 * k, 0.027 * k, 0.027 * k],
      [0.915, 0.018 * k, 0.023 * k, 0.023 * k],
    ], 6, x)
    + sc.far(3) + weighted(function(y) if y > 0.9 then { RightForearm: 1 } else if y > 0.88 then { RightHand: 0.6, RightForearm: 0.4 } else { RightHand: 1 }) + { square: 2.8 },
    sc.tube(
      color, [
        [x - 0.006, 0.868, 0.018 * k],
        [x - 0.02, 0.83, 0.049 * k],
        [x - 0.032, 0.792, 0.052 * k],
      ], [0.018 * k, 0.014 * k, 0.01 * k], 4
    ) { bones: { RightHand: 1 } },
    finger(0.03, 0.078),
    finger(0.01, 0.086),
    finger(-0.01, 0.08),
    finger(-0.029, 0.064),
  ], { mirror: true, shadeGroup: 1, shade: 0.35, crease: 120 });

local shoes(look) =
  local k = if look.woman then 0.84 else 1, long = if look.woman then 0.92 else 1;
  local ring(z, width, height, toes) =
    {
      at: [0.09, height * 0.3, z * long],
      size: [width * k, height * 0.7, height * 0.3],
      bones: { RightFoot: 1 - toes, RightToes: toes },
    };
  [sc.loft(look.shoes.color, [
     ring(-0.068, 0.026, 0.07, 0),
     ring(-0.045, 0.041, 0.105, 0),
     ring(0.03, 0.045, 0.11, 0),
     ring(0.115, 0.051, 0.058, 0.4),
     ring(0.175, 0.043, 0.046, 1),
     ring(0.202, 0.022, 0.028, 1),
   ])
   + sc.far(4, [2]) + {
    tags: ['shoe'],
    along: [0, 0, 1],
    front: [0, 1, 0],
    square: 3,
    mirror: true,
    gloss: look.shoes.gloss,
    shade: 0.3,
  }];

local neck(look) =
  local r = if look.woman then 0.039 else 0.051;
  [sc.upright(
     std.get(look, 'mask', look.skin), [
       [1.44, r * 1.25, r * 1.05, r * 1.1, -0.008],
       [1.51, r, r, r, -0.008],
       [1.6, r, r * 1.1, r * 1.15, 0],
     ], 8
   )
   + sc.far(4) + weighted(function(y) if y < 1.45 then { Chest: 1 } else if y < 1.55 then { Neck: 1 } else { Head: 1 }) + {
    tags: ['neck'],
    capped: false,
    shade: 0.45,
  }];

{
  of(look)::
    local x = skeleton.shoulder[if look.woman then 'woman' else 'man'];
    {
      shapes: neck(look) + [top(look)] + seat(look) + arms(look, x) + hands(look, x) + legs(look) + shoes(look),
      paint: [sc.band('shoe', look.shoes.sole, -1, 0.017)],
    },
}
