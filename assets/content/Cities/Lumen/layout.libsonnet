// Where everything stands in Lumen.
local p = import 'art/city/plan.libsonnet';
local k = import 'art/city/shapes.libsonnet';
local g = import 'cities/gazetteer.libsonnet';
local city = import 'cities/lumen.libsonnet';

local b = city.blocks;
local bay = city.water.level;
local bare = { bare: true };
local on(floors) = { base: g.roof(floors) };

local lawn = { color: '#6fae62', pattern: 'grass' };
local granite = { color: '#c4c7cc', pattern: 'slabs' };
local slate = { color: '#7c8492', pattern: 'slabs' };
local decking = { color: '#b8926a', pattern: 'planks' };
local pinkGravel = { color: '#dcc4b8', pattern: 'asphalt' };

local t = p.town({
  asphalt: { color: '#4f535f', pattern: 'asphalt' },
  pavement: { color: '#aeb2ba', pattern: 'slabs' },
  kerb: '#d4d6da',
  quay: '#8a8e96',
  markings: { paint: '#eceef0', centreLine: '#f0c43c' },
  lamp: 'streetLamp',
  tree: 'blossomTree',
  signals: true,
  oddments: ['bin', 'roadSign', 'hydrant'],
  cars: ['taxi', 'taxi', 'coupe', 'sedan', 'offroader', 'hatchback'],
});

local shore = [[-136, -156], [-136, 128], [-120, 144], [156, 144]];
local ground = [
  t.land(shore + [[156, -156]]),
  t.streets([[-110, -110, 120], [-30, -110, -30], [0, 60, 120], [50, -110, 60], [130, -110, 120]], [[-110, -110, 156], [-30, -110, 130], [60, -110, 130], [120, -110, 156]], 14),
];

local waterfront = [
  t.slab([[-136, -117], [-136, 128], [-120, 144], [156, 144], [156, 127], [-117, 127], [-117, -117]], granite, 0),
  p.patch([-135.4, -116, -126, 127], decking),
  p.patch([-119, 134, 155, 143.4], decking),
  p.avenue('blossomTree', [-121, -105], [-121, 115], 14),
  p.row('lightPillar', [-134.4, -105], [-134.4, 120], 11),
  p.row('bench', [-125, -96], [-125, 104], 8, 270),
  p.row('lightPillar', [-110, 142.4], [150, 142.4], 13),
  p.row('planter', [-100, 130], [140, 130], 13),
  [[
    p.row('jetty', [x, 150], [x, 162], 2),
    [p.row('yacht', [x + side * 7, bay, 150], [x + side * 7, bay, 166], 4, side * 90, { chance: 0.7 }) for side in [-1, 1]],
  ] for x in [20, 56, 92]],
  p.row('sailingYacht', [-165, bay, 150], [-60, bay, 172], 2, 50),
];

local lanes = [
  t.block(b.lanes, parked=['north']),
  p.patch([-103, -77, -37, -63], slate),
  p.building('lane', [-53.5, -62, -41.5, -41.5], 6, 'east', bare),
  p.building('lane', [-98.5, -62, -87, -41.5], 5, 'west', bare),
  p.terrace(['lane'], [-87, -51.5, -53.5, -41.5], [4, 7], 'north'),
  p.terrace(['lane'], [-87, -62, -53.5, -51.5], [3, 5], 'south'),
  p.terrace(['lane'], [-98.5, -88, -41.5, -78], [3, 6], 'north'),
  p.terrace(['lane'], [-98.5, -98.5, -41.5, -88], [5, 8], 'south'),
  p.row('stall', [-92, -75], [-50, -75], 6),
  p.row(['stall', 'cafeTable', 'vendingMachine'], [-90, -65], [-52, -65], 6, 180),
  p.row('paperLanterns', [-94, -70], [-46, -70], 6, 90),
];

