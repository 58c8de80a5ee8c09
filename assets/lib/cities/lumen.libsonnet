// Lumen: towers of glass and neon round a blossom park. The bay lies north and west, the tramway south.
local g = import 'gazetteer.libsonnet';

g.city('Lumen') {
  title: { English: 'Lumen', Chinese: '流明城' },
  water+: { color: '#1d5f8f' },
  lights: g.retouched({
    sunny: { sunDirection: [-0.62, 0.72, -0.3], fogColor: [0.8, 0.87, 0.96] },
    dusk: { sunDirection: [-0.92, 0.32, 0.22], fogColor: [0.93, 0.62, 0.62], zenith: [0.26, 0.24, 0.58] },
    night: { ambientSky: [0.34, 0.33, 0.56], ambientGround: [0.38, 0.29, 0.42], fogColor: [0.22, 0.15, 0.36], zenith: [0.04, 0.03, 0.14], sky+: { _Stars: 0.4 } },
  }),
  sound: 'Audio/Waves',
  photos: {
    preview: g.photo(2, [-84, 9, -28], [-36, 48, 93], 62),
    map: g.photo(0, [-400, 330, 130], [6, 10, 0], 27, 0.2),
    home: g.photo(3, [-165, 26, -22], [30, 38, 30], 52),
  },

  // Where the map's pins stand: a place, a block ('block.' and its name) or a point, apart on the map's picture.
  mapPins: { Main: 'block.park', Special: 'block.arts', MainRepetition: 'block.marinaHotel', SecondaryRepetition: 'block.towers', DailyMission: 'block.exchange', TimeEvent: 'block.lanes', MostWanted: [18, 0, -127], Tournament: 'boardwalk' },

  blocks: {
    lanes: [-103, -103, -37, -37],
    crossing: [-23, -103, 43, -37],
    exchange: [57, -103, 123, -37],
    park: [-103, -23, 43, 53],
    towers: [57, -23, 123, 53],
    arts: [-103, 67, -7, 113],
    marinaHotel: [7, 67, 123, 113],
  },

  places: {
    plaza: g.place('the plaza under the screens', [[2, -48], [12, -46], [22, -50], [4, -60], [20, -62], [30, -56], [-8, -54]]),
    nightMarket: g.place('the lane of food stalls', [[-46, -70], [-54, -69], [-62, -71], [-72, -70], [-82, -70]]),
    parkGate: g.place('the east lawn of the park', [[30, 15], [20, 14], [10, 16], [24, 6], [16, 24], [4, 8]]),
    pond: g.place('round the pond and the pavilion', [[-30, 15], [-38, 4], [-38, 26], [-22, 14], [-48, -2], [-30, 2]]),
    forecourt: g.place('the forecourt of the twin towers', [[66, 8], [70, 16], [66, 24], [76, 12], [76, 20]]),
    spireFoot: g.place('under the spire', [[-24, 76], [-34, 78], [-18, 86], [-44, 76], [-20, 98]]),
    boardwalk: g.place('the boardwalk on the west shore', [[-130, -50], [-130, -42], [-130, -30], [-133, -10], [-130, -10]]),
    marina: g.place('the north quay', [[20, 138], [36, 139], [52, 138], [68, 139], [84, 138]]),
    platform: g.place('the tram stop', [[-10, -124], [0, -123], [10, -124], [20, -123], [30, -124]]),
    poolDeck: g.place('the pool deck of the hotel', [[16, 76], [24, 75], [34, 76], [44, 75], [16, 86]], g.roof(2)),
    skyGarden: g.place('the garden on the exchange podium', [[66, -45], [74, -46], [66, -54], [84, -45]], g.roof(3)),
    helipad: g.place('the helipad on the arts centre', [[-80, 88], [-84, 84], [-76, 92], [-76, 84]], g.roof(3)),
    arena: g.place('roofs and lawns round the park', [[20, g.roof(2), 75], [40, g.roof(2), 75], [-72, g.roof(3), 76], [-90, g.roof(3), 76], [-26, 0, 74], [10, 0, 15], [-24, 0, 15], [66, 0, 16]]),
  },

  vantages: {
    exchangePodium: g.vantage('the podium of the exchange', [62.5, g.roof(3), -62], [12, 2, -56], ['plaza', 'nightMarket', 'pond', 'poolDeck', 'helipad']),
    exchangeTop: g.vantage('the top of the exchange tower', [89, g.roof(16), -61], [0, 0, 10], ['forecourt', 'plaza', 'parkGate', 'nightMarket', 'pond', 'arena', 'poolDeck', 'spireFoot', 'helipad']),
    storeRoof: g.vantage('the department store, over the plaza and the park', [-18, g.roof(7), -76.5], [8, 0, -30], ['nightMarket', 'plaza', 'skyGarden', 'pond', 'parkGate', 'forecourt', 'poolDeck', 'helipad']),
    storeRear: g.vantage('the back of the store, over the tram stop', [4, g.roof(7), -97.5], [12, 0, -126], ['platform']),
    lanesRoof: g.vantage('a corner house of the lanes', [-42.5, g.roof(6), -42.5], [-10, 2, 14], ['plaza', 'pond', 'parkGate', 'skyGarden', 'forecourt', 'spireFoot', 'poolDeck', 'arena', 'helipad']),
    lanesWest: g.vantage('the lanes, facing the shore', [-97.5, g.roof(5), -42.5], [-130, 0, -6], ['boardwalk', 'helipad', 'parkGate', 'poolDeck', 'forecourt']),
    artsRoof: g.vantage('the arts centre', [-63, g.roof(3), 72.5], [-26, 2, 20], ['spireFoot', 'pond', 'poolDeck', 'parkGate', 'skyGarden']),
    hotelTop: g.vantage('the top of the hotel', [63, g.roof(12), 79], [10, 4, 60], ['forecourt', 'parkGate', 'spireFoot', 'pond', 'skyGarden', 'helipad', 'plaza']),
    hotelNorth: g.vantage('the hotel, over the marina', [63, g.roof(12), 108], [44, 0, 142], ['marina', 'spireFoot', 'pond']),
    laneMouth: g.vantage('street level, at the mouth of the lane', [-39.5, -70], [-62, 1.5, -70], ['nightMarket']),
    plazaSteps: g.vantage('street level, on the plaza', [30, -42], [12, 1.5, -54], ['plaza', 'parkGate']),
  },
  arena: { players: ['lanesRoof', 'exchangeTop'], rivals: 'arena' },

  walks: { [name]: g.walkRound($.blocks[name]) for name in std.objectFields($.blocks) } + {
    plaza: g.walk([[2, -47], [22, -47], [24, -63], [0, -63], [2, -47]]),
    nightMarket: g.walk([[-40, -70], [-100, -70]]),
    parkPath: g.walk([[40, 15], [-32, 15]]),
    boardwalk: g.walk([[-130, -100], [-130, 110]]),
    marina: g.walk([[-100, 138.5], [120, 138.5]]),
    platform: g.walk([[-24, -124], [44, -124]]),
  },

  lanes: { [name]: g.laneRound($.blocks[name], 4) for name in std.objectFields($.blocks) } + {
    tramEastbound: g.lane([[-108, -113], [150, -113]]),
    bayWestbound: g.lane([[150, 123], [-108, 123]]),
  },

  railway: [[-130, 0.16, -128], [260, 0.16, -128]],
  waterway: [[-156, -1.5, -80], [-154, -1.5, 20], [-156, -1.5, 110], [-180, -1.5, 120], [-182, -1.5, -90]],
  airway: [[-200, 55, -40], [-90, 42, 0], [-10, 40, 15], [-60, 32, 50], [-80, g.roof(3) + 0.1, 88]],
  craneStand: [-50, 0, 100],
  // The noodle bar's blade sign, out from the north side of the night-market lane, its face to the lane's mouth.
  signs: [{ model: 'Cities/Lumen/NoodleSign', position: [-55.4, 4.3, -62], rotation: [0, 90, 0] }],
  abseil: [[83.2, g.roof(20), 0], [83.2, 8, 0]],
}
