// Shapes and paint for the `sculpt` baker; see docs/content/sculpting.md.
local digits = '0123456789abcdef';
local hex(byte) = local whole = std.floor(byte + 0.5); digits[std.floor(whole / 16)] + digits[whole % 16];
local channels(color) = [std.parseHex(std.substr(color, i, 2)) for i in [1, 3, 5]];
local listed(value) = if std.isArray(value) then value else [value];

{
  // Colours are '#rrggbb'.
  mix(from, to, share):: local a = channels(from), b = channels(to);
                        '#' + std.join('', [hex(a[i] + (b[i] - a[i]) * share) for i in [0, 1, 2]]),
  darker(color, share=0.3):: self.mix(color, '#08060c', share),
  lighter(color, share=0.3):: self.mix(color, '#ffffff', share),
  faint(color, opacity):: color + hex(opacity * 255),

  ring(at, size):: { at: at, size: size },
  loft(color, rings, sides=8):: { color: color, rings: rings, sides: sides },
  // Level rings of [y, half width, front, back], with an optional z.
  upright(color, rows, sides=12, x=0):: self.loft(color, [
    { at: [x, row[0], if std.length(row) > 4 then row[4] else 0], size: row[1:4] }
    for row in rows
  ], sides) { along: [0, 1, 0] },
  // A profile of [z, radius] turned about a line along z.
  turned(color, profile, y=0, x=0, sides=14):: self.loft(
    color, [{ at: [x, y, point[0]], size: point[1] } for point in profile], sides
  ) { along: [0, 0, 1], front: [0, 1, 0], crease: 34 + 120 / sides },
  tube(color, points, radius, sides=6, front=[1, 0, 0]):: self.loft(color, [
    { at: points[i], size: if std.isArray(radius) then radius[i] else radius }
    for i in std.range(0, std.length(points) - 1)
  ], sides) { front: front },
  ball(color, at, radii, sides=8):: local r = if std.isArray(radii) then radii else [radii, radii, radii]; self.loft(color, [
    { at: [at[0], at[1] + r[1] * row[0], at[2]], size: [r[0] * row[1], r[2] * row[1], r[2] * row[1]] }
    for row in [[-1, 0], [-0.78, 0.63], [-0.3, 0.96], [0.3, 0.96], [0.78, 0.63], [1, 0]]
  ], sides) { along: [0, 1, 0] },
  // An outline of [z, y] with an optional corner rounding.
  slab(color, outline, width, bevel=0, round=0):: { color: color, outline: outline, width: width, bevel: bevel, round: round },
  block(color, z, y, width, bevel=0, round=0)::
    self.slab(color, [[z[0], y[0]], [z[1], y[0]], [z[1], y[1]], [z[0], y[1]]], width, bevel, round),

  // Mixins for a shape.
  moved(by):: { placed+: [{ move: by }] },
  rotated(by):: { placed+: [{ turn: by }] },
  scaled(by):: { placed+: [{ scale: if std.isArray(by) then by else [by, by, by] }] },
  tagged(tags):: { tags+: listed(tags) },
  // Keeps these rings in the far mesh, beside the first and the last.
  far(sides, kept=[]):: {
    local rings = super.rings,
    farSides: sides,
    rings: [rings[i] { far: std.member(kept, i) } for i in std.range(0, std.length(rings) - 1)],
  },
  all(shapes, mixin):: [shape + mixin for shape in shapes],

  // Strokes.
  coat(on, color):: { on: listed(on), color: color },
  polygon(on, color, points):: self.coat(on, color) { polygon: points },
  line(on, color, points, width):: self.coat(on, color) { line: points, width: width },
  spot(on, color, at, radii):: self.coat(on, color) { at: at, radii: if std.isArray(radii) then radii else [radii, radii] },
  patch(on, color, u, v):: self.polygon(on, color, [[u[0], v[0]], [u[1], v[0]], [u[1], v[1]], [u[0], v[1]]]),
  band(on, color, low, high):: self.patch(on, color, [-9, 9], [low, high]) { view: 'around' },
  stripes(on, color, step, share=0.5):: self.coat(on, color) { stripes: { step: step, share: share } },
  blotches(on, color, size, share, seed=0, soft=0.03)::
    self.coat(on, color) { blotches: {
      size: if std.isArray(size) then size else [size, size, size],
      share: share,
      seed: seed,
      soft: soft,
    } },

  // Several { shapes, paint } as one.
  join(parts):: {
    shapes: std.flattenArrays([std.get(part, 'shapes', []) for part in parts]),
    paint: std.flattenArrays([std.get(part, 'paint', []) for part in parts]),
  },
}
