// The head with its face and hair.
local sc = import 'sculpt.libsonnet';

local onHead = { bones: { Head: 1 } };
local when(condition, items) = if condition then items else [];

local skull(woman) =
  local jaw = if woman then 0.86 else 1, cheek = if woman then 0.95 else 1;
  [
    [if woman then 1.534 else 1.526, 0.024 * jaw, 0.02, 0.03, 0.06],
    [if woman then 1.546 else 1.54, 0.049 * jaw, 0.056, 0.045, 0.038],
    [1.567, 0.068 * jaw, 0.081, 0.056, 0.016],
    [1.596, 0.077 * cheek * cheek, 0.092, 0.075, 0.008],
    [1.628, 0.083 * cheek, 0.094, 0.088, 0.006],
    [1.662, 0.085 * cheek, 0.093, 0.098, 0.004],
    [1.69, 0.086 * cheek, 0.097, 0.102, 0.004],
    [1.722, 0.084 * cheek, 0.093, 0.1, 0.002],
    [1.755, 0.071, 0.076, 0.085, 0],
    [1.777, 0.045, 0.048, 0.055, -0.002],
    [1.786, 0, 0, 0, -0.004],
  ];

local features(look) =
  local nose = (if look.woman then 0.8 else 1) * look.nose, skin = std.get(look, 'mask', look.skin);
  [
    sc.upright(look.skin, skull(look.woman), 16) + sc.far(6, [2, 5, 8]) {
      tags: ['face'],
      crowding: 0.3,
      square: 2.25,
      detail: 3.4,
      gloss: 0.06,
      shade: 0.42,
      crease: 100,
      bumps: [{ at: [0.036, 1.662, 0.092], radii: [0.034, 0.024, 0.04], push: [0, 0, -0.005] }],
    },
    sc.upright(skin, [
      [1.611, 0.008 * nose, 0.008, 0.004, 0.096],
      [1.618, 0.0185 * nose, 0.023 * nose, 0.006, 0.097],
      [1.629, 0.0155 * nose, 0.026 * nose, 0.006, 0.096],
      [1.652, 0.01 * nose, 0.016 * nose, 0.006, 0.094],
      [1.68, 0.008, 0.005, 0.004, 0.094],
    ], 6) { tags: ['nose'], detail: 2.5, capped: false, crease: 120, shade: 0.3, gloss: 0.06 },
    sc.upright(skin, [
      [-0.03, 0, 0, 0, 0.006],
      [-0.02, 0.008, 0.011, 0.011, 0.003],
      [0.018, 0.01, 0.016, 0.02],
      [0.026, 0, 0, 0, -0.002],
    ], 5)
    + sc.rotated([0, -18, -10]) + sc.moved([if look.woman then 0.083 else 0.088, 1.648, -0.002])
    + { tags: ['ear'], mirror: true, detail: 2, crease: 120, shade: 0.35 },
  ];

local eyes(look) =
  local y = 1.663, open = if look.woman then 0.0082 else 0.0068, lash = '#1c1412';
  local lid = [[0.0205, y - 0.002], [0.027, y + open * 0.75], [0.037, y + open], [0.047, y + open * 0.7], [0.0535, y]];
  [
    sc.spot('face', sc.faint(sc.mix(look.skin, '#4a2626', 0.6), 0.42), [0.036, y + 0.004], [0.023, 0.014]) { soft: 0.016 },
    sc.polygon('face', '#f1ece6', lid + [[0.046, y - 0.0052], [0.036, y - 0.0066], [0.027, y - 0.005]]),
    sc.spot('face', look.eyes, [0.0362, y + 0.0008], 0.0072),
    sc.spot('face', '#0c0a0c', [0.0362, y + 0.0008], 0.0037),
    sc.spot('face', '#ffffffd0', [0.0385, y + 0.0028], 0.0013),
    sc.line('face', lash, lid + when(look.woman, [[0.058, y + 0.004]]), if look.woman then 0.0036 else 0.0026),
  ];

local brows(look) =
  local color = sc.darker(std.get(look, 'whiskers', look.hair.color), 0.35), inner = 1.686 - 0.006 * look.frown;
  if look.woman
  then [sc.polygon('face', color, [[0.017, inner], [0.018, inner + 0.0045], [0.046, 1.695], [0.061, 1.686], [0.045, 1.6905]])]
  else [sc.polygon('face', color, [
    [0.014, inner - 0.003],
    [0.015, inner + 0.005],
    [0.047, 1.694],
    [0.062, 1.684],
    [0.046, 1.686],
  ])];

