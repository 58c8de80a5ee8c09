// Where everything stands in Port Avelin.
local p = import 'art/city/plan.libsonnet';
local k = import 'art/city/shapes.libsonnet';
local city = import 'cities/avelin.libsonnet';
local g = import 'cities/gazetteer.libsonnet';

local b = city.blocks;
local sea = city.water.level;
local bare = { bare: true };
local cars = ['sedan', 'sedan', 'hatchback', 'hatchback', 'offroader', 'van', 'coupe', 'taxi'];

local grass = { color: '#7fae55', pattern: 'grass' };
local gravel = { color: '#dcc9a0', pattern: 'asphalt' };
local cobbles = { color: '#c7b49a', pattern: 'cobbles' };
local redPaving = { color: '#bf8a70', pattern: 'cobbles' };
local paleStone = { color: '#dbd2be', pattern: 'slabs' };
local tarmac = { color: '#6e7078', pattern: 'asphalt' };

local t = p.town({
  asphalt: { color: '#63666f', pattern: 'asphalt' },
  pavement: { color: '#bdb8ad', pattern: 'slabs' },
  kerb: '#d9d6ce',
  quay: '#9a9284',
  markings: { paint: '#e8e6de' },
  lamp: 'streetLamp',
  tree: 'tree',
  signals: true,
  oddments: ['bin', 'bin', 'hydrant', 'postBox', 'roadSign'],
  cars: cars,
});

local shore = [[-150, -105], [-66, -105], [-66, -158], [-70, -162], [-70, -170], [-66, -174], [-58, -174], [-54, -170], [-54, -162], [-58, -158], [-58, -105], [62, -105], [62, -150], [150, -150]];

local ground = [
  t.land(shore + [[150, 172], [-150, 172]]),
  t.streets([[x, -78, 122] for x in [-105, -38, 42, 108]], [[z, -150, 150] for z in [-78, -10, 58, 122]], 11),
];

local waterfront = [
  t.slab(shore + [[150, -83.5], [-150, -83.5]], round=0),
  p.patch([-149, -103.6, 61, -94], cobbles),
  p.patch([-65, -158, -59, -103.6], cobbles),
  [p.patch([x, -91.5, x + 26, -87], grass, { round: 2 }) for x in [-140, -106, -72]],
  p.avenue('tree', [-136, -89], [-50, -89], 9),
  p.row('flowerBed', [-26, -89], [50, -89], 5),
  p.row('bench', [-130, -93], [42, -93], 10, 180),
  p.row('lantern', [-140, -102.5], [-72, -102.5], 4),
  p.row('lantern', [-46, -102.5], [56, -102.5], 7),
  p.row('streetLamp', [-135, -84.3], [135, -84.3], 10),
  p.row('lantern', [-65, -118], [-65, -154], 3),
  p.row('bollard', [-146, -104.3], [58, -104.3], 35),
  p.row('bollard', [-58.7, -110], [-58.7, -156], 8),
  p.row('bicycles', [-30, -86.5], [34, -86.5], 3),
  p.row('foodCart', [-118, -96.5], [46, -95.5], 3, 170),
  p.put('kiosk', [-37, -91]),
  p.put('busStop', [21, -86]),
  p.row('flagpole', [52, -96], [58, -96], 3, 20),
  p.put('lighthouse', [-62, -166]),
  p.row('rock', [-68, sea, -112], [-68, sea, -158], 20, 0, { vary: 0.35 }),
  [[
    p.row('jetty', [x, -111], [x, -123], 2),
    [p.row(['yacht', 'yacht', 'trawler'], [x + side * 7, sea, -111], [x + side * 7, sea, -127], 4, side * 90, { chance: 0.6 }) for side in [-1, 1]],
  ] for x in [-20, 14]],
  p.row(['trawler', 'trawler', 'rowingBoat'], [-140, sea, -108], [-80, sea, -108], 5, 90),
  p.put('trawler', [-54.5, sea, -128], 180),
  p.put('rowingBoat', [42, sea, -107], 80),
  p.put('sailingYacht', [-110, sea, -172], 60),
  p.put('sailingYacht', [-92, sea, -140], -70),
  p.row('buoy', [-40, sea, -168], [30, sea, -164], 2),
];

