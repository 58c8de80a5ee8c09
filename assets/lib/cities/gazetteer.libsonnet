// The words that a city's places are written in; see docs/content/cities.md.
local degrees = 180 / 3.14159265;
local point(p, y=0) = if std.length(p) == 2 then [p[0], y, p[1]] else p;
local roadLevel = -0.12;
local eyeHeight = 1.7;
// A marksman leans over the parapet, and a mission opens with some skyline in view.
local lean = 0.6;
local steepestOpening = 22;

local heading(dx, dz) =
  if dz == 0 then (if dx > 0 then 90 else 270)
  else (std.atan(dx / dz) * degrees + (if dz < 0 then 180 else 360)) % 360;

// Clockwise from above, closed, with its corners cut.
local circuit(r, inset, cut, y) =
  local w = r[0] + inset, s = r[1] + inset, e = r[2] - inset, n = r[3] - inset;
  [[p[0], y, p[1]] for p in [[w, s + cut], [w, n - cut], [w + cut, n], [e - cut, n], [e, n - cut], [e, s + cut], [e - cut, s], [w + cut, s], [w, s + cut]]];

{
  local g = self,

  // The height of a building's flat roof.
  roof(floors):: 1 + 3.2 * floors,

  // The [pitch, yaw, roll] that looks from one point at another.
  look(from, to)::
    local d = [to[i] - from[i] for i in [0, 1, 2]];
    [-std.atan(d[1] / std.sqrt(d[0] * d[0] + d[2] * d[2])) * degrees, heading(d[0], d[2]), 0],
  distance(from, to):: std.sqrt(std.foldl(function(sum, i) sum + std.pow(to[i] - from[i], 2), [0, 1, 2], 0)),

  place(about, spots, y=0):: {
    about: about,
    spots: [point(spot, y) for spot in spots],
    centre: [std.foldl(function(sum, spot) sum + spot[i], self.spots, 0) / std.length(spots) for i in [0, 1, 2]],
  },
  vantage(about, feet, towards, sees):: {
    about:: about,
    feet:: point(feet),
    towards:: point(towards),
    local look = g.look(self.feet, self.towards),
    eye: [self.feet[0] + lean * std.sin(look[1] / degrees), self.feet[1] + eyeHeight, self.feet[2] + lean * std.cos(look[1] / degrees)],
    rotation:: [std.min(g.look(self.eye, self.towards)[0], steepestOpening), look[1], 0],
    sees: sees,
  },

  photo(light, from, towards, fieldOfView, haze=1):: { light: light, from: from, towards: towards, fieldOfView: fieldOfView, haze: haze },

  walk(points):: [point(p) for p in points],
  lane(points):: [point(p, roadLevel) for p in points],
  // Round a block's pavement.
  walkRound(block):: circuit(block, 2.4, 0.8, 0),
  // Round a block in the nearer lane. Such circuits only turn right, so no two of them cross.
  laneRound(block, fromKerb=3.6):: circuit(block, -fromKerb, 4.5, roadLevel),

  // The usual four lights, with changes by the name of the light.
  retouched(changes):: [light + std.get(changes, light.name, {}) for light in import 'lights.libsonnet'],

  city(name):: {
    name: name,
    // The base scene, less its light's suffix.
    scene: name,
    folder: 'Cities/' + name,
    preview: self.folder + '/Preview',
    map: self.folder + '/Map',
    home: self.folder + '/Home',
    photos: {},
    sound: 'Audio/Wind',
    water: { level: -1.5, color: '#1c6a86' },
    lights: g.retouched({}),
    // What falls in the cloudy light.
    weather: 'rain',
  },
}
