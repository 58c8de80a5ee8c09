// Where everything stands in Norvask.
local p = import 'art/city/plan.libsonnet';
local g = import 'cities/gazetteer.libsonnet';
local city = import 'cities/norvask.libsonnet';

local b = city.blocks;
local river = city.water.level;
local bare = { bare: true };
local cars = ['offroader', 'offroader', 'sedan', 'hatchback', 'pickup', 'van'];

local snow = { color: '#e6ecf4', pattern: 'plaster' };
local trodden = { color: '#b4b8c0', pattern: 'cobbles' };
local slush = { color: '#b0b5bf', pattern: 'grass' };
local ruts(points) = [p.path([[point[0], point[1] + side] for point in points], 0.45, { color: '#787d88', pattern: 'grass' }) for side in [-0.9, 0.9]];
local ice = { color: '#a9d2e6', pattern: 'grass' };

local t = p.town({
  asphalt: { color: '#686d78', pattern: 'grass' },
  pavement: { color: '#cdd3dc', pattern: 'grass' },
  kerb: '#e6ecf4',
  quay: '#787c84',
  markings: { paint: '#c4c8d0', centreLine: '#d8bc5c' },
  lamp: 'streetLamp',
  tree: 'snowyFir',
  signals: true,
  oddments: ['drift', 'drift', 'bin', 'roadSign'],
  cars: cars,
});

local ground = [
  t.land(p.corners([-156, 14, 156, 150])),
  t.land(p.corners([-156, -150, 156, -14])),
  t.streets([[x, -100, 105] for x in [-60, 60]], [[z, -156, 156] for z in [-100, -34, 34, 105]], 11),
  [[
    t.land(p.corners([x - 9.5, -14, x + 9.5, 14])),
    [[
      t.slab(p.corners([x + side * 7.5 - 2, -14, x + side * 7.5 + 2, 14]), trodden, 0),
      p.put('bridgeSide', [x + side * 9.6, 0], 0, { tints: { stone: '#9a9ca2' } }),
      p.row('lantern', [x + side * 8.9, -7], [x + side * 8.9, 7], 2),
    ] for side in [-1, 1]],
  ] for x in [-60, 60]],
  p.row('floe', [-156, river, -11], [-74, river, 11], 14, 0, { strewn: true, vary: 0.5 }),
  [p.row('floe', [-46, river, z], [156, river, z], 18, 0, { vary: 0.5, chance: 0.6 }) for z in [-11.5, 11.5]],
];

local reaches = [[-156, -65.5], [-54.5, 54.5], [65.5, 156]];
local quays = [
  [[
    t.slab(p.corners([x[0], 14, x[1], 28.5]), trodden, 0),
    p.patch([x[0] + 4, 22, x[1] - 4, 27], snow, { round: 2 }),
    p.row('lantern', [x[0] + 9, 15.4], [x[1] - 9, 15.4], 5),
    p.row('bench', [x[0] + 16, 21.2], [x[1] - 16, 21.2], 4, 180),
    p.row('bollard', [x[0] + 5, 14.6], [x[1] - 5, 14.6], 12),
    t.slab(p.corners([x[0], -28.5, x[1], -14]), slush, 0),
    p.row('streetLamp', [x[0] + 9, -27.6], [x[1] - 9, -27.6], 4),
    p.row('bollard', [x[0] + 5, -14.6], [x[1] - 5, -14.6], 12),
    p.row(['crates', 'drums', 'pallets', 'drift'], [x[0] + 12, -25], [x[1] - 12, -25], 9, 10),
  ] for x in reaches],
  p.avenue('snowyFir', [-148, 24.5], [-84, 24.5], 7),
  p.avenue('snowyFir', [84, 24.5], [148, 24.5], 7),
  p.row('drift', [-44, 24.5], [44, 24.5], 9, 0, { vary: 0.3 }),
  p.row('trawler', [-130, river, -8], [-90, river, -8], 3, 90),
  p.row('trawler', [92, river, 7], [128, river, 7], 2, 270),
  p.put('gantry', [112, -21.5], 0, { scale: [0.7, 0.7, 0.7], tints: { paint: '#d9a22c' } }),
];