local stacks = ['container', 'containers2', 'containers2', 'containers3'];
local docks = [
  p.patch([63, -149, 149, -88], { color: '#a3a29c', pattern: 'slabs' }),
  [p.path([[66, z], [146, z]], 0.25, { color: '#e6be3c', pattern: 'asphalt' }) for z in [-113, -131]],
  p.building('warehouse', [100, -103, 122, -89], 3, 'south', bare),
  p.building('warehouse', [122, -107, 147, -89], 2),
  p.building('warehouse', [68, -101, 90, -89], 2),
  p.row(stacks, [68, -137], [86, -137], 7),
  p.row(stacks, [120, -122], [144, -122], 9),
  p.row(stacks, [128, -136], [144, -136], 6),
  p.row('container', [67, -118], [67, -127], 3, 90),
  p.put('gantry', [104, -142], 180),
  p.put('freighter', [112, sea, -160], 90),
  p.put('forklift', [114, -126], 300),
  p.put('forklift', [72, -108], 100),
  p.row('cableReel', [104, -106], [112, -106.5], 3, 20),
  p.row('pallets', [96, -105], [120, -110], 5, 10),
  [p.path([[66, z], [146, z]], 0.3, { color: '#5f6268', pattern: 'plain' }) for z in [-136, -148]],
  [p.path([[x, -133], [x, -141]], 0.15, { color: '#e2e0d8', pattern: 'asphalt' }) for x in [90, 93, 96, 112, 115, 118, 121, 124]],
  p.strew('manhole', [70, -130, 140, -110], 6, 0.01),
  p.put('truck', [92, -108], 80),
  p.row(['crates', 'drums', 'pallets'], [88, -131], [114, -130], 7, 15),
  p.row(['crates', 'drums'], [70, -105], [84, -104], 4, -10),
  p.row('floodlight', [72, -131], [117, -112], 2, 40),
  p.row('bollard', [64, -149], [148, -149], 12),
];

local square = [
  t.block(b.square, sides=[]),
  p.patch(p.inset(b.square, 4), cobbles),
  p.area(k.circle(13.5, 24, [2, -52]), redPaving, { layer: 2 }),
  p.area(k.circle(12, 24, [2, -52]), paleStone, { layer: 3 }),
  p.area(k.circle(7.5, 24, [2, -52]), redPaving, { layer: 4 }),
  p.put('fountain', [2, -52]),
  p.building('civic', [-20, -33, 24, -20], 3),
  p.put('clockTower', [2, -31.5]),
  p.row('flagpole', [-14, -35], [18, -35], 4, 10),
  p.row('stall', [-22, -64], [-22, -42], 5, 90),
  p.row(['crates', 'pots'], [-25.5, -62], [-25.5, -44], 4, 20),
  [p.row('cafeTable', [x, -64], [x, -43], 5, x * 9) for x in [23, 28]],
  p.plant('tree', [[-25, -24], [-25, -32], [29, -24], [29, -32]]),
  [p.row('lantern', [x, -71.5], [x, -36], 3) for x in [-31.6, 35.6]],
  [p.put('lantern', at) for at in [[-12, -66], [16, -67], [-11, -41], [15, -41]]],
  p.row('planter', [-20, -67.5], [24, -67.5], 2),
  p.row('bench', [-4, -68], [8, -68], 2),
  p.put('posterColumn', [-27, -37]),
  t.kerbside(b.square, 'north', parked=true),
];

local oldTown = [
  t.block(b.oldTown, parked=['south', 'north']),
  p.terrace(['merchant'], [-95, -68, -62, -56], [3, 4], 'south'),
  p.building('townhouse', [-62, -68, -48, -54], 3, 'east', bare),
  p.row('cafeTable', [-59.5, g.roof(3), -57], [-55.5, g.roof(3), -66], 1),
  p.row('planter', [-60.5, g.roof(3), -66.5], [-49.5, g.roof(3), -66.5], 2, 0, { scale: [0.7, 0.7, 0.7] }),
  p.building('civic', [-63, -54, -48, -36], 5, 'east', bare),
  p.put('bankSign', [-49, g.roof(5), -42], 90),
  p.terrace(['townhouse'], [-60, -36, -48, -20], [4, 4], 'east'),
  p.terrace(['townhouse', 'merchant'], [-95, -32, -60, -20], [3, 4], 'north'),
  p.terrace(['townhouse'], [-95, -56, -83, -32], [3, 4], 'west'),
  p.patch([-81, -53, -66, -35], grass, { round: 2 }),
  p.plant('tree', [[-76, -48], [-70, -39]]),
];

