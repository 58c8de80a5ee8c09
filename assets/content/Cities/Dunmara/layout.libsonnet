// Where everything stands in Dunmara.
local p = import 'art/city/plan.libsonnet';
local k = import 'art/city/shapes.libsonnet';
local city = import 'cities/dunmara.libsonnet';
local g = import 'cities/gazetteer.libsonnet';

local b = city.blocks;
local river = city.water.level;
local bare = { bare: true };
local homes = ['adobe', 'adobe', 'whitewash'];
local dustyPaint = { tints: { paint: ['#e6e4dc', '#d8c8a0', '#7fb2c9', '#b8352f'] } };

local sand = { color: '#dcbd88', pattern: 'grass' };
local lawn = { color: '#86a850', pattern: 'grass' };
local flags = { color: '#d9c29a', pattern: 'stone' };
local terracotta = { color: '#c48660', pattern: 'cobbles' };
local blueTiles = { color: '#6fb0b4', pattern: 'cobbles' };

local t = p.town({
  asphalt: { color: '#857c72', pattern: 'asphalt' },
  pavement: { color: '#cdb48e', pattern: 'cobbles' },
  kerb: '#e4d6b8',
  quay: '#b89668',
  markings: { paint: '#e2d8c0', centreLine: '#e2be58' },
  lamp: 'lantern',
  tree: 'palm',
  signals: false,
  oddments: ['pots', 'pots', 'pallets', 'roadSign'],
  cars: [],
});

local ground = [
  t.land(p.corners([-150, -150, 130, 150])),
  t.streets([[x, -100, 100] for x in [-110, -50, 50, 110]], [[-100, -150, 110], [100, -150, 110], [-30, -110, -50], [40, -110, -50], [-45, -50, 50], [10, 50, 110]], 9),
];

local bazaar = [
  t.block(b.bazaar, trees=['east', 'west']),
  p.patch(p.inset(b.bazaar, 4), flags),
  [p.area(k.circle(13, 4, [0, -12]), terracotta, { layer: 2 }), p.patch([-9.2, -21.2, 9.2, -2.8], terracotta, { layer: 2 })],
  p.area(k.circle(7.5, 8, [0, -12]), blueTiles, { layer: 3 }),
  [p.path([[x, -36], [x, 14]], 0.9, terracotta) for x in [-16.5, 16.5]],
  [p.path([[-41, z], [41, z]], 0.9, terracotta) for z in [-36, 14]],
  p.row('sacks', [-29.5, -28.2], [-29.5, 6.2], 7),
  p.row('stall', [-36, 18], [-20, 18], 4, 180),
  p.row('stall', [18, 18], [36, 18], 4, 180),
  p.row(['sacks', 'pots'], [-22, -24], [-22, 2], 3),
  [p.put('bunting', [-26, 0, z], 0, { scale: [0.7, 0.62, 1] }) for z in [-24, -8]],
  p.put('well', [0, -12]),
  p.row('stall', [-31, -31], [-31, 9], 8, 90),
  p.row('stall', [-20, -31], [-20, 9], 4, 270),
  p.row(['carpets', 'carpets', 'crates', 'pots'], [-37, -32], [-37, 10], 9, 90),
  p.row('tent', [30, -28], [30, 8], 5),
  p.row(['carpets', 'pots'], [38, -32], [38, 12], 7, 90),
  p.row('carpets', [-14, -34], [14, -34], 2),
  [p.row('lantern', [x, -28], [x, 50], 5) for x in [-13, 13]],
  p.patch([-11, 16, 11, 58], terracotta, { layer: 2 }),
  p.put('pool', [0, 35]),
  [[
    p.patch([side * 27 - 10, 26, side * 27 + 10, 40], lawn, { layer: 2 }),
    p.plant('palm', [[side * 20, 29], [side * 34, 37], [side * 36, 54]]),
    p.put('flowerBed', [side * 27, 33]),
    p.put('watchtower', [side * 37, 63]),
    p.put('flagpole', [side * 10, 59]),
  ] for side in [-1, 1]],
  p.building('palace', [-16, 64, 16, 91], 4, 'south', bare),
  p.building('palace', [-40, 68, -16, 90], 2, 'south', bare),
  p.building('palace', [16, 68, 40, 90], 2),
  p.put('palaceDoor', [0, 62.5], 180),
  p.put('palaceDome', [0, g.roof(4), 78]),
];