local crossing = [
  t.block(b.crossing, parked=['west']),
  p.patch([-18.5, -76, 38.5, -41.5], granite),
  [p.path([[x, -76], [x, -41.5]], 2, slate) for x in [-14, -2, 10, 22, 34]],
  p.put('hoop', [12, -55]),
  p.building('store', [-18.5, -98.5, 14, -76], 7, 'north', bare),
  p.building('banded', [14, -98.5, 38.5, -76], 11, 'north'),
  p.put('storeSign', [2, g.roof(7), -77]),
  p.put('pulseScreen', [-9, 10, -76]),
  p.put('zestScreen', [5.5, 10, -76]),
  p.put('novaScreen', [26, 14, -76], 0, { scale: [1.6, 1.6, 1] }),
  [p.row('lightPillar', [x, -45], [x, -70], 3) for x in [-12, 33]],
  p.row('bench', [-6, -69], [28, -69], 4),
  p.row('bicycles', [16, -73], [24, -73], 3),
  p.row('foodCart', [-10, -64], [27, -66], 2, 10),
  p.row('planter', [-6, -42.8], [24, -42.8], 4),
  p.row('vendingMachine', [-17, -72], [-17, -69.6], 3, 90),
  p.plant('blossomTree', [[-16, -62], [36, -66]]),
];

local exchange = [
  t.block(b.exchange, trees=['south'], parked=['north']),
  p.building('store', [61.5, -98.5, 118.5, -41.5], 3, 'west', bare),
  p.building('tower', [88, -92, 114, -60], 13, 'west', bare + on(3)),
  p.put('mast', [108, g.roof(16), -84]),
  p.put('pulseScreen', [88, 26, -76], 270, { scale: [1.7, 1.7, 1] }),
  p.row('blossomTree', [70, g.roof(3), -72], [70, g.roof(3), -92], 3, 0, { vary: 0.1, scale: [0.7, 0.7, 0.7] }),
  p.row('planter', [94, g.roof(3), -45], [114, g.roof(3), -45], 4),
  p.row('cafeTable', [78, g.roof(3), -54], [80, g.roof(3), -84], 5),
  p.row('lightPillar', [72, g.roof(3), -51], [100, g.roof(3), -53], 2),
];

local park = [
  t.block(b.park, parked=['north']),
  p.patch(p.inset(b.park, 4), lawn, { round: 6 }),
  p.path([[39, 15], [-34, 15]], 4.5, pinkGravel),
  p.path([[-10, -19], [-14, -4], [-10, 15], [-4, 32], [-8, 49]], 3.2, pinkGravel),
  p.area(k.circle(26, 20, [-58, 15], 0.8), pinkGravel, { layer: 2 }),
  p.area(k.circle(20, 20, [-58, 15], 0.72), granite, { layer: 3 }),
  p.area(k.circle(19.2, 20, [-58, 15], 0.71), { color: '#4a9cc0', pattern: 'grass' }, { layer: 4 }),
  p.put('pavilion', [-62, 15]),
  p.plant('rock', [[-48, 22], [-72, 8], [-70, 24]]),
  p.avenue('blossomTree', [-94, 45], [-24, 45], 8),
  p.avenue('blossomTree', [-94, -15], [-62, -15], 4),
  p.avenue(['blossomTree', 'tree'], [-94, -6], [-94, 36], 5),
  p.plant('blossomTree', [[6, 42], [20, 44], [34, 42], [35, -14], [-18, 34], [34, 30]]),
  p.row('picnicTable', [14, 34], [26, 36], 3, 20),
  p.put('swings', [16, -10], 15),
  p.row('foodCart', [-16, 19], [36, 19], 2, 180),
  [p.run('hedge', [x[0], -18], [x[1], -18], 4) for x in [[-56, -14], [-6, 30]]],
  p.plant('bush', [[-24, -8], [-26, -6], [0, -8], [2, -10], [28, -4], [-30, 34], [-32, 36], [4, 32], [26, 28], [-84, -6], [-86, 34]]),
  [p.area(k.circle(3.4, 9, at, 0.7), { color: '#d8a8b4', pattern: 'grass' }, { layer: 2 }) for at in [[6, 42], [20, 44], [34, 42], [35, -14], [-18, 34], [34, 30]]],
  p.strew('bush', [-92, 38, -20, 41], 9),
  [p.put('flowerBed', at) for at in [[30, 22], [30, 8], [10, 22], [12, 0], [-20, 22], [-20, 8]]],
  p.row('lightPillar', [34, 18], [-26, 18], 5),
  [p.put('lightPillar', at) for at in [[-48, 34], [-78, 30], [-78, 0], [-54, -6]]],
  p.row('bench', [26, 11.8], [-4, 11.8], 3),
];