local hotel = [
  t.block(b.hotel, parked=['south', 'west']),
  p.building('mansion', [52, -68, 68, -44], 6, 'west', bare),
  p.put('hotelSign', [53, g.roof(6), -53], 270),
  p.put('stairhead', [63, g.roof(6), -56], 0, { tints: { wall: '#e8dcc0', deck: '#9a9894', accent: '#2f4f78' } }),
  p.terrace(['merchant'], [68, -68, 98, -56], [3, 4], 'south'),
  p.terrace(['townhouse'], [52, -44, 64, -20], [3, 4], 'west'),
  p.building('office', [75, -34, 98, -20], 4, 'north', bare),
  p.put('helipad', [85, g.roof(4), -27]),
  p.terrace(['townhouse'], [86, -56, 98, -34], [3, 3], 'east'),
  p.plant('tree', [[76, -46], [69, -28]]),
];

local park = [
  t.block(b.park, sides=[]),
  p.patch(p.inset(b.park, 4), grass, { round: 4 }),
  p.path([[-47.5, 24], [-95.5, 24]], 3.4, gravel),
  p.path([[-71, -0.5], [-71, 48.5]], 3.4, gravel),
  // Over the lawn, as the paths are: on one level the two fight and the lawn shows through in stripes.
  p.area(k.circle(6, 16, [-71, 24]), gravel, { layer: 2 }),
  p.area(k.circle(8.6, 14, [-84, 11], 0.8), paleStone, { layer: 2 }),
  p.area(k.circle(8, 14, [-84, 11], 0.79), { color: '#4f9fbc', pattern: 'grass' }, { layer: 3 }),
  p.put('rowingBoat', [-85, 0, 11], 50, { scale: [0.8, 0.8, 0.8] }),
  p.put('swings', [-58, 39], 30),
  p.row('picnicTable', [-57, 8], [-65, 9.5], 2, 20),
  p.put('foodCart', [-75, 20], 60),
  p.put('bandstand', [-83, 36]),
  p.plant(['tree', 'tree', 'autumnTree'], [[-93, 3], [-93, 20], [-92, 45], [-93, 30], [-77, 46], [-64, 45], [-56, 46], [-76, 2], [-64, 3], [-56, 3]]),
  p.plant('poplar', [[-50, 3], [-50, 45], [-85, 46], [-85, 1.5]]),
  p.plant('bush', [[-91, 16], [-77, 6], [-90, 39], [-52, 9], [-53, 40], [-66, 7], [-65, 41], [-76, 17]]),
  [p.put('flowerBed', at) for at in [[-64, 18], [-64, 30], [-53, 19], [-53, 29]]],
  [p.run('hedge', [-48.3, z[0]], [-48.3, z[1]], 4) for z in [[6, 21], [27, 42]]],
  p.row('bench', [-58, 26.4], [-88, 26.4], 2, 180),
  p.row('bench', [-73.4, 8], [-73.4, 41], 2, 90),
  [p.put('lantern', at) for at in [[-50, 21.6], [-66, 20], [-76, 28], [-92, 21.6], [-68.6, 5], [-68.6, 43]]],
  [t.kerbside(b.park, side, parked=side != 'east') for side in ['north', 'south', 'east', 'west']],
];

local midtown = [
  t.block(b.midtown, trees=['south'], parked=['east', 'north']),
  p.terrace(['mansion'], [-28, 0, 32, 13], [5, 5], 'south'),
  p.building('mansion', [-28, 13, -15, 35], 6, 'west', bare),
  p.terrace(['townhouse', 'tenement'], [-28, 35, 32, 48], [3, 5], 'north'),
  p.terrace(['townhouse'], [20, 13, 32, 35], [4, 5], 'east'),
  p.patch([-12, 16, 17, 32], grass, { round: 2 }),
  p.plant('tree', [[-5, 22], [9, 27]]),
  p.put('bunting', [42, 0, -30]),
  p.put('bunting', [-12, 0, -10], 90),
];

