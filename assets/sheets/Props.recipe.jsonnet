// Vehicles and props, each whole, seen from a little above.
local sheet = (import 'sheet.libsonnet').sheet;

local view(name, from=[6, 3, 5]) = { subjects: [{ model: 'Props/Models/' + name }], from: from, fill: 0.9 };

(import 'content/Props/Models.recipe.jsonnet') + [
  sheet('Vehicles', [360, 240], 5, [
    view(name)
    for name in ['SedanBlue', 'HatchbackGreen', 'CoupeYellow', 'OffroaderSilver', 'PickupRed', 'VanWhite', 'Taxi', 'Police', 'Limousine', 'Truck']
  ] + [
    view('Bus', [14, 6, 11]),
    view('Coach', [16, 6, 12]),
    view('Helicopter', [10, 5, 8]),
    view('Speedboat', [8, 4, 6]),
    view('Locomotive', [18, 7, 13]),
  ]),
  sheet('Props', [240, 240], 6, [
    view(name, [4, 2.5, 3.4])
    for name in ['Barrel', 'GasTank', 'Crate', 'RangeTarget', 'Skeet', 'SkeetTrap', 'Bomb']
  ] + [view('Container', [12, 6, 10]), view('Crane', [30, 16, 24])]),
]