local westSide = [
  t.block(b.medina),
  p.terrace(homes, [-101, -91, -59, -79], [2, 4], 'south'),
  p.terrace(homes, [-71, -79, -59, -53], [2, 4], 'east'),
  p.building('whitewash', [-71, -53, -59, -39], 2, 'east', bare),
  p.put('carpets', [-69.5, g.roof(2), -49], 90),
  p.terrace(homes, [-101, -51, -71, -39], [3, 4], 'north'),
  p.terrace(homes, [-101, -79, -89, -51], [2, 4], 'west'),
  p.plant('palm', [[-80, -60], [-82, -70]]),

  t.block(b.inn),
  p.patch([-92, -12, -68, 22], terracotta),
  p.building('palace', [-69, -21, -59, 31], 3, 'east', bare),
  p.building('palace', [-101, -21, -92, 31], 2, 'east'),
  p.building('palace', [-92, 22, -69, 31], 2, 'south'),
  p.building('palace', [-92, -21, -75, -12], 2, 'north'),
  p.put('teaPoster', [-62, g.roof(3), 22], 100),
  p.plant('palm', [[-89, 19], [-89, -9.5]]),
  p.area(k.circle(5, 8, [-83, 4]), blueTiles, { layer: 2 }),
  p.row('sacks', [-89, -6], [-89, 8], 3),
  p.row('carpets', [-86, 20], [-84, -10.5], 2),
  p.put('tent', [-78, 17]),
  p.row(['crates', 'pots', 'drums'], [-90.5, -2], [-90.5, 14], 4, 80),

  t.block(b.dyers),
  p.building('adobe', [-71, 49, -59, 62], 4, 'east', bare),
  p.terrace(homes, [-101, 49, -71, 61], [2, 4], 'south'),
  p.terrace(homes, [-71, 62, -59, 79], [3, 5], 'east'),
  p.terrace(homes, [-101, 79, -59, 91], [2, 4], 'north'),
  p.terrace(homes, [-101, 61, -89, 79], [2, 3], 'west'),
  p.put('watchtower', [-80, 70]),
  [p.put('bunting', [-50, 0, z], 0, { scale: [0.9, 1, 1] }) for z in [-62, -78]],

  t.block([-154, -95.5, -114.5, 95.5], sides=['east']),
  p.terrace(homes, [-132, -91, -119, 91], [2, 5], 'east'),
];

local depot = [
  t.block(b.depot),
  p.patch(p.inset(b.depot, 4), { color: '#b8a07c', pattern: 'asphalt' }, { round: 2 }),
  p.put('fuelStation', [24, -59], 180),
  p.building('shed', [-41, -91, -24, -81], 1, 'north'),
  p.row(['truck', 'truck', 'van'], [-16, -83], [8, -83], 5, 10),
  p.row(['pickup', 'offroader', 'sedan'], [-20, -58], [4, -58], 7, 180, dustyPaint { chance: 0.7 }),
  [p.path([[-30, z], [-10, z + 1.5], [14, z], [40, z - 4]], 0.5, { color: '#9f8868', pattern: 'grass' }) for z in [-74.5, -72.5, -68, -66]],
  p.put('forklift', [-21, -79], 60),
  p.put('bus', [26, -87], 85),
  p.row(['drums', 'crates', 'pallets'], [-39, -77], [-28, -78], 4, 20),
  p.put('floodlight', [14, -80], 330),
  p.plant('palm', [[-39, -56], [39, -88], [39, -78]]),
];

local eastSide = [
  t.block(b.hotel, trees=['east']),
  p.building('hotel', [59, -27, 76, 1], 6, 'west', bare),
  p.put('hotelSign', [60, g.roof(6), -22], 270),
  p.put('smallDome', [70, g.roof(6), -18], 0, { scale: [2, 2, 2], tints: { wall: '#ecdcc0', trim: '#35aab0' } }),
  p.terrace(homes, [59, -77, 71, -27], [2, 4], 'west'),
  p.building('whitewash', [59, -91, 73, -77], 5, 'west', bare),
  p.building('hotel', [84, -91, 101, -68], 3, 'east', bare),
  p.put('helipad', [92.5, g.roof(3), -78]),
  p.terrace(homes, [89, -68, 101, -48], [2, 3], 'east'),
  p.building('adobe', [89, -48, 101, -35], 4, 'east', bare),
  p.patch([79, -30, 100, 0], lawn, { round: 2 }),
  p.put('pool', [88, -14], 0, { scale: [0.8, 1, 0.6] }),
  p.row('cafeTable', [96, -24], [96, -4], 4),

  t.block(b.garden),
  p.patch(p.inset(b.garden, 4), lawn, { round: 3 }),
  p.path([[80, 18.5], [80, 91.5]], 4, sand),
  p.path([[58.5, 55], [101.5, 55]], 4, sand),
  p.area(k.circle(6.5, 8, [80, 55]), blueTiles, { layer: 3 }),
  [p.run('hedge', [x, 21], [x, 37], 4) for x in [66, 93]],
  p.strew('bush', [60, 62, 76, 90], 9),
  p.strew('bush', [84, 62, 100, 90], 9),
  p.put('obelisk', [80, 55], 0, { scale: [0.8, 0.8, 0.8] }),
  [p.avenue('palm', [x, 24], [x, 87], 6) for x in [62, 97]],
  [p.avenue('palm', [x, 66], [x, 87], 3) for x in [71, 89]],
  [p.put('flowerBed', [x, z]) for x in [72, 88] for z in [30, 43]],
  [p.row('lantern', [x, 26], [x, 84], 4) for x in [77.4]],
  p.row('bench', [83, 34], [83, 76], 3, 270),
];

