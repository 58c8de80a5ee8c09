// Sniper and assault rifles. See `weapon` in catalogue.libsonnet for the fields.
local finishes = import 'finishes.libsonnet';
local sc = import 'sculpt.libsonnet';

local sniper(finish, muzzle, scopes) = { kind: 'sniper', finish: finish, muzzle: muzzle, scopes: scopes, action: 'bolt' };
local selfLoading = { action: 'self' };
local heavy = { sound: 'ShotSniperHeavy', bore: 0.014 };
local bullpup = { butt: -0.36, well: [-0.18, -0.12], sight: [-0.01, 0.036], support: [0.17, -0.05] };
local assault(finish, muzzle) = {
  kind: 'assault',
  finish: finish,
  muzzle: muzzle,
  action: 'self',
  butt: -0.34,
  bore: 0.009,
  sight: [0.04, 0.034],
  support: [0.26, -0.032],
};

local bolted(k, muzzle, radius, fluted=false) = [
  k.boltAction(),
  k.barrel(0.16, muzzle, radius, fluted),
  k.rail(-0.03, 0.15, 0.03),
  k.trigger(-0.06),
];
local chassis(k, fore) = [
  k.shapes([
    k.plate([
      [-0.075, -0.006],
      [-0.075, -0.045],
      [-0.05, -0.06],
      [0.05, -0.06],
      [0.052, -0.082],
      [0.158, -0.074],
      [0.175, -0.04],
      [0.175, -0.006],
    ], 0.046, 0.0038) + k.furniture + sc.tagged('lower'),
    k.pin(-0.02, -0.035, 0.048),
    k.pin(0.15, -0.03, 0.048),
  ]) { paint: [k.marking('lower', 0.075, -0.05), k.groove('lower', [[-0.06, -0.022], [0.17, -0.022]])] },
  k.handguard(0.17, fore, bottom=-0.036),
  k.rail(0.17, fore - 0.01, 0.03),
  k.grip(-0.058),
  k.frameButt(-0.075),
  k.magazine(0.06, -0.06, 0.088, 0.075),
];
local modular(k, fore, material) = [
  k.receiver(-0.075, 0.16, [0.058, 0.128], material),
  k.handguard(0.16, fore),
  k.rail(-0.055, fore - 0.005, 0.034),
  k.trigger(-0.05),
  k.grip(-0.05),
];
local bullpupCore(k, fore) = [k.bullpup(fore), k.rail(-0.11, fore - 0.02, 0.036), k.trigger(-0.048), k.grip(-0.048)];

