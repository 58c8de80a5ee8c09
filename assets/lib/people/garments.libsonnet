// Clothes. A garment gives its cut to body.libsonnet, and brings its own paint and any added shapes.
local sc = import 'sculpt.libsonnet';

local seam(color) = sc.faint(sc.darker(color, 0.55), 0.75);
local onChest = { bones: { Chest: 1 } };
local back = { view: 'back' };
local oneSide = { mirror: false };
local nape(look) = if look.woman then 1.478 else 1.5;

local folds(on, size) = [
  sc.blotches(on, '#00000012', size, 0.36, 3, 0.5),
];
local collar(look, color, rise=0.035) =
  local r = if look.woman then 0.047 else 0.06, y = nape(look);
  sc.upright(color, [
    [y - 0.025, r + 0.024, r + 0.016, r + 0.018, -0.008],
    [y + rise, r + 0.003, r + 0.002, r + 0.004, -0.008],
    [y + rise - 0.004, r - 0.012, r - 0.012, r - 0.012, -0.008],
  ], 10)
  + onChest + {
    tags: ['collar'],
    capped: false,
    detail: 1.5,
    bumps: [{ at: [0, y + rise, r], radii: [0.075, 0.06, 0.08], push: [0, -rise - 0.004, 0.004] }],
  };
local neckline(look, depth, width=0.058) =
  sc.spot('torso', look.skin, [0, nape(look)], [width, depth]);
local opening(color, depth, width=0.062) = sc.polygon(
  ['torso', 'collar'], color, [[-0.01, 1.56], [width, 1.56], [width, 1.46], [0, depth], [-0.01, depth]]
);
local buttons(color, from, step, count, x=0) = sc.spot('torso', color, [x, from], 0.0065) { every: [0, -step], times: count };
local placket(color, from, to) = sc.line('torso', color, [[0, from], [0, to]], 0.005);
local pocket(color, x, y) = sc.line('torso', seam(color), [
  [x[0], y[1]],
  [x[0], y[0]],
  [x[1], y[0]],
  [x[1], y[1]],
  [x[0], y[1]],
  [x[0], y[1] - 0.02],
  [x[1], y[1] - 0.02],
], 0.004);
local lapels(color, depth) = [
  sc.polygon('torso', sc.lighter(color, 0.07), [[0, depth], [0.062, 1.47], [0.1, 1.44], [0.085, 1.41], [0.104, 1.395]]),
  sc.line('torso', seam(color), [[0.1, 1.45], [0.085, 1.41], [0.104, 1.395], [0, depth - 0.01], [0, 0.5]], 0.005),
];
local tie(color) = if color == null then [] else [
  sc.polygon(['torso', 'collar'], color, [[-0.01, 1.478], [0.015, 1.478], [0.008, 1.445], [0.021, 1.27], [0, 1.2], [-0.01, 1.2]]),
];
local cuffs(color, width=0.018) = sc.band('sleeve', color, 0.8, 0.89 + width);

local top(color, hem, sleeve, ease) = {
  color: color,
  hem: hem,
  sleeve: sleeve,
  ease: ease,
  flare: 0.02,
  gloss: 0,
  // Painted before and after the garment's own details.
  pattern: [],
  marks: [],
  details(look):: {},
  of(look):: sc.join([{ paint: top.pattern + folds('top', [0.22, 0.09, 0.22]) }, self.details(look), { paint: top.marks }]),
  local top = self,
};
local Long = 0.89, Short = 1.24, Bare = 2;

local bottom(color, hem) = {
  color: color,
  hem: hem,
  skirt: false,
  flare: 0,
  leg: 0.046,
  marks: [],
  paint: folds('bottom', [0.2, 0.09, 0.2]) + self.marks,
};
local belt = [sc.band('seat', '#2a1f1a', 0.985, 1.02), sc.patch('seat', '#c9b27a', [-1, 0.02], [0.988, 1.017])];

