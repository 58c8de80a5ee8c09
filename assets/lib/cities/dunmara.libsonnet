// Dunmara: a walled desert city round a great bazaar and a domed palace. The river lies east, the railway south.
local g = import 'gazetteer.libsonnet';

g.city('Dunmara') {
  title: { English: 'Dunmara', Chinese: '敦玛拉' },
  water+: { color: '#23828a' },
  lights: g.retouched({
    sunny: { sunDirection: [0.5, 0.66, -0.56], sunColor: [0.52, 0.42, 0.25], fogColor: [0.93, 0.87, 0.76], zenith: [0.2, 0.5, 0.84], sky+: { _CloudCover: 0.12 } },
    cloudy: { fogColor: [0.72, 0.68, 0.62], ambientSky: [0.82, 0.8, 0.78] },
    dusk: { fogColor: [0.98, 0.66, 0.4], sky+: { _CloudCover: 0.25 } },
    night: { sky+: { _CloudCover: 0.1 } },
  }),
  photos: {
    preview: g.photo(0, [24, 15, -48], [0, 17, 64], 44),
    map: g.photo(0, [210, 260, -330], [6, 0, 0], 27, 0.2),
    home: g.photo(2, [-44, 17, -34], [4, 15, 64], 40),
  },

  // Where the map's pins stand: a place, a block ('block.' and its name) or a point, apart on the map's picture.
  mapPins: { Main: 'bazaar', Special: 'block.hotel', MainRepetition: 'block.medina', SecondaryRepetition: 'block.dyers', DailyMission: 'platform', TimeEvent: [125, 0, -20], MostWanted: 'garden', Tournament: 'gate' },

  blocks: {
    medina: [-105.5, -95.5, -54.5, -34.5],
    inn: [-105.5, -25.5, -54.5, 35.5],
    dyers: [-105.5, 44.5, -54.5, 95.5],
    depot: [-45.5, -95.5, 45.5, -49.5],
    bazaar: [-45.5, -40.5, 45.5, 95.5],
    hotel: [54.5, -95.5, 105.5, 5.5],
    garden: [54.5, 14.5, 105.5, 95.5],
  },

  places: {
    bazaar: g.place('the open middle of the bazaar', [[-8, -22], [8, -22], [-10, -10], [10, -10], [0, -28], [-6, 2], [6, 2], [0, -2]]),
    spiceRow: g.place('between the western stalls', [[-26, -28], [-26, -20], [-26, -12], [-26, -4], [-26, 4]]),
    teaHouse: g.place('before the tea tents', [[22, -26], [22, -16], [22, -6], [22, 4]]),
    pool: g.place('along the palace pool', [[-8, 24], [8, 24], [-8, 36], [8, 36], [-8, 46], [8, 46]]),
    palaceDoor: g.place('the forecourt of the palace', [[0, 54], [-6, 55], [6, 55], [-14, 56], [10, 56]]),
    innYard: g.place('the courtyard of the inn', [[-86, 2], [-82, 10], [-80, -3], [-87, 12], [-85, -6]]),
    depot: g.place('the lorry park', [[-18, -68], [-12, -70], [-2, -73], [8, -70], [18, -72]]),
    garden: g.place('the paths of the palm garden', [[80, 30], [80, 42], [72, 55], [88, 55], [80, 68], [66, 55]]),
    corniche: g.place('the river walk', [[125, -40], [125, -24], [125, -14], [125, 10], [125, 28]]),
    platform: g.place('the railway halt', [[-18, -115], [-8, -114], [2, -115], [12, -114], [22, -115]]),
    gate: g.place('inside the north gate', [[-4, 110], [4, 110], [-12, 109], [12, 109]]),
    roofTerrace: g.place('a roof terrace west of the bazaar', [[-62, -42], [-66, -45], [-62, -49], [-67, -41]], g.roof(2)),
    helipad: g.place('the helipad behind the hotel', [[93, -76], [89, -73], [96, -80], [90, -80]], g.roof(3)),
    arena: g.place('roofs and corners round the bazaar', [[-62, g.roof(2), -47], [-62, g.roof(3), 5], [-62, g.roof(3), -14], [-28, g.roof(2), 72], [-62, g.roof(4), 56], [-12, 0, 20], [-14, 0, -32], [-20, 0, 44]]),
  },

  vantages: {
    hotelRoof: g.vantage('the hotel, east of the bazaar', [60, g.roof(6), -14], [-4, 2, -6], ['teaHouse', 'pool', 'palaceDoor', 'roofTerrace', 'arena']),
    hotelCorner: g.vantage('the north corner of the hotel', [60, g.roof(6), 0], [-6, 2, 36], ['teaHouse', 'bazaar', 'palaceDoor', 'roofTerrace', 'arena', 'platform']),
    hotelRear: g.vantage('the back of the hotel, over the garden', [75, g.roof(6), 0], [82, 2, 50], ['garden', 'corniche', 'helipad', 'pool']),
    innRoof: g.vantage('the inn, west of the bazaar', [-60, g.roof(3), -8], [4, 2, -12], ['bazaar', 'pool', 'depot', 'palaceDoor', 'helipad']),
    innGallery: g.vantage('the inn, over its own yard', [-68, g.roof(3), 5], [-84, 1, 4], ['innYard', 'helipad']),
    dyersTower: g.vantage('a tall house by the palace', [-60, g.roof(4), 50], [0, 2, 30], ['spiceRow', 'teaHouse', 'depot']),
    depotView: g.vantage('a tenement over the lorry park and the halt', [60, g.roof(5), -90], [0, 1, -90], ['teaHouse', 'depot', 'platform', 'arena', 'roofTerrace', 'pool', 'palaceDoor']),
    riverside: g.vantage('a house on the river', [100, g.roof(4), -36], [128, 0, -4], ['corniche', 'garden']),
    rampart: g.vantage('the wall beside the north gate', [-48, 9, 118.8], [-10, 1, 106], ['gate']),
    bazaarGate: g.vantage('street level, at the foot of the bazaar', [-3, -37], [0, 1.5, -18], ['bazaar', 'spiceRow', 'teaHouse', 'depot']),
    depotGate: g.vantage('street level, in the lorry park', [28, -70], [0, 1.5, -72], ['teaHouse', 'depot']),
  },
  arena: { players: ['hotelRoof', 'hotelCorner'], rivals: 'arena' },

  walks: { [name]: g.walkRound($.blocks[name]) for name in std.objectFields($.blocks) } + {
    aroundWell: g.walk([[0, -22], [-8, -19], [-10, -12], [-7, -4], [0, -2], [7, -4], [10, -12], [8, -19], [0, -22]]),
    spiceRow: g.walk([[-26, -34], [-26, 12]]),
    aroundPool: g.walk([[-8, 18], [-8, 52], [8, 52], [8, 18], [-8, 18]]),
    corniche: g.walk([[125, -90], [125, 90]]),
    garden: g.walk([[80, 17], [80, 49]]),
    platform: g.walk([[-30, -115], [30, -115]]),
    depot: g.walk([[-30, -71], [30, -71]]),
  },

  lanes: { [name]: g.laneRound($.blocks[name], 2.4) for name in std.objectFields($.blocks) } + {
    haltEastbound: g.lane([[-146, -102.1], [108, -102.1]]),
    wallWestbound: g.lane([[108, 102.1], [-146, 102.1]]),
  },

  railway: [[-260, 0.16, -120], [112, 0.16, -120]],
  waterway: [[146, -1.5, -90], [144, -1.5, 0], [146, -1.5, 90], [170, -1.5, 100], [172, -1.5, -100]],
  airway: [[180, 45, 60], [60, 38, 30], [0, 34, -20], [50, 32, -60], [93, g.roof(3) + 0.1, -77]],
  craneStand: [-34, 0, -64],
  abseil: [[58.2, g.roof(6), -8], [58.2, 5, -8]],
}
