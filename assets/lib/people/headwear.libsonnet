// Hats and glasses, modelled in place on the head. Each is worn as part of a look or baked as an attachment.
local sc = import 'sculpt.libsonnet';

local hat(color, rows, kept) = sc.upright(color, rows, 14) + sc.far(6, kept) {
  tags: ['hat'],
  square: 2.2,
  crease: 60,
  detail: 1.5,
};
local oval(y, r, z=0) = [y, r, r * 1.13, r * 1.13, z];
local dome(color, base, r, top) = hat(color, [
  oval(base, r),
  oval(base + (top - base) * 0.45, r * 0.97),
  oval(base + (top - base) * 0.82, r * 0.68),
  oval(top, 0),
], [2]);
local peak(color, y, reach) = sc.upright(color, [
  [y - 0.004, 0.082, reach, 0.01, 0.07],
  [y + 0.004, 0.082, reach, 0.01, 0.07],
], 10) + sc.far(4) {
  square: 2.6,
  bumps: [{ at: [0.08, y, 0.12], radii: [0.07, 0.05, 0.12], push: [0, -0.014, 0] }],
};
local brimmed(color, brim, top, curl, band) = {
  shapes: [hat(color, [
    oval(1.722, 0.09),
    oval(1.718, brim),
    oval(1.726, brim),
    oval(1.732, 0.102),
    oval(top - 0.02, 0.086),
    oval(top, 0.058),
    oval(top - 0.016, 0),
  ], [1, 3, 4]) {
    bumps: [
      { at: [brim, 1.72, -0.03], radii: [0.06, 0.05, 0.2], push: [0, curl, 0] },
      { at: [0, 1.72, brim * 1.13], radii: [0.16, 0.05, 0.08], push: [0, -0.018, 0] },
      { at: [0.06, top, 0.06], radii: [0.05, 0.07, 0.08], push: [-curl * 0.6, 0, 0] },
    ],
  }],
  paint: [sc.band('hat', band, 1.742, 1.768) { facing: { direction: [0, 1, 0], range: [-1.5, 0.6] } }],
};
local spectacles(frame, lens) =
  local glass = sc.slab(
    if lens == null then frame else lens, [[0.009, 1.678], [0.066, 1.68], [0.06, 1.645], [0.016, 1.645]], 0.004, round=0.007
  );
  local rim = sc.tube(frame, [
    [0.01, 1.677, 0.109],
    [0.062, 1.679, 0.101],
    [0.059, 1.648, 0.101],
    [0.016, 1.648, 0.108],
    [0.01, 1.676, 0.109],
  ], 0.0028, 3, [0, 0, 1]);
  {
    shapes: sc.all([
      if lens == null then rim else glass + sc.rotated([0, 98, 0]) + sc.moved([0, 0, 0.111]),
      sc.tube(frame, [[0, 1.674, 0.112], [0.066, 1.677, 0.101], [0.088, 1.677, 0.06], [0.092, 1.672, -0.01]], 0.003, 3, [0, 1, 0]),
    ], { mirror: true, gloss: 0.8, shadeGroup: 2 }),
  };

{
  fedora(color, band='#26222a'):: brimmed(color, 0.155, 1.84, 0.028, band),
  sunHat(color, band):: brimmed(color, 0.205, 1.825, -0.02, band),
  cap(color):: {
    shapes: [dome(color, 1.712, 0.099, 1.812), peak(sc.darker(color, 0.12), 1.718, 0.115)],
    paint: [sc.spot('hat', '#f2f0ea', [0, 1.755], 0.017)],
  },
  flatCap(color):: {
    shapes: [
      hat(color, [oval(1.715, 0.096), oval(1.75, 0.108, 0.014), oval(1.79, 0.08, 0), oval(1.802, 0)], [1, 2]),
      peak(color, 1.722, 0.078),
    ],
    paint: [sc.stripes('hat', '#00000028', [0.012, 0, 0.012])],
  },
  beanie(color):: {
    shapes: [dome(color, 1.7, 0.1, 1.83)],
    paint: [sc.band('hat', '#00000038', 1.69, 1.738), sc.stripes('hat', '#00000018', [0.012, 0, 0])],
  },
  bandana(color):: {
    shapes: [
      dome(color, 1.706, 0.095, 1.8),
      sc.tube(color, [[0, 1.72, -0.1], [0.01, 1.68, -0.13], [0.02, 1.62, -0.125]], [0.018, 0.02, 0], 4),
    ],
    paint: [sc.blotches('hat', '#ffffffb0', 0.012, 0.22)],
  },
  beret(color):: {
    shapes: [hat(color, [
      oval(1.72, 0.094),
      oval(1.74, 0.096),
      oval(1.772, 0.116),
      oval(1.8, 0.075),
      oval(1.806, 0),
    ], [2]) { bumps: [{ at: [-0.11, 1.78, 0], radii: [0.11, 0.05, 0.16], push: [-0.018, -0.03, 0] }] }],
    paint: [sc.band('hat', '#1c1a18', 1.7, 1.734), sc.spot('hat', '#e0c060', [0.04, 1.76], 0.011) { mirror: false }],
  },
  hardHat(color):: {
    shapes: sc.all([
      hat(color, [oval(1.716, 0.116, 0.012), oval(1.728, 0.104), oval(1.775, 0.098), oval(1.815, 0.064), oval(1.828, 0)], [1, 3]),
      sc.tube(color, [
        [0, 1.73, 0.11],
        [0, 1.775, 0.106],
        [0, 1.812, 0.07],
        [0, 1.822, 0],
        [0, 1.812, -0.07],
        [0, 1.775, -0.106],
      ], 0.016, 4),
    ], { gloss: 0.45 }),
  },
  helmet(color):: { shapes: [dome(color, 1.64, 0.116, 1.825) {
    hem: [[0, 1.712], [50, 1.708], [80, 1.655], [180, 1.645]],
    gloss: 0.15,
  }] },
  peakedCap(color):: {
    shapes: [
      hat(color, [oval(1.714, 0.096), oval(1.755, 0.098), oval(1.795, 0.124, 0.008), oval(1.812, 0.09), oval(1.815, 0)], [2]),
      peak('#16161a', 1.718, 0.088) { gloss: 0.6 },
    ],
    paint: [
      sc.band('hat', '#e8e8e8', 1.728, 1.75) { stripes: { step: [0.03, 0, 0.02] } },
      sc.spot('hat', '#e6c25a', [0, 1.774], [0.013, 0.016]),
    ],
  },
  toque(color):: {
    shapes: [hat(color, [oval(1.72, 0.095), oval(1.82, 0.094), oval(1.86, 0.125), oval(1.905, 0.105), oval(1.92, 0)], [1, 2])],
    paint: [sc.band('hat', '#00000018', 1.76, 1.9) { stripes: { step: [0.03, 0, 0], share: 0.3 } }],
  },
  glasses(frame='#2a2420'):: spectacles(frame, null),
  sunglasses(frame='#141416'):: spectacles(frame, '#12141a'),
}
