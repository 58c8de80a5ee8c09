// What people hold and carry. A thing for the hand has its grip at the origin, z along the hand and y by the thumb.
local sc = import 'sculpt.libsonnet';

local steel = '#2c2e33', brass = '#d0b060';
// Thumb-side forward and hanging down, as from a lowered hand.
local hanging = sc.rotated([-90, 0, 0]);
local handle(color, drop) = sc.tube(color, [[0, -drop, -0.06], [0, -0.005, -0.05], [0, -0.005, 0.05], [0, -drop, 0.06]], 0.009, 5);
local strap(color, points) = sc.tube(color, points, [[0.006, 0.021, 0.021] for point in points], 4) { mirror: true };

{
  briefcase(color):: {
    shapes: sc.all([
      sc.block(color, [-0.22, 0.22], [-0.36, -0.045], 0.095, 0.012, 0.02) { tags: ['case'], gloss: 0.3 },
      handle('#1c1a1a', 0.05),
      sc.block(brass, [-0.15, -0.11], [-0.055, -0.038], 0.04) { every: [0, 0.26, 0], times: 2, gloss: 0.8 },
    ], hanging),
    paint: [sc.patch('case', '#00000070', [-1, 1], [0, 0.003]) { view: 'top' }],
  },
  handbag(color):: {
    shapes: sc.all([
      sc.slab(
        color, [[-0.12, -0.11], [0.12, -0.11], [0.155, -0.31], [-0.155, -0.31]], 0.1, 0.025, 0.03
      ) { tags: ['bag'], gloss: 0.3 },
      handle(sc.darker(color), 0.12),
    ], hanging),
    paint: [sc.spot('bag', brass, [0.17, 0], 0.016) { view: 'side' }],
  },
  duffel(color):: {
    shapes: sc.all([
      sc.turned(color, [[-0.28, 0.07], [-0.25, 0.115], [0.25, 0.115], [0.28, 0.07]], y=-0.2, sides=10) { tags: ['bag'] },
      handle('#1c1a1a', 0.11),
    ], hanging),
    paint: [sc.band('bag', '#1c1a1a', -0.11, -0.08) { every: [0, 0.19], times: 2 }],
  },
  phone():: { shapes: [sc.block('#1c1d22', [-0.04, 0.105], [-0.035, 0.035], 0.011, 0.003, 0.007) { gloss: 0.7 }] },
  cup():: {
    shapes: [sc.upright('#f0ece2', [
      [-0.06, 0.028, 0.028, 0.028],
      [0.06, 0.04, 0.04, 0.04],
      [0.072, 0.036, 0.036, 0.036],
    ], 8, -0.015) { tags: ['cup'] }],
    paint: [sc.band('cup', '#8a5630', -0.025, 0.03)],
  },
  umbrella(color):: {
    shapes: [
      sc.upright(color, [
        [0.87, 0, 0, 0],
        [0.81, 0.33, 0.33, 0.33],
        [0.68, 0.53, 0.53, 0.53],
        [0.825, 0.34, 0.34, 0.34],
        [0.89, 0, 0, 0],
      ], 8) { crease: 28, shade: 0.2, gloss: 0.15 },
      sc.tube('#3a3a40', [[0, 0, 0], [0, 0.95, 0]], 0.006, 4),
      sc.tube('#4a3020', [[0, 0.07, 0], [0, -0.08, 0], [0, -0.115, 0.03], [0, -0.08, 0.06]], 0.012, 5),
    ],
  },

  // These two are modelled in place on the body.
  backpack(color):: {
    shapes: [
      sc.slab(color, [[-0.09, 1.06], [-0.09, 1.46], [-0.22, 1.43], [-0.26, 1.06]], 0.29, 0.04, 0.05),
      sc.block(sc.darker(color, 0.2), [-0.29, -0.22], [1.09, 1.26], 0.21, 0.02, 0.02),
      strap(sc.darker(color, 0.4), [
        [0.09, 1.43, -0.11],
        [0.1, 1.5, -0.02],
        [0.105, 1.45, 0.085],
        [0.11, 1.3, 0.135],
        [0.17, 1.15, 0.05],
        [0.13, 1.1, -0.11],
      ]),
    ],
  },
  waistBag(color):: {
    shapes: [
      sc.block(color, [0.09, 0.18], [0.96, 1.07], 0.22, 0.03, 0.03),
      sc.upright('#222024', [[1.01, 0.182, 0.124, 0.126], [1.04, 0.178, 0.124, 0.122]], 12) { square: 2.5 },
    ],
  },

  pistol():: {
    shapes: [
      sc.block(steel, [-0.035, 0.175], [0.042, 0.078], 0.028, 0.003) { gloss: 0.6 },
      sc.slab('#1b1b1e', [
        [-0.025, 0.045],
        [0.15, 0.045],
        [0.15, 0.03],
        [0.03, 0.025],
        [0.012, -0.06],
        [-0.04, -0.06],
      ], 0.028, 0.003),
    ],
  },
  rifle():: {
    shapes: [
      sc.block(steel, [-0.06, 0.22], [0.035, 0.1], 0.04, 0.003) { gloss: 0.5 },
      sc.slab('#7a4a28', [[-0.06, 0.09], [-0.27, 0.08], [-0.27, -0.03], [-0.06, 0.045]], 0.036, 0.003),
      sc.block('#7a4a28', [0.22, 0.39], [0.04, 0.1], 0.044, 0.003),
      sc.slab('#1b1b1e', [[-0.015, 0.04], [0.03, 0.04], [0.005, -0.06], [-0.04, -0.055]], 0.03),
      sc.slab('#1b1b1e', [[0.11, 0.04], [0.175, 0.04], [0.19, -0.04], [0.235, -0.11], [0.18, -0.14], [0.13, -0.055]], 0.026),
      sc.turned(steel, [[0.39, 0.011], [0.6, 0.011]], y=0.07, sides=6) { gloss: 0.5 },
      sc.block(steel, [0.54, 0.555], [0.07, 0.12], 0.008),
    ],
  },
}
