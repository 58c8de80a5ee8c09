// The words that props are modelled in; see docs/content/props.md. A prop stands on y = 0 and faces +z.
{
  local k = self,
  pi: 3.14159265,

  near: { shown: 'near' },
  far: { shown: 'far' },
  solid: { solid: true },
  // Drawn by nothing, but stops bullets and walkers.
  collider: { shown: 'never', solid: true },
  mirrored: { mirror: 'x' },
  shines(color): { glow: color },
  repeated(count, step): { count: count, step: step },
  around(count): { count: count, turn: [0, 360 / count, 0] },

  group(shapes, at=[0, 0, 0]): { shapes: shapes, at: at },
  // `at` is the centre.
  box(size, at, color): { box: size, at: at, color: color },
  // `at` is the middle of its underside, which is left open.
  block(size, at, color): k.box(size, [at[0], at[1] + size[1] / 2, at[2]], color) { open: 'bottom' },
  // Sticks out of the wall z = 0; `at` is the middle of its lower edge there.
  ledge(size, at, color): k.box(size, [at[0], at[1] + size[1] / 2, size[2] / 2], color) { open: 'back' },
  // A rectangle that faces +z; `at` is the middle of its lower edge.
  panel(size, at, color): { panel: size, at: [at[0], at[1] + size[1] / 2, at[2]], color: color },
  // A rectangle that faces up.
  mat(size, at, color): { panel: size, at: at, rotate: [-90, 0, 0], color: color },
  // A flat shape that faces +z.
  cutout(outline, at, color): { outline: outline, at: at, color: color },
  // A side view, [z, y], drawn out along x.
  profile(outline, width, color): { outline: outline, depth: width, rotate: [0, -90, 0], color: color },
  face(corners, color): { face: corners, color: color },
  lathe(profile, sides, color, at=[0, 0, 0]): { lathe: profile, sides: sides, color: color, at: at },
  cylinder(radius, height, sides, color, at=[0, 0, 0]): k.lathe([[radius, 0], [radius, height], [0, height]], sides, color, at),
  cone(radius, height, sides, color, at=[0, 0, 0]): k.lathe([[radius, 0], [0, height]], sides, color, at),
  dome(radius, height, sides, color, at=[0, 0, 0]):
    k.lathe([[radius * std.cos(a * k.pi / 8), height * std.sin(a * k.pi / 8)] for a in [0, 1, 2, 3]] + [[0, height]], sides, color, at),
  bar(path, radius, color, sides=4): { tube: path, radius: radius, sides: sides, color: color },
  ball(radii, at, color, detail=0): { ball: if std.isNumber(radii) then [radii, radii, radii] else radii, at: at, color: color, detail: detail },
  text(words, height, at, color): { text: words, height: height, at: at, color: color },
  lamp(reach, at, color='#ffb45a', halo=0): { lamp: reach, at: at, color: color, halo: halo },

  circle(radius, sides, centre=[0, 0], squash=1): [
    [centre[0] + radius * std.cos(2 * k.pi * i / sides), centre[1] + squash * radius * std.sin(2 * k.pi * i / sides)]
    for i in std.range(0, sides - 1)
  ],
  // An opening with a round top, standing on its origin.
  arch(width, height, steps=5):
    local r = width / 2;
    [[-r, 0], [r, 0]] + [[r * std.cos(k.pi * i / steps), height - r + r * std.sin(k.pi * i / steps)] for i in std.range(0, steps)],
  pointedArch(width, height):
    local r = width / 2;
    [[-r, 0], [r, 0], [r, height - r * 1.3], [r * 0.7, height - r * 0.55], [0, height], [-r * 0.7, height - r * 0.55], [-r, height - r * 1.3]],

  // A slanted streak of sky across a pane.
  sheen(size, at):
    k.cutout([[-0.1, 0.04], [0.16, 0.04], [-0.18, 0.96], [-0.44, 0.96]], at, '$glass') { scale: [size[0], size[1], 1], tone: 1.32, gloss: 1, shade: [1.25, 0.8] } + k.near,

  // A railing along x, centred on the origin.
  railing(length, color, height=1, spacing=0.3):
    local bars = std.floor(length / spacing);
    local strip(size, at) = k.panel(size, at, color) { twoSided: true };
    k.group([
      strip([length, 0.07], [0, height - 0.07, 0]),
      strip([length, 0.04], [0, 0.12, 0]) + k.near,
      strip([0.04, height - 0.07], [-length / 2, 0, 0]) + k.repeated(bars + 1, [length / bars, 0, 0]) + k.near,
    ]),

  // A square lattice mast, standing on its origin.
  lattice(width, height, color, radius=0.09):
    local h = width / 2, bays = std.floor(height / width / 1.2 + 0.5);
    k.group([
      k.bar([[h, 0, h], [h, height, h]], radius * 1.5, color),
      [k.bar([[if i % 2 == 0 then h else -h, height * i / bays, h], [if i % 2 == 0 then -h else h, height * (i + 1) / bays, h]], radius, color, 3) for i in std.range(0, bays - 1)],
    ]) + k.around(4),

  iron: '#2c323a',
  steel: '#9aa3ab',
  white: '#f1eee6',
  wood: '#a4764a',
  darkWood: '#5f4330',
  concrete: '#b9b6ae',
  lampLight: '#ffe9b8',
}
