// Road vehicles, facing +z. The cabin is hollow above the belt line, so whoever sits there shows through the glass.
local k = import 'shapes.libsonnet';

local rubber = '#24262b';
local glass = { color: '#4d6f8a55', glass: true, gloss: 0.9 };
local paint = { color: '$paint', gloss: 0.55 };

// A cross-section with cut corners.
local section(z, half, bottom, top) = [
  [-half + 0.08, bottom, z],
  [half - 0.08, bottom, z],
  [half, bottom + 0.14, z],
  [half, top - 0.16, z],
  [half - 0.13, top, z],
  [-half + 0.13, top, z],
  [-half, top - 0.16, z],
  [-half, bottom + 0.14, z],
];
local deck(half, y, back, front) = [[-half, y, front], [half, y, front], [half, y, back], [-half, y, back]];

local wheels(car) = [
  k.group([
    k.lathe([[0, -0.13], [car.wheel, -0.13], [car.wheel, 0.1], [car.wheel * 0.88, 0.14], [0, 0.14]], 12, rubber) { smooth: 40 } + k.near,
    k.lathe([[car.wheel * 0.6, 0.14], [car.wheel * 0.5, 0.165], [0, 0.175]], 8, '#c4c9ce') { gloss: 0.6 } + k.near,
    k.cutout(k.circle(car.wheel, 6), [0, 0.14, 0], rubber) { rotate: [-90, 0, 0] } + k.far,
  ], [car.half - 0.1, car.wheel, z]) { rotate: [0, 0, -90] } + k.mirrored
  for z in car.axles
] + [
  k.cutout(k.arch(car.wheel * 2.4, car.wheel * 1.35, 6)[2:], [car.half + 0.012, car.wheel * 0.85, z], '#17181c') { rotate: [0, 90, 0] } + k.mirrored + k.near
  for z in car.axles
];

local body(car) =
  local nose = car.length / 2, low = car.wheel * 0.7;
  [
    { loft: [
      section(-nose, car.half - 0.12, low + 0.1, car.tail - 0.1),
      section(-nose + 0.22, car.half, low, car.tail),
      section(car.cabin[0] + 0.05, car.half, low, car.belt),
      section(car.cabin[3], car.half, low, car.belt),
      section(nose - 0.3, car.half, low, car.bonnet),
      section(nose, car.half - 0.16, low + 0.08, car.bonnet - 0.12),
    ], smooth: 35, shade: [0.8, 1.05] } + paint + k.near,
    k.block([car.half * 2, car.belt - low, car.length], [0, low, 0], null) + paint + k.far + k.solid,
    k.group([
      k.box([car.half * 1.85, 0.16, 0.2], [0, low + 0.12, nose - 0.04], '#3a3e45') { mirror: 'z' },
      k.panel([car.half * 0.8, 0.15], [0, car.bonnet - 0.36, nose + 0.012], '#1d2024'),
      k.panel([0.44, 0.11], [0, low + 0.07, nose + 0.075], k.white) { mirror: 'z' },
      k.box([0.3, 0.14, 0.1], [car.half - 0.33, car.bonnet - 0.27, nose - 0.03], '#fbf6dc') + k.mirrored,
      k.box([0.32, 0.14, 0.1], [car.half - 0.3, car.tail - 0.27, -nose + 0.03], '#c92a24') + k.mirrored,
      k.box([0.18, 0.12, 0.08], [car.half + 0.05, car.belt + 0.08, car.cabin[3] - 0.3], null) + paint + k.mirrored,
      k.box([0.03, 0.04, 0.18], [car.half, car.belt - 0.22, car.seat - 0.15], '#d5d8da') + k.mirrored,
    ]) + k.near,
  ];

// `cabin` holds the z of the rear window's foot and top, then of the windscreen's top and foot.
local cabin(car) =
  local foot = deck(car.half - 0.13, car.belt, car.cabin[0], car.cabin[3]);
  local top = deck(car.half - car.lean, car.roof - 0.05, car.cabin[1], car.cabin[2]);
  local crown = deck(car.half - car.lean - 0.12, car.roof + 0.02, car.cabin[1] + 0.14, car.cabin[2] - 0.14);
  [
    { loft: [foot, top], capped: false } + glass,
    k.face(top, null) + paint + k.far + k.solid,
    k.group([
      { loft: [top, crown] } + paint,
      [k.bar([foot[i], top[i]], 0.055, null) + paint for i in [0, 1, 2, 3]],
      [k.bar([[foot[1][0], car.belt, z], [top[1][0], car.roof - 0.05, z]], 0.05, null) + paint + k.mirrored for z in car.pillars],
      k.face(deck(car.half - 0.18, car.belt + 0.01, car.cabin[0] + 0.1, car.cabin[3] - 0.05), '#2d2f36'),
      k.block([0.44, 0.26, 0.12], [0.4, car.belt, car.seat - 0.36], '#4a4640') + k.mirrored,
      k.lathe([[0.17, 0], [0.13, 0.02]], 8, rubber, [-0.4, car.belt + 0.04, car.seat + 0.5]) { rotate: [-65, 0, 0], twoSided: true },
    ]) + k.near,
  ];