{
  Thrush: sniper(finishes.walnut, 0.72, 0) {
    pieces(k): bolted(k, 0.72, 0.009) + [
      k.sporterStock(0.4),
      k.frontSight(0.68, 0.028),
      k.magazine(0.058, -0.04, 0.08, 0.026, material=k.metal),
    ],
  },
  Heron: sniper(finishes.plain('#5c6c48'), 0.76, 0) {
    pieces(k): bolted(k, 0.76, 0.0115) + [k.marksmanStock(0.42), k.magazine(0.058, -0.05, 0.085, 0.045)],
  },
  Marten: sniper(finishes.beech, 0.8, 0) {
    pieces(k): bolted(k, 0.8, 0.0085) + [
      k.sporterStock(0.68, -0.034),
      k.shapes([
        k.box([0.25, 0.66], [-0.012, 0.019], 0.034, 0.012) + k.furniture,
        k.plate([[0.175, 0.01], [0.18, 0.027], [0.24, 0.02], [0.245, 0.01]], 0.018) + k.metal,
        k.rod([0.66, 0.77], 0.003, y=-0.022) + k.trim,
      ]),
      k.band(0.42, [-0.054, 0.021], 0.045),
      k.band(0.62, [-0.047, 0.021], 0.044),
      k.frontSight(0.77, 0.034),
      k.magazine(0.046, -0.04, 0.095, 0.045, material=k.metal),
    ],
  },
  Plover: sniper(finishes.cherry, 0.8, 1) + selfLoading + {
    support: [0.3, -0.036],
    pieces(k): [
      k.receiver(-0.06, 0.19, [0.062, 0.14], top=0.02, width=0.038),
      k.barrel(0.18, 0.8, 0.008),
      k.rail(-0.03, 0.14, 0.03),
      k.trigger(-0.05),
      k.cutawayButt(-0.07),
      k.handguard(0.19, 0.44, top=0.028, bottom=-0.032),
      k.shapes([k.rod([0.43, 0.54], 0.007, y=0.018) + k.metal]),
      k.frontSight(0.54, 0.026),
      k.frontSight(0.77, 0.045),
      k.magazine(0.062, -0.06, 0.078, 0.075, 0.014, k.metal),
    ],
  },
  Siskin: sniper(finishes.woodland, 0.78, 1) {
    pieces(k): bolted(k, 0.78, 0.012, true) + [
      k.thumbholeStock(0.42),
      k.magazine(0.058, -0.05, 0.085, 0.052),
      k.bipod(0.37, -0.052),
    ],
  },
  Dunlin: sniper(finishes.plain('#b89c6c'), 0.68, 1) + selfLoading + {
    sight: [0.045, 0.034],
    support: [0.3, -0.032],
    pieces(k): modular(k, 0.5, k.furniture) + [
      k.barrel(0.3, 0.68, 0.01),
      k.fixedButt(-0.075),
      k.shapes(k.cheekRest(-0.3, -0.15, 0.022)),
      k.magazine(0.057, -0.06, 0.074, 0.1),
      k.bipod(0.45, -0.03),
    ],
  },
  Sirocco: sniper(finishes.desert, 0.8, 2) {
    butt: -0.39,
    support: [0.3, -0.038],
    pieces(k): bolted(k, 0.8, 0.012, true) + chassis(k, 0.53) + [k.bipod(0.48, -0.036)],
  },
  Krait: sniper(finishes.plain('#4c5a6c'), 0.56, 2) + selfLoading + bullpup + {
    pieces(k): bullpupCore(k, 0.3) + [
      k.barrel(0.2, 0.56, 0.0115, true),
      k.magazine(-0.222, -0.07, 0.085, 0.07),
      k.bipod(0.25, -0.048),
    ],
  },
  Glacier: sniper(finishes.arctic, 0.86, 2) + heavy + {
    pieces(k): bolted(k, 0.86, 0.0135, true) + [
      k.thumbholeStock(0.46),
      k.shroud(0.2, 0.56, 0.021, k.furniture),
      k.magazine(0.056, -0.05, 0.095, 0.07),
      k.bipod(0.41, -0.052, 50),
    ],
  },
  Nightjar: sniper(finishes.plain('#3a3c48') { trim: '#7868b0' }, 0.66, 3) + selfLoading + {
    sight: [0.045, 0.034],
    support: [0.24, -0.032],
    bore: 0.015,
    butt: -0.39,
    pieces(k): modular(k, 0.32, k.furniture) + [
      k.shroud(0.3, 0.66, 0.022),
      k.frameButt(-0.075),
      k.magazine(0.057, -0.06, 0.072, 0.115, 0.02),
      k.inlay('lower', '#8c78e0', [[-0.05, -0.019], [0.15, -0.019]], 0.002),
    ],
  },
  Mastodon: sniper(finishes.plain('#6a6e64'), 0.98, 3) + selfLoading + heavy + {
    bore: 0.017,
    sight: [0.06, 0.046],
    support: [0.32, -0.04],
    well: [0.125, -0.12],
    butt: -0.39,
    pieces(k): [
      k.receiver(-0.36, 0.24, [0.065, 0.19], k.furniture, 0.034, 0.056),
      k.handguard(0.24, 0.58, top=0.034, bottom=-0.036),
      k.rail(-0.1, 0.42, 0.046),
      k.barrel(0.5, 0.98, 0.016, true),
      k.trigger(-0.05),
      k.grip(-0.05),
      k.magazine(0.064, -0.06, 0.128, 0.095, material=k.metal, width=0.036),
      k.bipod(0.52, -0.036, 55),
      k.shapes([
        k.plate([
          [-0.2, -0.04],
          [-0.26, -0.125],
          [-0.365, -0.125],
          [-0.365, -0.04],
          [-0.335, -0.04],
          [-0.335, -0.105],
          [-0.272, -0.105],
          [-0.228, -0.04],
        ], 0.03, 0.003) + k.furniture,
        k.buttPad(-0.368, 0.03, -0.13, 0.05),
        k.box([-0.3, -0.14], [0.02, 0.044], 0.05, 0.01, 0.01) + k.polymer,
        sc.tube('#000000', [[0, 0.04, 0.33], [0, 0.085, 0.34], [0, 0.09, 0.36]], 0.005) + k.metal,
        k.rod([0.35, 0.45], 0.011, y=0.09) + k.polymer + sc.tagged('ribbed'),
      ]),
    ],
  },
  Basilisk: sniper(finishes.plain('#9c2a28') { trim: '#8a8e96' }, 0.76, 4) + selfLoading + heavy + bullpup + {
    bore: 0.017,
    pieces(k): bullpupCore(k, 0.36) + [
      k.shroud(0.34, 0.6, 0.026),
      k.barrel(0.4, 0.76, 0.016),
      k.magazine(-0.236, -0.07, 0.11, 0.095, material=k.metal, width=0.036),
      k.bipod(0.31, -0.048, 50),
      k.shapes([
        k.rod([0.34, 0.52], 0.008, y=-0.036) + k.trim,
        k.plate([
          [0.04, -0.04],
          [0.075, -0.04],
          [-0.03, -0.168],
          [-0.1, -0.156],
          [-0.098, -0.144],
          [-0.036, -0.153],
        ], 0.018) + k.polymer,
      ]),
    ],
  },
  Halcyon: sniper(finishes.plain('#e4e8ec') { furnitureGloss: 0.5, trim: '#38b8e8' }, 0.74, 4) + selfLoading + heavy + bullpup + {
    pieces(k): bullpupCore(k, 0.3) + [
      k.barrel(0.25, 0.74, 0.011),
      k.magazine(-0.225, -0.07, 0.09, 0.06),
      k.shapes([
        k.plate(
          [[0.28, 0.016], [0.28, 0.034], [0.6, 0.034], [0.68, 0.016]], [0.05, 0.03], 0.0038
        ) + k.furniture + sc.tagged('prong'),
        k.plate([
          [0.25, -0.018],
          [0.25, -0.05],
          [0.34, -0.05],
          [0.37, -0.038],
          [0.56, -0.038],
          [0.63, -0.018],
        ], [0.052, 0.03], 0.0038) + k.furniture + sc.tagged('prong'),
        k.rod([0.32, 0.334], 0.0185) + k.trim + { every: [0, 0, 0.036], times: 8 },
        k.plate([[-0.06, -0.16], [-0.1, -0.14], [-0.26, -0.1], [-0.27, -0.122]], 0.02, 0.003) + k.furniture,
      ]),
      k.inlay(['shell', 'prong'], '#38b8e8', [
        [-0.32, -0.07],
        [-0.25, -0.07],
        [-0.225, -0.052],
        [-0.125, -0.052],
        [-0.1, -0.028],
        [0.55, -0.028],
      ]),
    ],
  },
  Sovereign: sniper(finishes.gilded, 0.8, 3) {
    pieces(k): bolted(k, 0.8, 0.012, true) + [
      k.sporterStock(0.46, -0.006),
      k.magazine(0.058, -0.04, 0.085, 0.05, material=k.metal),
      k.band(0.41, [-0.047, 0.017], 0.045),
      k.frontSight(0.76, 0.032, 0.01),
      k.inlay('stock', '#e8c050', [[-0.33, -0.04], [-0.18, -0.045], [-0.16, -0.08], [-0.33, -0.125], [-0.33, -0.04]], 0.002),
      k.inlay('stock', '#e8c050', [[-0.29, -0.075], [-0.255, -0.058], [-0.22, -0.07], [-0.255, -0.088], [-0.29, -0.075]], 0.004),
    ],
  },
  Ember: sniper(finishes.flames, 0.82, 3) + heavy + {
    butt: -0.39,
    support: [0.3, -0.038],
    pieces(k): bolted(k, 0.82, 0.013) + chassis(k, 0.62) + [k.shapes([k.plate([
      [0.36, -0.03],
      [0.4, -0.07],
      [0.42, -0.045],
      [0.46, -0.075],
      [0.48, -0.045],
      [0.53, -0.08],
      [0.56, -0.03],
    ], 0.014) + k.trim])],
  },
  Jade: sniper(finishes.jade, 0.78, 2) + selfLoading + {
    support: [0.3, -0.036],
    pieces(k): [
      k.receiver(-0.06, 0.19, [0.062, 0.14], k.trim, 0.02),
      k.barrel(0.3, 0.78, 0.011, true),
      k.rail(-0.03, 0.14, 0.03),
      k.trigger(-0.05),
      k.cutawayButt(-0.07),
      k.handguard(0.19, 0.52, bottom=-0.034),
      k.band(0.47, [-0.036, 0.024], 0.05),
      k.magazine(0.062, -0.06, 0.078, 0.1, 0.025, k.furniture),
      k.bipod(0.43, -0.034),
    ],
  },

  Dhole: assault(finishes.cherry, 0.56) {
    sight: [0.03, 0.032],
    pieces(k): [
      k.receiver(-0.08, 0.18, [0.058, 0.128]),
      k.barrel(0.18, 0.56, 0.008),
      k.rail(-0.04, 0.1, 0.032),
      k.trigger(-0.05),
      k.grip(-0.05, k.furniture),
      k.fixedButt(-0.08, drop=0.022),
      k.shapes([
        k.plate([[0.18, 0.006], [0.34, 0.006], [0.34, -0.026], [0.22, -0.034, 0.02], [0.18, -0.044]], 0.044, 0.012) + k.furniture,
        k.rod([0.22, 0.335], 0.015, y=0.022) + k.furniture,
        k.rod([0.18, 0.44], 0.008, y=0.022) + k.metal,
      ]),
      k.band(0.335, [-0.028, 0.038], 0.04),
      k.frontSight(0.44, 0.03),
      k.frontSight(0.53, 0.052),
      k.magazine(0.057, -0.06, 0.07, 0.165, 0.075, k.metal),
    ],
  },
  Stoat: assault(finishes.plain('#383a40'), 0.52) {
    pieces(k): [
      k.receiver(-0.075, 0.16, [0.058, 0.122]),
      k.rail(-0.055, 0.15, 0.034),
      k.trigger(-0.05),
      k.grip(-0.05),
      k.barrel(0.25, 0.52, 0.008),
      k.slidingButt(-0.075),
      k.frontSight(0.39, 0.06),
      k.shapes([
        k.rod([0.16, 0.18], 0.029) + k.metal,
        sc.turned('#000000', [[0.18, 0.027], [0.27, 0.028], [0.36, 0.023]]) + k.furniture + sc.tagged('ribbed'),
      ]),
      k.magazine(0.057, -0.06, 0.064, 0.135, 0.025, k.trim),
    ],
  },
  Gecko: assault(finishes.plain('#6c8450'), 0.4) + bullpup + {
    pieces(k): bullpupCore(k, 0.22) + [
      k.barrel(0.15, 0.4, 0.0085),
      k.foregrip(0.13, -0.048),
      k.magazine(-0.215, -0.07, 0.066, 0.125, 0.028),
    ],
  },
  Fennec: assault(finishes.desert, 0.55) {
    pieces(k): modular(k, 0.42, k.furniture) + [
      k.barrel(0.3, 0.55, 0.009),
      k.slidingButt(-0.075),
      k.foregrip(0.34, -0.03),
      k.magazine(0.057, -0.06, 0.068, 0.135, 0.02, k.furniture),
    ],
  },
  Ocelot: assault(finishes.tiger, 0.6) {
    butt: -0.39,
    pieces(k): modular(k, 0.46, k.furniture) + [
      k.barrel(0.33, 0.6, 0.011, true),
      k.frameButt(-0.075),
      k.drum(0.093, -0.06, 0.062),
      k.torch(0.36, -0.042),
    ],
  },
}