local corniche = [
  t.slab(p.corners([114.5, -104.5, 130, 104.5]), flags, 0),
  p.avenue('palm', [117.5, -96], [117.5, 96], 13),
  p.row('lantern', [128.5, -88], [128.5, 88], 9),
  p.row('bench', [120.5, -80], [120.5, 80], 6, 90),
  p.row('bollard', [129.4, -100], [129.4, 100], 26),
  p.row(['sailingYacht', 'rowingBoat', 'trawler', 'rowingBoat'], [133.5, river, -80], [133.5, river, 80], 9, 0, { chance: 0.7 }),
];

local halt = [
  t.slab(p.corners([-150, -150, 130, -104.5]), sand, 0),
  p.patch([-36, -117.6, 36, -106], flags),
  p.patch([-150, -122.2, 122, -117.8], { color: '#9a8a74', pattern: 'grass' }),
  p.run('track', [-150, -120], [120, -120], 20),
  p.put('barrier', [121, -120], 90),
  p.run('platformRoof', [-24, -125], [24, -125], 12),
  p.building('whitewash', [-14, -138, 14, -128], 1, 'north'),
  p.row('lantern', [-30, -111], [30, -111], 5),
  p.row('bench', [-22, -111], [22, -111], 4, 180),
  p.row('storageTank', [56, -137], [110, -137], 4),
  p.row('tankWagon', [-110, -127], [-64, -127], 5),
  p.strew('rock', [-146, -148, -40, -132], 12, 0.4),
  p.avenue('palm', [-140, -110], [-50, -110], 7),
];

local walls = [
  t.slab(p.corners([-150, 104.5, 130, 150]), flags, 0),
  p.run('rampart', [-150, 120], [-8, 120], 12),
  p.run('rampart', [8, 120], [126, 120], 12),
  p.put('gatehouse', [0, 119], 180),
  [p.put('bastion', [x, 121]) for x in [-140, -100, -60, 50, 90, 124]],
  p.row('stall', [-40, 113], [-20, 113], 4, 180),
  p.row('stall', [20, 113], [40, 113], 4, 180),
  p.row('lantern', [-135, 105.3], [105, 105.3], 10),
  p.avenue('palm', [-130, 112], [-70, 112], 5),
  p.avenue('palm', [60, 112], [115, 112], 5),
];

local mudBrick = { tints: { wall: ['#d6ab78', '#cb9868', '#e0bd8c', '#ebe0c8', '#c98a62'], deck: ['#d2b68c', '#c9a97e', '#e2d2b2'] } };
local outskirts = [
  p.district([-152, -92, -133, 92], 18, [7, 15], mudBrick),
  p.district([-146, 127, 126, 150], 20, [7, 16], mudBrick),
  [p.plain(r, '#d8b884') for r in [[-1400, -1400, -150, 1400], [-150, 150, 130, 1400], [-150, -1400, 130, -150], [220, -1400, 1400, 1400]]],
  p.district([-290, -108, -154, 260], 22, [6, 17], mudBrick { chance: 0.85 }),
  p.district([-150, 154, 126, 270], 22, [7, 24], mudBrick { chance: 0.85 }),
  p.district([244, -140, 330, 160], 26, [6, 14], mudBrick { chance: 0.55 }),
  p.row('palm', [228, -0.3, -220], [228, -0.3, 220], 30, 0, { distant: true, vary: 0.3, scale: [1.5, 1.5, 1.5] }),
  [p.distant('watchtower', at, [1.2, 1.2, 1.2]) for at in [[-200, 0, 40], [60, 0, 210], [280, 0, 10]]],
  p.distant('palaceDome', [-90, 10, 215], [1.2, 1.2, 1.2]),
  [p.distant('mesa', mesa[0], mesa[1]) for mesa in [
    [[-560, 0, 120], [190, 95, 150]],
    [[-470, 0, 440], [140, 120, 130]],
    [[-120, 0, 620], [230, 110, 150]],
    [[520, 0, 420], [170, 90, 170]],
    [[640, 0, -120], [130, 105, 190]],
    [[-420, 0, -480], [110, 80, 120]],
  ]],
  p.row('dune', [-420, 0, -330], [40, 0, -260], 7, 0, { distant: true, vary: 0.3, scale: [80, 24, 55] }),
  p.row('dune', [420, 0, -400], [440, 0, 260], 7, 0, { distant: true, vary: 0.3, scale: [85, 28, 60] }),
];

p.merge([ground, bazaar, westSide, depot, eastSide, corniche, halt, walls, outskirts])
