// Port Avelin: a harbour town of gabled houses round a market square. The sea lies south (-z), the railway north.
local g = import 'gazetteer.libsonnet';

g.city('Avelin') {
  title: { English: 'Port Avelin', Chinese: '艾维林港' },
  sound: 'Audio/Waves',
  photos: {
    preview: g.photo(0, [-34, 22, -150], [2, 17, -40], 42),
    map: g.photo(0, [-50, 250, -420], [4, 0, -42], 27, 0.2),
    home: g.photo(2, [-92, 14, -190], [-14, 18, -80], 40),
  },

  // Where the map's pins stand: a place, a block ('block.' and its name) or a point, apart on the map's picture.
  mapPins: { Main: 'block.square', Special: 'docks', MainRepetition: 'block.oldTown', SecondaryRepetition: 'block.tenements', DailyMission: 'block.carPark', TimeEvent: 'pier', MostWanted: 'block.hotel', Tournament: 'block.site' },

  blocks: {
    oldTown: [-99.5, -72.5, -43.5, -15.5],
    square: [-32.5, -72.5, 36.5, -15.5],
    hotel: [47.5, -72.5, 102.5, -15.5],
    park: [-99.5, -4.5, -43.5, 52.5],
    midtown: [-32.5, -4.5, 36.5, 52.5],
    offices: [47.5, -4.5, 102.5, 52.5],
    tenements: [-99.5, 63.5, -43.5, 116.5],
    carPark: [-32.5, 63.5, 36.5, 116.5],
    site: [47.5, 63.5, 102.5, 116.5],
  },

  places: {
    square: g.place('the open square round the fountain', [[2, -62], [-7, -60], [11, -60], [-8, -50], [12, -50], [2, -66], [-6, -44], [10, -44]]),
    market: g.place('before the stalls on the west of the square', [[-17, -62], [-17, -56], [-17, -50], [-17, -44], [-14, -53]]),
    cafe: g.place('the cafe terrace on the east of the square', [[18, -64], [18, -58], [18, -46], [16, -53]]),
    townHall: g.place('the forecourt of the town hall', [[2, -40], [-4, -39], [8, -39], [-12, -38], [16, -38]]),
    promenade: g.place('the waterfront below the square', [[-28, -99], [-16, -98], [-4, -100], [8, -98], [20, -100], [32, -98]]),
    pier: g.place('the stone pier to the lighthouse', [[-62, -112], [-61, -122], [-63, -132], [-61, -142], [-62, -150]]),
    marina: g.place('the wooden jetties', [[-20, -112], [-20, -124], [14, -112], [14, -124]]),
    docks: g.place('the apron between the containers', [[84, -118], [92, -122], [100, -116], [108, -121], [96, -128], [78, -126]]),
    park: g.place('the lawns and paths of the park', [[-70, 24], [-62, 24], [-71, 14], [-60, 14], [-71, 33], [-78, 24], [-57, 31]]),
    plaza: g.place('the forecourt of the office tower', [[58, 6], [66, 9], [74, 5], [60, 16], [68, 16]]),
    carPark: g.place('the aisle of the station car park', [[-18, 96], [-10, 97], [-2, 95], [6, 97], [14, 96], [22, 95]]),
    fuelStation: g.place('beside the pumps', [[4, 72], [2, 80], [-4, 76], [-12, 79]]),
    platform: g.place('the near platform of the station', [[-14, 139], [-6, 138], [2, 139], [10, 138], [14, 139]]),
    site: g.place('the yard of the building site', [[62, 86], [70, 88], [78, 85], [66, 92], [76, 92]]),
    siteFloors: g.place('the open floors of the unfinished building', [[68, 3.6, 98], [80, 3.6, 98], [74, 7.2, 98], [85, 7.2, 98], [69, 10.8, 100], [80, 10.8, 101]]),
    roofTerrace: g.place('a roof terrace west of the square', [[-52, -64], [-56, -61], [-52, -58], [-59, -64]], g.roof(3)),
    helipad: g.place('the helipad on the clinic roof', [[84, -26], [79, -24], [80, -29], [92, -25]], g.roof(4)),
    arena: g.place('roofs and corners round the square', [[-52, g.roof(3), -60], [-52, g.roof(5), -50], [-10, 0, -42], [-14, 0, -58], [14, 0, -66], [-30, 0, -98], [24, 0, -98], [-20, 0, -120]]),
  },

  vantages: {
    hotelRoof: g.vantage('the hotel, east of the square', [53, g.roof(6), -67], [0, 2, -54], ['cafe', 'square', 'townHall', 'market', 'marina', 'promenade', 'arena', 'roofTerrace']),
    bankRoof: g.vantage('the bank, west of the square', [-49, g.roof(5), -53], [6, 2, -56], ['market', 'promenade', 'square', 'pier', 'marina', 'cafe']),
    parkside: g.vantage('a mansion block over the park', [-27, g.roof(6), 24], [-70, 2, 22], ['park']),
    tower: g.vantage('the top of the office tower', [75, g.roof(14), 47], [10, 0, 100], ['carPark', 'cafe', 'platform', 'roofTerrace', 'promenade', 'marina']),
    siteView: g.vantage('an office block facing the building site', [60, g.roof(5), 47], [72, 4, 95], ['site', 'siteFloors', 'helipad', 'carPark', 'platform']),
    stationView: g.vantage('a tenement over the car park', [-49, g.roof(6), 111], [4, 0, 112], ['carPark', 'platform', 'fuelStation', 'site']),
    hotelRear: g.vantage('the back of the hotel', [67, g.roof(6), -45], [80, 12, -22], ['helipad']),
    clinicRoof: g.vantage('the clinic, facing the offices', [76, g.roof(4), -21], [66, 2, 10], ['plaza']),
    warehouseRoof: g.vantage('a warehouse on the docks', [101, g.roof(3), -102], [90, 0, -124], ['docks', 'market', 'roofTerrace']),
    lighthouse: g.vantage('the lighthouse gallery', [-60.3, 15, -163.9], [-10, 4, -90], ['pier', 'marina', 'promenade', 'roofTerrace', 'arena', 'market', 'square', 'cafe', 'townHall']),
    marketCorner: g.vantage('street level, at the corner of the square', [-16, -70], [-14, 1.5, -52], ['market', 'cafe', 'promenade']),
    dockGate: g.vantage('street level, among the containers', [76, -112], [96, 1.5, -122], ['docks']),
  },
  arena: { players: ['lighthouse', 'hotelRoof'], rivals: 'arena' },

  walks: { [name]: g.walkRound($.blocks[name]) for name in std.objectFields($.blocks) } + {
    aroundFountain: g.walk([[2, -63], [-7, -59], [-9, -52], [-6, -44], [2, -42], [10, -44], [13, -52], [11, -59], [2, -63]]),
    promenade: g.walk([[-100, -99], [-62, -99], [-20, -99], [14, -99], [54, -99]]),
    pier: g.walk([[-62, -99], [-62, -156]]),
    parkPath: g.walk([[-46, 24], [-71, 24], [-71, 50]]),
    platform: g.walk([[-30, 139], [34, 139]]),
    docks: g.walk([[78, -120], [112, -119]]),
    carPark: g.walk([[-26, 96], [30, 96]]),
  },

  lanes: { [name]: g.laneRound($.blocks[name]) for name in std.objectFields($.blocks) } + {
    quayEastbound: g.lane([[-146, -79.9], [146, -79.9]]),
    stationWestbound: g.lane([[146, 123.9], [-146, 123.9]]),
  },

  railway: [[-260, 0.16, 143], [260, 0.16, 143]],
  waterway: [[-50, -1.5, -146], [0, -1.5, -142], [44, -1.5, -146], [50, -1.5, -176], [-30, -1.5, -184]],
  airway: [[-120, 45, -150], [-20, 34, -100], [40, 34, -88], [84, 30, -60], [84, g.roof(4) + 0.1, -26]],
  craneStand: [58, 0, 94],
  // The floor of the lighthouse's lantern, on its axis.
  beacon: [-62, 15, -166],
  // The top and the foot of a wall to abseil down, in sight of clinicRoof.
  abseil: [[82, g.roof(14), 25.2], [82, 5, 25.2]],
}