local mouth(look) =
  local y = 1.586, corner = y + 0.002 - 0.004 * look.frown, full = if look.woman then 1.25 else 0.85;
  local lips = std.get(look, 'lips', sc.mix(look.skin, '#a0403c', if look.woman then 0.6 else 0.3));
  [
    sc.spot('face', sc.faint(sc.darker(look.skin), 0.4), [0, y - 0.014], [0.016, 0.004]) { soft: 0.008 },
    sc.polygon('face', lips, [
      [-0.01, y + 0.003],
      [0, y + 0.004 * full],
      [0.006, y + 0.0056 * full],
      [0.024, corner],
      [0.012, y - 0.0065 * full],
      [-0.01, y - 0.008 * full],
    ]),
    sc.line('face', sc.darker(lips, 0.6), [[0, y - 0.0005], [0.012, y], [0.0245, corner]], 0.0018),
  ];

local jawLine = [
  [-0.01, 1.61],
  [0.022, 1.608],
  [0.04, 1.596],
  [0.064, 1.612],
  [0.078, 1.655],
  [0.1, 1.655],
  [0.1, 1.5],
  [-0.01, 1.5],
];
local moustache(color) = sc.polygon('face', color, [
  [-0.01, 1.606],
  [0.014, 1.608],
  [0.028, 1.599],
  [0.033, 1.584],
  [0.022, 1.592],
  [-0.01, 1.594],
]);
local beards = {
  none(color): [],
  stubble(color): [sc.polygon('face', sc.faint(sc.darker(color), 0.3), jawLine) { soft: 0.012 }],
  full(color): [sc.polygon('face', color, jawLine) { soft: 0.004 }],
  moustache(color): [moustache(color)],
  goatee(color): [
    moustache(color),
    sc.spot('face', color, [0, 1.548], [0.024, 0.025]),
    sc.line('face', color, [[0.03, 1.59], [0.022, 1.552]], 0.007),
  ],
};

local complexion(look) = [
  sc.spot('face', sc.faint('#d0584c', if look.woman then 0.2 else 0.12), [0.052, 1.622], [0.02, 0.015]) { soft: 0.03 },
  sc.coat('nose', '#d0584c14'),
  sc.spot('nose', sc.faint(sc.darker(look.skin, 0.6), 0.8), [0.009, 1.6145], [0.0042, 0.0026]),
  sc.spot('ear', sc.faint(sc.mix(look.skin, '#702820', 0.5), 0.7), [0.001, 1.65], [0.007, 0.013]) { view: 'side', soft: 0.005 },
] + when(look.old, [
  sc.line('face', sc.faint(sc.darker(look.skin, 0.4), 0.35), points, 0.002) { soft: 0.003 }
  for points in [
    [[0, 1.708], [0.045, 1.71]],
    [[0, 1.719], [0.04, 1.72]],
    [[0.021, 1.618], [0.034, 1.598], [0.036, 1.58]],
    [[0.026, 1.651], [0.04, 1.648], [0.053, 1.654]],
  ]
]) + when(look.scar, [sc.line('face', '#9c5048', [[0.046, 1.705], [0.04, 1.66], [0.05, 1.615]], 0.003) { mirror: false }]);

// Hair is a shell over the skull, cut off along a hem of [degrees from the front, height].
local crown(thick, top) = [
  [1.575, 0.066 + thick, 0.09, 0.064 + thick],
  [1.655, 0.085 + thick, 0.099 + thick, 0.094 + thick],
  [1.722, 0.086 + thick, 0.098 + thick, 0.1 + thick],
  [1.757 + top * 0.6, 0.074 + thick, 0.08 + thick, 0.087 + thick],
  [1.781 + top, 0.047 + thick, 0.051 + thick, 0.057 + thick],
  [1.792 + top, 0, 0, 0],
];
local curtain(bottom, flare) = [[bottom, flare, 0.085, 0.1, -0.012]] + crown(0.015, 0.012)[1:];
local shortHem = [[0, 1.738], [22, 1.738], [45, 1.734], [67, 1.672], [90, 1.682], [112, 1.645], [135, 1.605], [180, 1.592]];
local partedHem(bottom) = [[0, 1.748], [22, 1.73], [45, 1.69], [67, bottom + 0.015], [112, bottom], [180, bottom]];
local shell(color, rows, hem) = sc.upright(color, rows, 16) + sc.far(6, [2, 4]) { hem: hem, square: 2.25, tuck: 0.78, crease: 110 };
local cropped(color) = shell(color, crown(0.006, 0.004), shortHem);
local drawnBack(color) = shell(
  color, crown(0.008, 0.008), [[0, 1.745], [22, 1.736], [45, 1.712], [67, 1.675], [90, 1.675]] + shortHem[5:]
);
local bump(at, radii, push) = { at: at, radii: radii, push: push };

