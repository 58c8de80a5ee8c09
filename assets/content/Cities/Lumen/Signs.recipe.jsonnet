// The blade sign of the noodle bar in the night-market lane. It stands out from the wall on two arms, its face across
// the lane, so that it reads from the lane's mouth; origin at the foot of the lower arm, on the wall, the board along +x.
local k = import 'art/city/shapes.libsonnet';

local word = 'NOODLES';
local pink = '#ff5fa8', cyan = '#4fe6f0', board = '#1c1626';
local width = 0.9, height = 3.5;
local centre = 0.35 + width / 2;
local letterAt(i) = height - 0.2 - 0.44 * (i + 0.5);
// The tube round the board, on one face.
local border(z) = k.bar([[0.42, 0.07, z], [1.18, 0.07, z], [1.18, height - 0.07, z], [0.42, height - 0.07, z], [0.42, 0.07, z]], 0.024, cyan);
// The board, its two arms and brackets on the wall, and the cord of the lantern.
local arms = [0.3, height - 0.3];
local frame = [k.bar([[0, y, 0], [0.36, y, 0]], 0.035, k.iron) for y in arms] + [k.block([0.06, 0.3, 0.14], [0.03, y - 0.15, 0], k.iron) for y in arms] + [
  k.box([width, height, 0.12], [centre, height / 2, 0], board) { bevel: 0.02 },
  k.bar([[centre, 0, 0], [centre, -0.32, 0]], 0.008, k.iron, 3),
];

{
  baker: 'prop',
  output: 'Cities/Lumen/NoodleSign',
  shapes: [],
  children: [
    { name: 'Board', shapes: frame },
    // The tubes, on both faces.
    { name: 'Neon', shapes: [
      k.text(word[i], 0.36, [centre, letterAt(i), z], pink) { rotate: [0, if z > 0 then 0 else 180, 0] }
      for i in std.range(0, std.length(word) - 1)
      for z in [0.075, -0.075]
    ] + [border(z) for z in [0.075, -0.075]] },
    // A paper lantern hung under the board.
    { name: 'Lantern', at: [centre, -0.32, 0], shapes: [
      k.lathe([[0.05, -0.48], [0.16, -0.4], [0.19, -0.24], [0.16, -0.08], [0.05, 0]], 8, '#ff6a3c') { smooth: 60 },
    ] },
  ],
}