local market = [
  t.block(b.market, parked=['north']),
  p.patch(p.inset(b.market, 4), snow),
  p.patch([-44, 43.5, 8, 79], trodden, { layer: 2, round: 5 }),
  p.row('picnicTable', [-32, 57], [-32, 67], 2, 80),
  p.row('foodCart', [-42, 47], [7, 49], 2, 160),
  p.row('drift', [-48, 50], [-48, 72], 5, 0, { vary: 0.3 }),
  p.put('greatFir', [-14, 62]),
  p.row('chalet', [-38, 56], [-38, 74], 4, 90),
  p.row('chalet', [5, 56], [5, 74], 4, 270),
  [p.put('lantern', at) for at in [[-30, 47], [1, 46], [-30, 71], [-1, 72]]],
  p.building('townHall', [-27, 84, 13, 95], 2),
  p.put('belfry', [-14, 82.5]),
  p.terrace(['timber'], [-50, 83, -29, 95], [2, 3], 'south'),
  p.terrace(['timber'], [16, 83, 50, 95], [2, 3], 'south'),
  p.patch([14, 51, 43, 73], ice, { layer: 2, round: 4 }),
  [p.run('boards', [16, z], [41, z], 6) for z in [51, 73]],
  p.run('boards', [43, 53], [43, 71], 6),
  p.put('floodlight', [45, 75], 230),
  p.put('snowman', [11, 47], 200),
  p.plant('snowyFir', [[-47, 78], [12, 78], [24, 78], [36, 78]]),
];

local oldTown = [
  t.block(b.timberQuarter, parked=['south']),
  p.building('guild', [-85, 44, -70, 66], 5, 'east', bare),
  p.terrace(['timber'], [-140, 44, -85, 56], [2, 3], 'south'),
  p.terrace(['guild'], [-82, 66, -70, 95], [4, 4], 'east'),
  p.terrace(['timber'], [-140, 83, -82, 95], [2, 3], 'north'),
  p.patch([-140, 58, -87, 81], snow),
  p.strew('snowyFir', [-136, 61, -92, 78], 7),

  t.slab(p.corners([-156, 110.5, 156, 150]), snow, 0),
  p.patch([-156, 110.8, 156, 115], trodden),
  p.terrace(['timber', 'timber', 'guild'], [-150, 115, 50, 127], [3, 4], 'south'),
  p.terrace(['slab'], [56, 116, 150, 128], [7, 9], 'south'),
  p.row('streetLamp', [-140, 111.3], [140, 111.3], 10, 180),
  p.strew('snowyFir', [-150, 132, 150, 148], 36, 0.35),
];

local estate = [
  t.block(b.estate, parked=['south', 'west']),
  p.patch(p.inset(b.estate, 4), snow),
  p.patch([76, 47, 122, 64], trodden, { layer: 2, round: 4 }),
  p.building('slab', [70, 74, 88, 95], 10, 'south', bare),
  p.building('slab', [94, 82, 140, 95], 7),
  p.building('slab', [128, 44, 140, 76], 6, 'west'),
  p.put('cocoaPoster', [79, g.roof(10), 91], 200),
  p.row('bench', [86, 65.5], [114, 65.5], 3, 180),
  p.row('lantern', [80, 66], [120, 66], 3),
  p.put('snowman', [108, 70], 190),
  p.put('swings', [102, 71]),
  p.put('kiosk', [73, 52]),
  p.plant('snowyFir', [[96, 75], [116, 74], [123, 70], [124, 47]]),
];

local works = [
  t.block(b.works),
  p.patch(p.inset(b.works, 4), slush),
  // The mill round a low boiler house, with its hoist tower at the west end: from the tower's top (where a contract's
  // marksman may stand) the line over the boiler house to the yard stays clear, and both wings keep their roofs.
  p.building('mill', [-50, -48.5, -34, -44], 4, 'north', bare),
  p.building('mill', [-50, -62, -34, -57.5], 4, 'south', bare),
  p.building('mill', [-50, -57.5, -48, -48.5], 5, 'west', bare),
  p.building('mill', [-48, -57.5, -34, -48.5], 2, 'east', bare),
  p.terrace(['hall'], [-28, -90, 28, -68], [3, 3], 'north'),
  // A hoist tower at the east gate, six floors, whose top (where a contract's marksman may stand) looks over the yard.
  // Its two shafts step round the lines from the office roof to the tanks and to the estate.
  p.building('mill', [52, -68.3, 53, -66.1], 6, 'west', bare),
  p.building('mill', [53, -67.5, 54.2, -64.1], 6, 'west', bare),
  p.building('mill', [-50, -90, -28, -70], 2, 'west'),
  p.building('slab', [33, -90, 50, -70], 3, 'north', bare),
  p.put('helipad', [41.5, g.roof(3), -80]),
  p.put('worksSign', [0, 10, -67.4]),
  p.row('smokestack', [-44, -66], [-32, -66], 2),
  p.run('pipeline', [-28, -65], [20, -65], 12),
  ruts([[-30, -46], [-14, -52], [10, -54], [30, -52], [50, -46]]),
  p.put('forklift', [22, -61], 250),
  p.row('cableReel', [-4, -63], [2, -63], 3, 10),
  p.row('drift', [-28, -44.5], [2, -44.5], 6, 0, { vary: 0.3 }),
  p.put('truck', [12, -47], 90),
  p.row(['drums', 'crates', 'pipes'], [-24, -61], [-10, -61], 3, 80),
  p.put('container', [47, -60]),
  p.put('floodlight', [26, -63], 320),

  t.block(b.mill),
  p.patch(p.inset(b.mill, 4), slush),
  p.building('mill', [-100, -90, -70, -70], 5, 'north', bare),
  p.building('mill', [-140, -90, -100, -72], 3, 'north'),
  p.put('smokestack', [-134, -64]),
  p.row('logs', [-126, -62], [-88, -63], 6, 90),
  p.row('logs', [-136, -48], [-114, -48], 5),
  ruts([[-70, -55], [-88, -56], [-110, -54], [-140, -56]]),
  p.put('forklift', [-110, -57], 70),
  p.put('truck', [-74, -48], 170),
  p.put('floodlight', [-108, -66], 20),

  t.block(b.tankFarm),
  p.patch(p.inset(b.tankFarm, 4), slush),
  p.row('storageTank', [80, -80], [131, -80], 4),
  p.put('storageTank', [131, -56]),
  p.run('pipeline', [72, -68], [132, -68], 12),
  p.row(['drums', 'drums', 'pallets'], [90, -63], [116, -62], 5, 15),
  ruts([[70, -50], [92, -56], [120, -54]]),
  p.row('drift', [72, -45], [104, -45], 6, 0, { vary: 0.3 }),
  p.put('siteHut', [112, -46], 180),
  p.put('floodlight', [72, -64], 60),
];