local styles = {
  bald(color): [],
  cropped(color): [cropped(color)],
  short(color): [shell(color, crown(0.011, 0.014), shortHem) { bumps: [bump(
    [-0.025, 1.77, 0.08], [0.08, 0.06, 0.08], [0, 0.014, 0.014]
  )] }],
  quiff(color): [shell(color, crown(0.009, 0.014), shortHem) { bumps: [bump(
    [0, 1.785, 0.07], [0.08, 0.055, 0.1], [0, 0.03, 0.04]
  )] }],
  curly(color): [shell(color, crown(0.03, 0.036), shortHem) { tuck: 0.65 }],
  fringe(color): [sc.tube(color,
                          [
                            [0.08, 1.685, 0.025],
                            [0.08, 1.68, -0.035],
                            [0.05, 1.66, -0.08],
                            [0, 1.655, -0.092],
                            [-0.05, 1.66, -0.08],
                            [-0.08, 1.68, -0.035],
                            [-0.08, 1.685, 0.025],
                          ],
                          [[0.003, 0.01, 0.01]] + std.repeat([[0.014, 0.04, 0.04]], 5) + [[0.003, 0.01, 0.01]],
                          front=[0, 1, 0])],
  mohawk(color): [sc.slab(color, [
    [0.085, 1.735],
    [0.125, 1.815],
    [0.07, 1.805],
    [0.065, 1.87],
    [0.02, 1.825],
    [-0.015, 1.88],
    [-0.04, 1.82],
    [-0.1, 1.845],
    [-0.092, 1.78],
    [-0.15, 1.76],
    [-0.09, 1.67],
  ], 0.03, 0.0035)],
  bob(color): [shell(color, curtain(1.555, 0.098), [[0, 1.705], [22, 1.703], [45, 1.69], [67, 1.565], [180, 1.56]]) { tuck: 0.6 }],
  long(color): [shell(color, curtain(1.47, 0.108), partedHem(1.475)) {
    tuck: 0.5,
    bumps: [bump([0, 1.47, -0.11], [0.13, 0.1, 0.1], [0, -0.07, -0.022])],
  }],
  ponytail(color): [
    drawnBack(color),
    sc.tube(
      color, [
        [0, 1.735, -0.09],
        [0, 1.745, -0.13],
        [0, 1.69, -0.165],
        [0, 1.6, -0.16],
        [0, 1.52, -0.135],
      ], [0.016, 0.022, 0.034, 0.026, 0]
    ) + sc.far(3, [2]),
  ],
  bun(color): [drawnBack(color), sc.ball(color, [0, 1.765, -0.1], 0.046)],
};

local hair(style, color) = {
  shapes: sc.all(styles[style](color), { tags: ['hair'], gloss: 0.12, detail: 1.5, shade: 0.45 }),
  paint: [
    sc.blotches('hair', sc.faint(sc.lighter(color, 0.2), 0.4), if style == 'curly' then 0.012 else [0.014, 0.3, 0.2], 0.42, 1, 0.4),
    sc.blotches(
      'hair', sc.faint(sc.darker(color, 0.4), 0.35), if style == 'curly' then 0.012 else [0.02, 0.4, 0.035], 0.36, 2, 0.4
    ),
  ],
};

local scalp(look) = when(!std.member(['bald', 'fringe', 'mohawk'], look.hair.style), [
  sc.polygon('face', look.hair.color, [
    [0.12, 1.748],
    [0.066, 1.74],
    [0.04, 1.69],
    [0.032, 1.645],
    [0.018, 1.645],
    [0.012, 1.685],
    [-0.025, 1.68],
    [-0.05, 1.61],
    [-0.13, 1.59],
    [-0.13, 1.8],
    [0.12, 1.8],
  ]) { view: 'side', soft: 0.004 },
]);

local balaclava(look) = when('mask' in look, [
  sc.coat('face', look.mask),
  sc.stripes('face', '#ffffff10', [0.008, 0, 0]),
  sc.line(['face', 'nose'], look.skin, [[0, 1.668], [0.046, 1.668]], 0.04),
]);

{
  hair:: hair,
  of(look):: sc.join([
    {
      shapes: features(look),
      paint: complexion(look) + scalp(look) + beards[look.beard](std.get(look, 'whiskers', look.hair.color))
             + mouth(look) + balaclava(look) + eyes(look) + brows(look),
    },
    hair(look.hair.style, look.hair.color),
  ]) { shapes: sc.all(super.shapes, onHead) },
}