local towers = [
  t.block(b.towers, trees=['north']),
  p.patch([61.5, -18.5, 118.5, 48.5], granite),
  p.building('tower', [84, -16, 116, 8], 20, 'west'),
  p.building('tower', [84, 22, 116, 46], 20, 'west', { seed: 1 }),
  p.building('banded', [90, 8, 112, 22], 2, 'west'),
  p.building('tower', [92, 8, 108, 22], 2, 'west', on(12)),
  [p.building('tower', [90, z, 110, z + 14], 4, 'west', on(20)) for z in [-11, 27]],
  [p.put('mast', [100, g.roof(24), z]) for z in [-4, 34]],
  p.row('flagpole', [80, -12], [80, 2], 4),
  p.row('planter', [64, -14], [64, 0], 3),
  p.row('planter', [64, 32], [64, 46], 3),
  p.put('obelisk', [73, 38]),
  p.row('lightPillar', [72, 2], [72, 29], 2),
];

local arts = [
  t.block(b.arts),
  p.patch([-60, 71.5, -11.5, 108.5], granite),
  p.area(k.circle(13, 20, [-34, 93]), slate, { layer: 2 }),
  p.put('spire', [-34, 93]),
  p.building('banded', [-98.5, 71.5, -62, 108.5], 3, 'south', bare),
  p.put('helipad', [-80, g.roof(3), 88]),
  p.put('zestScreen', [-62, 4.4, 96], 90, { scale: [0.72, 0.72, 1] }),
  p.row('lightPillar', [-54, 74], [-14, 73], 3),
  p.plant('blossomTree', [[-15, 105], [-56, 106]]),
];

local hotel = [
  t.block(b.marinaHotel, parked=['south']),
  p.building('store', [11.5, 71.5, 62, 108.5], 2, 'south', bare),
  p.put('roofPool', [36, g.roof(2), 84]),
  p.row('cafeTable', [16, g.roof(2), 100], [56, g.roof(2), 100], 7),
  p.building('banded', [62, 78, 84, 108.5], 12, 'west', bare),
  p.put('hotelSign', [63, g.roof(12), 93], 270),
  p.building('tower', [92, 74, 118.5, 106], 17),
];

local edges = [
  t.slab(p.corners([-136, -156, 156, -117]), round=0),
  p.patch([-134, -130, 156, -126], lawn),
  p.run('track', [-134, -128], [156, -128], 20),
  p.path([[-26, -125.4], [46, -125.4]], 0.35, { color: '#f0c43c', pattern: 'plain' }),
  p.run('platformRoof', [-14, -133], [34, -133], 12),
  p.row('lightPillar', [-22, -120], [42, -120], 5),
  p.row('streetLamp', [-100, -117.8], [140, -117.8], 7),
  p.terrace(['lane', 'banded', 'tower'], [-130, -154, 154, -139], [6, 13], 'north'),
  t.block([137, -103, 160, 113], sides=['west']),
  p.terrace(['tower', 'banded'], [141.5, -100, 158, 110], [8, 18], 'west'),
];

local highRise = { chance: 0.85, tints: { wall: ['#dcdee0', '#7fa8c8', '#a9b8c8', '#5f86a8', '#8fb8c0', '#c8bcb4'], deck: '#8a9098' } };
local outskirts = [
  [p.plain(r, '#70757e') for r in [[156, -156, 1400, 144], [-136, -1400, 1400, -156], [-1400, -500, -420, 700], [-420, 460, 900, 1400]]],
  p.district([164, -118, 400, 140], 38, [30, 120], highRise),
  p.district([-132, -380, 400, -160], 40, [24, 110], highRise),
  p.district([-560, -320, -428, 440], 44, [20, 110], highRise { chance: 0.6 }),
  p.district([-300, 470, 500, 570], 46, [20, 120], highRise { chance: 0.6 }),
  p.put('greatWheel', [-426, 0, 60], 90, { distant: true }),
  p.distant('freighter', [-270, bay, 230], [1, 1, 1]),
  p.distant('peak', [-500, 0, 900], [420, 300, 360]),
  [p.distant('hill', at, [300, 110, 260], { land: '#5f8a6c' }) for at in [[-860, 0, 60], [260, 0, 900]]],
];

p.merge([ground, waterfront, lanes, crossing, exchange, park, towers, arts, hotel, edges, outskirts])
