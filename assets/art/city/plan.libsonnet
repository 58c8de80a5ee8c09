// The words that a city's layout is written in; see docs/content/cities.md.
// Each gives a fragment: a record of lists, which `merge` joins. A rectangle is [west, south, east, north].
local s = import 'scene.libsonnet';

local inset(r, by) = [r[0] + by, r[1] + by, r[2] - by, r[3] - by];
local corners(r) = [[r[0], r[1]], [r[2], r[1]], [r[2], r[3]], [r[0], r[3]]];
local point(p) = if std.length(p) == 2 then [p[0], 0, p[1]] else p;
local facing = { north: 0, east: 90, south: 180, west: 270 };
local roadLevel = -0.12;
local frontage = 4.5;

// One side of a rectangle, running so that the outside is on its left.
local edge(r, side) = {
  north: [[r[0], r[3]], [r[2], r[3]]],
  east: [[r[2], r[3]], [r[2], r[1]]],
  south: [[r[2], r[1]], [r[0], r[1]]],
  west: [[r[0], r[1]], [r[0], r[3]]],
}[side];
local lengthOf(line) = std.sqrt(std.pow(line[1][0] - line[0][0], 2) + std.pow(line[1][1] - line[0][1], 2));
local along(line, metres) = [line[0][i] + (line[1][i] - line[0][i]) * metres / lengthOf(line) for i in [0, 1]];
local allSides = std.objectFields(facing);