{
  tee(color):: top(color, 0.95, Short, 0.005) {
    details(look):: { paint: [neckline(look, 0.052, 0.07) { color: sc.darker(color, 0.2) }, neckline(look, 0.04)] },
  },
  vest(color):: top(color, 0.96, Bare, 0.004) {
    details(look):: { paint: [
      neckline(look, 0.11, 0.066),
      sc.spot('torso', look.skin, [0.2, 1.45], [0.092, 0.17]) { view: 'around' },
    ] },
  },
  shirt(color, sleeves='long', necktie=null):: top(color, 1.02, if sleeves == 'long' then Long else Short, 0.004) {
    details(look):: {
      shapes: [collar(look, sc.lighter(color, 0.1))],
      paint: [
               placket(seam(color), 1.46, 0.8),
               buttons(sc.lighter(color, 0.6), 1.39, 0.085, 5),
               pocket(color, [0.055, 0.125], [1.28, 1.36]),
               cuffs(sc.darker(color, 0.12), 0.04),
             ]
             + if necktie == null then [opening(look.skin, 1.42, 0.028)] else tie(necktie),
    },
  },
  sweater(color):: top(color, 0.94, Long, 0.009) {
    details(look):: {
      shapes: [collar(look, sc.darker(color, 0.15), 0.02)],
      paint: [sc.band('torso', sc.darker(color, 0.18), 0.9, 0.975), cuffs(sc.darker(color, 0.18), 0.04)],
    },
  },
  hoodie(color):: top(color, 0.92, Long, 0.014) {
    details(look):: {
      shapes: [sc.tube(
        color, [
          [0.01, 1.455, 0.075],
          [0.08, 1.495, 0.025],
          [0.075, 1.505, -0.07],
          [0, 1.48, -0.115],
          [-0.075, 1.505, -0.07],
          [-0.08, 1.495, 0.025],
          [-0.01, 1.455, 0.075],
        ], [0.012, 0.028, 0.042, 0.056, 0.042, 0.028, 0.012], front=[0, 1, 0]
      ) + onChest],
      paint: [
        sc.line('torso', '#eeeae2', [[0.028, 1.45], [0.034, 1.31]], 0.007),
        sc.line('torso', seam(color), [[0, 1.13], [0.07, 1.13], [0.115, 1.04], [0.115, 0.99], [0, 0.99]], 0.005),
        sc.band('torso', sc.darker(color, 0.2), 0.9, 0.955),
        cuffs(sc.darker(color, 0.2), 0.04),
      ],
    },
  },
  suit(color, shirt='#eeeeea', necktie=null):: top(color, 0.86, Long, 0.012) {
    details(look):: {
      shapes: [collar(look, color)],
      paint: [opening(shirt, 1.17)] + tie(necktie)
             + (if necktie == null then [opening(look.skin, 1.39, 0.034)] else []) + lapels(color, 1.19) + [
        buttons(sc.darker(color, 0.6), 1.14, 0.08, 2, 0.012) + oneSide,
        sc.line('torso', seam(color), [[0.08, 1.0], [0.15, 1.0]], 0.006),
        sc.patch('torso', shirt, [-0.145, -0.105], [1.335, 1.348]) + oneSide,
        sc.line('torso', seam(color), [[0, 1.45], [0, 0.8]], 0.003) + back,
        cuffs(shirt),
      ],
    },
  },
  jacket(color, under):: top(color, 0.95, Long, 0.014) {
    details(look):: {
      shapes: [collar(look, sc.darker(color, 0.12), 0.045)],
      paint: [
        sc.patch('torso', seam(color), [-1, 0.05], [0.8, 1.6]),
        sc.patch(['torso', 'collar'], under, [-1, 0.042], [0.8, 1.6]),
        neckline(look, 0.045, 0.042) { on+: ['collar'] },
        pocket(color, [0.075, 0.135], [1.27, 1.35]),
        sc.line('torso', seam(color), [[0.095, 1.12], [0.125, 1.04]], 0.006),
        sc.line('torso', seam(color), [[0, 1.36], [0.2, 1.38]], 0.004) + back,
        cuffs(sc.darker(color, 0.2), 0.035),
      ],
    },
  },
  coat(color, under, necktie=null, belted=true):: top(color, 0.56, Long, 0.014) {
    details(look):: {
      shapes: [collar(look, color, 0.055)],
      paint: [opening(under, 1.24)] + tie(necktie) + [sc.patch('torso', color, [-1, 0.03], [1.15, 1.255])] + lapels(color, 1.25) + [
        buttons(sc.darker(color, 0.65), 1.21, 0.11, 4, 0.045),
        sc.line('torso', seam(color), [[0.11, 0.95], [0.15, 0.86]], 0.007),
        sc.line('torso', seam(color), [[0, 0.85], [0, 0.5]], 0.005) + back,
        cuffs(sc.darker(color, 0.15), 0.05),
        // A thigh that bends through the coat must not show.
        sc.band('trouser', color, 0.66, 1),
      ] + if belted then [sc.band('torso', sc.darker(color, 0.3), 1.04, 1.08)] else [],
    },
  },
  tracksuit(color):: top(color, 0.95, Long, 0.008) {
    details(look):: {
      shapes: [collar(look, '#f0f0ec', 0.03)],
      paint: [
        placket('#f0f0ec', 1.5, 0.9),
        sc.patch('sleeve', '#f0f0ec', [-0.011, 0.011], [0.8, 1.5]) { view: 'side' },
        sc.band('torso', '#f0f0ec', 1.3, 1.33),
      ],
    },
  },
  dress(color, sash, flare=0.05):: top(color, 0.57, Bare, 0.002) {
    flare: flare,
    details(look):: {
      paint: [
        neckline(look, 0.125, 0.075) { view: 'around' },
        sc.spot('torso', look.skin, [0.18, 1.45], [0.066, 0.13]) { view: 'around' },
        sc.band('torso', sash, 1.085, 1.125),
        sc.band('torso', '#00000020', 0.5, 0.95) { stripes: { step: [0.06, 0, 0], share: 0.3 }, soft: 0.02 },
      ],
    },
  },

  trousers(color):: bottom(color, 0.085) { paint+: belt + [sc.line('trouser', '#ffffff14', [[0.09, 0.8], [0.09, 0.1]], 0.005)] },
  jeans(color='#3f5f8a'):: bottom(color, 0.085) {
    leg: 0.04,
    paint+: [
      sc.spot('trouser', '#ffffff22', [0.09, 0.66], [0.03, 0.2]) { soft: 0.06 },
      sc.line('bottom', seam(color), [[0.08, 0.985], [0.1, 0.94], [0.16, 0.925]], 0.005),
      sc.line(
        'bottom', seam(color), [[0.04, 0.95], [0.04, 0.88], [0.08, 0.865], [0.12, 0.88], [0.12, 0.95], [0.04, 0.95]], 0.005
      ) + back,
    ] + belt,
  },
  leggings(color):: bottom(color, 0.1) { leg: 0 },
  trackPants(color):: bottom(color, 0.085) { paint+: [sc.patch('trouser', '#f0f0ec', [-0.011, 0.011], [0, 1]) { view: 'side' }] },
  fatigues(color):: bottom(color, 0.085) { paint+: belt + [
    sc.band('trouser', '#1f1d1c', 0, 0.24),
    sc.patch('trouser', '#00000040', [-0.04, 0.04], [0.6, 0.73]) { view: 'side' },
  ] },
  shorts(color):: bottom(color, 0.57),
  skirt(color, hem=0.58, flare=0):: bottom(color, hem) { skirt: true, flare: flare },

  shoes(color='#1d1a1a'):: { color: color, sole: '#141212', gloss: 0.35 },
  trainers(color='#e8e8e4'):: { color: color, sole: '#f4f4f0', gloss: 0 },
  boots(color='#1f1d1c'):: { color: color, sole: '#121110', gloss: 0.1 },

  plaid(color):: [sc.stripes('top', sc.faint(color, 0.5), step) for step in [[0.07, 0, 0], [0, 0.07, 0]]],
  camouflage(on, colors):: [sc.blotches(on, colors[i], 0.11, 0.4, i + 5) for i in std.range(0, std.length(colors) - 1)],
  // A plate carrier with pouches.
  armour(color):: [
    sc.patch('torso', color, [-1, 0.135], [1.05, 1.39]) { view: 'around', width: 0.02 },
    sc.band('torso', color, 1.04, 1.22),
    sc.patch('torso', color, [0.075, 0.125], [1.3, 1.6]) { view: 'around' },
    sc.patch('torso', sc.lighter(color, 0.13), [0.006, 0.058], [1.08, 1.2]) { every: [0.064, 0], times: 2 },
    sc.line('torso', sc.darker(color, 0.5), [[0, 1.26], [0.125, 1.26]], 0.006) { every: [0, 0.04], times: 3, view: 'around' },
  ],
}