local offices = [
  t.block(b.offices, trees=['east'], parked=['west']),
  p.patch([52, 0, 80, 26], paleStone),
  p.building('glassTower', [74, 26, 98, 48], 14, 'south', bare),
  p.put('mast', [92, g.roof(14), 32]),
  p.row('chiller', [84, g.roof(14), 30], [84, g.roof(14), 38], 3),
  p.building('office', [52, 28, 72, 48], 5, 'south', bare),
  p.put('ferryPoster', [55, g.roof(5), 33], 250),
  p.building('office', [82, 0, 98, 22], 7, 'west'),
  [p.path([[x, 0], [x, 26]], 1.2, redPaving) for x in [56, 62, 68, 74]],
  p.row('bicycles', [79, 16], [79, 20], 2, 90),
  p.put('foodCart', [73, 23], 200),
  p.put('obelisk', [63, 21], 0, { scale: [0.7, 0.7, 0.7] }),
  p.row('planter', [54, 2], [54, 23], 4),
  p.row('flagpole', [79, 2], [79, 10], 3),
  p.row('bench', [57, 25], [70, 25], 2, 180),
  p.row('lantern', [56, 12], [78, 15], 2),
];

local tenements = [
  t.block(b.tenements, parked=['south', 'east']),
  p.terrace(['tenement', 'tenement', 'flats'], [-95, 68, -48, 80], [5, 6], 'south'),
  p.terrace(['tenement'], [-60, 80, -48, 98], [4, 5], 'east'),
  p.building('tenement', [-62, 98, -48, 112], 6, 'east', bare),
  p.terrace(['tenement'], [-95, 100, -62, 112], [4, 5], 'north'),
  p.terrace(['flats'], [-95, 80, -83, 100], [5, 6], 'west'),
  p.row(['dumpster', 'crates'], [-78, 83], [-66, 83], 3),
];

local carPark = [
  t.block(b.carPark, trees=['south']),
  p.patch(p.inset(b.carPark, 4), tarmac, { round: 2 }),
  p.parking([-24, 103], 19, 0, cars),
  p.parking([-24, 89], 19, 180, cars, 0.4),
  p.put('fuelStation', [17, 75], 180),
  p.put('pickup', [17, 75]),
  p.building('flats', [-28, 68, -15, 76], 1, 'east'),
  p.put('fizzPoster', [-22, g.roof(1), 72], 20),
  p.patch([-27, 107.5, 31, 111.5], grass, { layer: 2, round: 1.5 }),
  p.avenue('bush', [-24, 109.5], [28, 109.5], 12),
  p.row('streetLamp', [-16, 106.5], [20, 106.5], 3, 180),
];

local site = [
  t.block(b.site),
  p.patch(p.inset(b.site, 4.5), { color: '#b89a70', pattern: 'grass' }),
  p.put('skeleton', [77, 103], 180),
  p.put('towerCrane', [93, 90], 290),
  p.run('hoarding', [52, 68], [68, 68], 6),
  p.run('hoarding', [78, 68], [98, 68], 6),
  p.run('hoarding', [52, 112], [98, 112], 6),
  [p.run('hoarding', [x, 68], [x, 112], 6) for x in [52, 98]],
  p.put('siteHut', [57, 73], 90),
  p.plant('heap', [[88, 76], [93, 79], [57, 106]]),
  p.put('pipes', [85, 88], 20),
  p.put('container', [95, 104]),
  p.put('truck', [73, 74], 10),
  p.row(['crates', 'pallets', 'drums'], [62, 79], [82, 80], 5, 25),
  p.strew('trafficCone', [66, 68, 80, 72], 6, 0.01),
  p.put('floodlight', [54.5, 82], 70),
];