local car(sizes, extras=[]) = {
  local c = { half: 0.92, wheel: 0.35, belt: 0.95, bonnet: 0.86, tail: self.belt, roof: 1.58, lean: 0.26, seat: 0.05, pillars: [self.seat - 0.45] } + sizes,
  sizes:: c,
  tints: { paint: ['#b8352f', '#2f5f9c', '#e6e4dc', '#3a3f48', '#4f8a6c', '#d9a733', '#9aa5b0', '#7fb2c9'] },
  shapes: [body(c), cabin(c), wheels(c), extras],
};
local sedan = { length: 4.5, axles: [-1.35, 1.4], cabin: [-1.55, -1, 0.5, 1.15] };
local sideText(words, height, at, color) = [k.text(words, height, [side * at[0], at[1], at[2]], color) { rotate: [0, side * 90, 0] } + k.near for side in [-1, 1]];

{
  sedan: car(sedan),
  hatchback: car({ length: 3.8, axles: [-1.15, 1.2], cabin: [-1.72, -1.35, 0.4, 1], seat: -0.05 }),
  coupe: car({ length: 4.4, axles: [-1.3, 1.35], cabin: [-1.7, -0.75, 0.2, 0.95], belt: 0.88, bonnet: 0.74, roof: 1.48, seat: -0.2, pillars: [] },
             k.box([1.6, 0.05, 0.3], [0, 1.02, -2.02], rubber) + k.near),
  limousine: car({ length: 6.4, axles: [-2.2, 2.3], cabin: [-2.4, -1.95, 1.45, 2.05], seat: 1, pillars: [0.5, -0.8] }) { tints: { paint: '#1f2228' } },
  offroader: car({ length: 4.5, half: 0.98, wheel: 0.43, axles: [-1.35, 1.4], cabin: [-2.08, -1.9, 0.55, 1], belt: 1.18, bonnet: 1.14, roof: 1.88, lean: 0.2, pillars: [-0.4, -1.3] },
                 k.bar([[0.6, 1.95, -1.6], [0.6, 1.95, 0.2]], 0.04, rubber) + k.mirrored + k.near),
  pickup: car({ length: 5, half: 0.98, wheel: 0.42, axles: [-1.5, 1.6], cabin: [-0.45, -0.35, 0.8, 1.3], belt: 1.12, bonnet: 1.08, roof: 1.82, lean: 0.2, seat: 0.3, pillars: [] },
              k.mat([1.55, 1.7], [0, 1.135, -1.4], '#33363c') { pattern: 'ribs' }),
  taxi: car(sedan, [k.block([0.6, 0.17, 0.22], [0, 1.6, -0.2], k.white), sideText('TAXI', 0.2, [0.935, 0.6, 0], rubber)]) { tints: { paint: '#f0bd2a' } },
  police: car(sedan, [
    k.block([0.5, 0.13, 0.24], [0.27, 1.6, -0.2], '#e0352c'),
    k.block([0.5, 0.13, 0.24], [-0.27, 1.6, -0.2], '#2f6fe0'),
    k.box([1.86, 0.32, 1.8], [0, 0.6, 0.02], '#24406e'),
    sideText('POLICE', 0.2, [0.945, 0.6, 0], k.white),
  ]) { tints: { paint: '#eceae4' } },
  van: car({ length: 5.1, half: 1, wheel: 0.38, axles: [-1.5, 1.65], cabin: [0.3, 0.3, 1.45, 2], belt: 1.2, bonnet: 1.08, roof: 2.02, lean: 0.18, seat: 0.95, pillars: [], load: 2.15 }, [
    k.box([1.98, 1.25, 2.85], [0, 1.55, -1.1], null) + paint + { bevel: 0.1 } + k.near,
    k.block([1.98, 1, 2.85], [0, 1.2, -1.1], null) + paint + k.far + k.solid,
    sideText('PARCELS', 0.28, [1.015, 1.6, -1.1], '#30343c'),
  ]) { tints: { paint: ['#e6e4dc', '#d9a733', '#7fb2c9'] } },
  truck: car({ length: 7, half: 1.15, wheel: 0.5, axles: [-2.1, 2.3], cabin: [1.6, 1.6, 3, 3.3], belt: 1.6, bonnet: 1.55, tail: 1, roof: 2.5, lean: 0.17, seat: 2.4, pillars: [], load: 3.4 }, [
    k.block([2.4, 2.4, 5], [0, 1, -1.05], '#e9e7e0') { pattern: 'ribs', shade: [0.85, 1] } + k.solid,
    sideText('FREIGHT', 0.55, [1.22, 2.3, -1.05], '$paint'),
  ]),
  bus: car({ length: 9.6, half: 1.22, wheel: 0.5, axles: [-2.8, 3], cabin: [-4.62, -4.55, 4.5, 4.65], belt: 1.5, bonnet: 1.5, roof: 2.85, lean: 0.16, seat: 3.7, pillars: [-3.2, -1.8, -0.4, 1, 2.4, 3.2] }, [
    k.block([2.1, 0.25, 8.9], [0, 2.8, 0], k.white),
    k.block([1.3, 0.25, 2.2], [0, 3.05, -1], '#c6cbcd') + k.near,
    k.block([0.8, 0.3, 0.12], [0.6, 1.5, -3.8], '#35597f') + k.repeated(6, [0, 0, 1.2]) + k.mirrored + k.near,
    sideText('CITY LINE', 0.3, [1.235, 1, 0.1], k.white),
  ]) { tints: { paint: ['#c9443a', '#2f7f86'] } },
}