{
  local p = self,
  inset:: inset,
  corners:: corners,
  roadLevel:: roadLevel,

  merge(fragments)::
    local all = s.flat(fragments);
    {
      [list]: std.flattenArrays([std.get(fragment, list, []) for fragment in all])
      for list in ['land', 'roads', 'slabs', 'patches', 'buildings', 'terraces', 'placements', 'outskirts']
    },

  // Props. `prop` is a name, or a list to pick from; `vary` turns each at random and changes its size by that share.
  put(prop, at, yaw=0, more={}):: { placements: [{ prop: prop, at: point(at), yaw: yaw } + more] },
  row(prop, from, to, count, yaw=0, more={}):: p.put(prop, from, yaw, { to: point(to), count: count } + more),
  plant(prop, places):: [p.put(prop, at, 0, { vary: 0.16 }) for at in places],
  avenue(prop, from, to, count):: p.row(prop, from, to, count, 0, { vary: 0.12 }),
  strew(prop, r, count, vary=0.25):: p.row(prop, r[:2], r[2:], count, 0, { strewn: true, vary: vary }),
  // Props that are `length` long along their x, end to end.
  run(prop, from, to, length)::
    local line = [from, to], count = std.max(1, std.floor(lengthOf(line) / length + 0.5)), each = lengthOf(line) / count;
    local yaw = if from[0] == to[0] then 90 else 0;
    p.row(prop, along(line, each / 2), along(line, lengthOf(line) - each / 2), count, yaw, { scale: [each / length, 1, 1] }),
  distant(prop, at, scale, tints={}):: p.put(prop, at, at[0] * 7, { distant: true, scale: scale, tints: tints }),

  building(style, r, floors, front='south', more={}):: { buildings: [{
    style: style,
    at: [(r[0] + r[2]) / 2, std.get(more, 'base', 0), (r[1] + r[3]) / 2],
    size: if front == 'north' || front == 'south' then [r[2] - r[0], r[3] - r[1]] else [r[3] - r[1], r[2] - r[0]],
    yaw: facing[front],
    floors: floors,
  } + more] },
  // A row of buildings that fills a rectangle.
  terrace(styles, r, floors, front, seed=0):: { terraces: [{
    from: edge(r, front)[0],
    to: edge(r, front)[1],
    depth: if front == 'north' || front == 'south' then r[3] - r[1] else r[2] - r[0],
    styles: styles,
    floors: floors,
    seed: seed,
  }] },
  // Terraces along some sides of a block, behind its pavement.
  houses(block, styles, floors, sides=allSides, depth=12)::
    local r = inset(block, frontage), has(side) = std.member(sides, side);
    local low = r[1] + (if has('south') then depth else 0), high = r[3] - (if has('north') then depth else 0);
    local lots = {
      south: [r[0], r[1], r[2], r[1] + depth],
      north: [r[0], r[3] - depth, r[2], r[3]],
      west: [r[0], low, r[0] + depth, high],
      east: [r[2] - depth, low, r[2], high],
    };
    [p.terrace(styles, lots[side], floors, side) for side in sides],

  area(outline, surface, more={}):: { patches: [{ outline: outline } + surface + more] },
  patch(r, surface, more={}):: p.area(corners(r), surface, more),
  path(points, width, surface, more={}):: { patches: [{ path: points, width: width, layer: 2 } + surface + more] },
  // Painted bays along x, with cars in some of them.
  parking(from, bays, yaw, cars, chance=0.55):: [
    [p.path([[from[0] + (i - 0.5) * 2.8, from[1] - 2.5], [from[0] + (i - 0.5) * 2.8, from[1] + 2.5]], 0.14, { color: '#e2e0d8', pattern: 'asphalt' }) for i in std.range(0, bays)],
    p.row(cars, from, [from[0] + (bays - 1) * 2.8, from[1]], bays, yaw, { chance: chance }),
  ],

  // A district beyond the edge of play, and the plain ground that carries them.
  district(r, plot, heights, look, more={}):: { outskirts: [{ from: r[:2], to: r[2:], plot: plot, heights: heights } + look + more] },
  plain(r, color):: { outskirts: [{ from: r[:2], to: r[2:], ground: color }] },

  // The rest depends on a city's paving and furniture.
  town(look):: {
    local t = self,

    land(outline):: { land: [{ outline: outline, quay: look.quay } + look.asphalt] },
    slab(outline, surface=look.pavement, round=2.5):: { slabs: [{ outline: outline, round: round, kerb: look.kerb } + surface] },

    // Markings for streets given as [x or z, from, to], broken at each junction.
    streets(northSouth, eastWest, width)::
      local stretches(street, others, at) =
        local crossed = std.sort([o[0] for o in others if o[1] <= street[0] && street[0] <= o[2] && street[1] <= o[0] && o[0] <= street[2]]);
        local stops = std.set([street[1], street[2]] + crossed);
        [
          { from: at(street[0], stops[i] + width / 2), to: at(street[0], stops[i + 1] - width / 2), width: width } + look.markings
          for i in std.range(0, std.length(stops) - 2)
          if stops[i + 1] - stops[i] > width + 16
        ];
      { roads: std.flattenArrays([stretches(street, eastWest, function(x, z) [x, z]) for street in northSouth] +
                                 [stretches(street, northSouth, function(z, x) [x, z]) for street in eastWest]) },

    // Lamps and odds and ends along one kerb, with trees and parked cars if asked for.
    kerbside(block, side, trees=false, parked=false)::
      local kerb = edge(inset(block, 0.8), side), length = lengthOf(kerb), lamps = std.max(2, std.floor(length / 24 + 0.5));
      local gap = length / lamps, lane = edge(inset(block, -1.05), side);
      local onRoad(at) = [at[0], roadLevel, at[1]];
      [
        p.row(look.lamp, along(kerb, gap / 2), along(kerb, length - gap / 2), lamps, facing[side]),
        p.row(look.oddments, along(kerb, gap / 2 + 2), along(kerb, length - gap / 2 + 2), lamps, facing[side]),
        p.put('manhole', onRoad(along(edge(inset(block, -3), side), length * 0.4))),
        if look.signals then p.put('trafficLight', along(kerb, 2.2), facing[side] + 90),
        if trees then [p.avenue(look.tree, along(kerb, gap * share), along(kerb, length - gap * (1 - share)), lamps) for share in [0.25, 0.75]],
        if parked then p.row(look.cars, onRoad(along(lane, 13)), onRoad(along(lane, length - 11)), std.floor((length - 24) / 6.2) + 1, facing[side] + 90, { chance: 0.5 }),
      ],

    // A kerbed block with furnished sides.
    block(r, sides=allSides, trees=[], parked=[], surface=look.pavement):: [
      t.slab(corners(r), surface),
      [t.kerbside(r, side, std.member(trees, side), std.member(parked, side)) for side in sides],
    ],
  },
}