local station = [
  t.slab(p.corners([-150, 127.5, 150, 172]), round=0),
  p.patch([-150, 140.8, 150, 145.2], { color: '#8a837a', pattern: 'grass' }, { layer: 2 }),
  p.run('track', [-150, 143], [150, 143], 20),
  p.patch([-36, 133, 40, 153], paleStone),
  [p.path([[-36, z], [40, z]], 0.35, { color: '#e6be3c', pattern: 'plain' }) for z in [140.3, 145.7]],
  [[p.patch([x[0], 132, x[1], 151], grass), p.avenue('poplar', [x[0] + 5, 149], [x[1] - 5, 149], 9)] for x in [[-149, -38], [42, 149]]],
  p.run('platformRoof', [-28, 149], [32, 149], 12),
  p.row('bench', [-22, 135], [26, 135], 5),
  p.row('lantern', [-28, 135], [32, 135], 6),
  p.building('civic', [-24, 154, 28, 168], 2),
  p.building('civic', [-7, 152.5, 11, 169], 4),
  p.put('stationSign', [2, 7.4, 152], 180),
  p.terrace(['tenement', 'flats', 'townhouse'], [-148, 156, -30, 168], [4, 7], 'south'),
  p.terrace(['tenement', 'flats', 'townhouse'], [34, 156, 148, 168], [4, 7], 'south'),
  p.row('streetLamp', [-135, 128.3], [135, 128.3], 10, 180),
  p.put('busStop', [-44, 130], 180),
];

local edges = [
  local block = [x[0], z[0], x[1], z[1]];
  [
    t.block(block, sides=[x[2]], trees=if z[0] > 0 then [x[2]] else []),
    p.houses(block, z[2], z[3], [x[2], 'south'], 13),
  ]
  for x in [[-154, -110.5, 'east'], [113.5, 154, 'west']]
  for z in [[-72.5, -15.5, ['merchant'], [3, 4]], [-4.5, 52.5, ['townhouse', 'mansion'], [4, 5]], [63.5, 116.5, ['tenement', 'flats'], [4, 7]]]
];

local lowRise = { pitched: 0.75, tints: { wall: ['#ecd6a8', '#e2b08c', '#efe6d2', '#b9705a', '#c4d2d6', '#e4bf78'], roof: ['#c4603e', '#b5533a', '#cf7448', '#5f6a78'], deck: '#9a9894' } };
local highRise = { chance: 0.7, tints: { wall: ['#dcd8cc', '#8fb0c8', '#b9c4cc', '#6f93b0', '#cdb9a0'], deck: '#8c9096' } };
local grove = { distant: true, strewn: true, vary: 0.3, scale: [1.4, 1.4, 1.4] };
local outskirts = [
  [p.district([x[0], z[0], x[1], z[1]], 19, [10, 18], lowRise) for x in [[-152, -130], [132, 152]] for z in [[-53, -17], [15, 51], [83, 115]]],
  [[p.plain([x[0], -105, x[1], 172], '#86986e'), p.district([x[2], -72, x[3], 136], 22, [9, 21], lowRise), p.row('tree', [x[2], -0.3, -98], [x[3], -0.3, -82], 22, 0, grove)] for x in [[-1400, -150, -340, -156], [150, 1400, 158, 340]]],
  p.plain([-1400, 172, 1400, 1400], '#86986e'),
  p.district([-300, 174, 300, 260], 28, [14, 34], lowRise { pitched: 0.4 }),
  p.district([-180, 266, 260, 420], 44, [36, 115], highRise),
  [p.distant('hill', hill[0], hill[1]) for hill in [
    [[-560, 0, 20], [240, 80, 200]],
    [[-520, 0, 330], [260, 125, 240]],
    [[-200, 0, 680], [330, 150, 240]],
    [[260, 0, 720], [340, 120, 240]],
    [[600, 0, 330], [270, 110, 260]],
    [[580, 0, -20], [230, 66, 190]],
    [[-640, 0, -380], [200, 50, 130]],
    [[420, 0, -720], [170, 38, 110]],
  ]],
  p.distant('freighter', [-160, sea, -460], [1, 1, 1]),
  [p.distant('sailingYacht', at, [1, 1, 1]) for at in [[40, sea, -260], [-190, sea, -230], [130, sea, -330]]],
];

p.merge([ground, waterfront, docks, square, oldTown, hotel, park, midtown, offices, tenements, carPark, site, station, edges, outskirts])