local railYard = [
  t.slab(p.corners([-156, -150, 156, -105.5]), snow, 0),
  p.patch([-50, -115.5, 50, -107], slush),
  [[p.patch([-156, z - 1.9, 156, z + 1.9], { color: '#8f9096', pattern: 'grass' }), p.run('track', [-156, z], [156, z], 20)] for z in [-118, -125, -132]],
  p.row(['wagon', 'wagon', 'tankWagon'], [-70, -125], [62, -125], 12, 0, { chance: 0.75 }),
  p.row(['wagon', 'tankWagon'], [-140, -132], [136, -132], 24, 0, { chance: 0.5 }),
  p.row('floodlight', [-90, -109], [90, -109], 4, 180),
  p.put('siteHut', [58, -111], 180),
  p.strew('snowyFir', [-152, -148, 152, -138], 40, 0.35),
];

local village = { pitched: 1, chance: 0.75, tints: { wall: ['#9c3a30', '#d9a441', '#44708a', '#e6dcc4', '#96503e'], roof: '#e6ecf4', deck: '#e6ecf4' } };
local concrete = { chance: 0.6, tints: { wall: ['#b8b8b2', '#c4bca8', '#8a4638'], deck: '#e6ecf4' } };
local forest(from, to) = p.row('snowyFir', from, to, 45, 0, { distant: true, strewn: true, vary: 0.35, scale: [2.4, 2.4, 2.4] });
local outskirts = [
  p.plain([-1400, 150, 1400, 1400], snow.color),
  p.plain([-1400, -1400, 1400, -150], snow.color),
  [p.plain([x[0], z[0], x[1], z[1]], snow.color) for x in [[-1400, -156], [156, 1400]] for z in [[-150, -14], [14, 150]]],
  p.district([-290, 20, -158, 200], 22, [7, 13], village),
  p.district([-156, 154, 60, 240], 22, [7, 13], village),
  p.district([64, 154, 300, 250], 36, [16, 40], concrete),
  p.district([160, 20, 300, 150], 34, [14, 34], concrete),
  [p.district([x[0], -108, x[1], -20], 30, [9, 20], concrete { chance: 0.9 }) for x in [[-280, -158], [160, 280]]],
  [p.distant('smokestack', at, [1.4, 1.4, 1.4]) for at in [[220, 0, -150], [238, 0, -160], [-230, 0, -170]]],
  forest([-300, -260], [0, -160]),
  forest([0, -260], [300, -170]),
  forest([-320, 245], [60, 320]),
  [p.distant('peak', peak[0], peak[1]) for peak in [
    [[-560, 0, 260], [260, 210, 240]],
    [[-260, 0, 600], [280, 270, 260]],
    [[140, 0, 680], [320, 230, 260]],
    [[560, 0, 400], [260, 250, 260]],
    [[620, 0, -280], [240, 170, 220]],
    [[180, 0, -620], [300, 220, 260]],
    [[-300, 0, -580], [280, 190, 260]],
    [[-660, 0, -260], [230, 160, 220]],
  ]],
];

p.merge([ground, quays, market, oldTown, estate, works, railYard, outskirts])
