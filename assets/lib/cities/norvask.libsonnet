// Norvask: a mill town under snow. The river runs through its middle, with the works south and the old town north.
local g = import 'gazetteer.libsonnet';

g.city('Norvask') {
  title: { English: 'Norvask', Chinese: '诺瓦斯克' },
  water+: { color: '#28506a' },
  weather: 'snow',
  aurora: true,
  lights: g.retouched({
    sunny: { sunDirection: [0.42, 0.46, -0.78], sunColor: [0.5, 0.42, 0.28], ambientSky: [0.66, 0.73, 0.87], ambientGround: [0.68, 0.7, 0.76], fogColor: [0.82, 0.88, 0.95], zenith: [0.3, 0.52, 0.82] },
    cloudy: { wetness: 0, fogColor: [0.76, 0.79, 0.84], ambientGround: [0.66, 0.68, 0.72], zenith: [0.56, 0.6, 0.67], sky+: { _CloudColor: [0.68, 0.71, 0.76, 0.9] } },
    dusk: { sunColor: [0.72, 0.4, 0.2], ambientSky: [0.56, 0.55, 0.76], fogColor: [0.9, 0.68, 0.66] },
    night: { ambientSky: [0.27, 0.35, 0.52], fogColor: [0.11, 0.2, 0.29], lampStrength: 1.05 },
  }),
  photos: {
    preview: g.photo(0, [10, 14, -16], [-14, 15, 82], 42),
    map: g.photo(0, [90, 270, -380], [0, 0, 0], 27, 0.2),
    home: g.photo(2, [44, 16, -26], [-18, 15, 76], 40),
  },

  // Where the map's pins stand: a place, a block ('block.' and its name) or a point, apart on the map's picture.
  mapPins: { Main: 'block.market', Special: 'block.tankFarm', MainRepetition: 'block.mill', SecondaryRepetition: 'block.timberQuarter', DailyMission: 'railYard', TimeEvent: 'helipad', MostWanted: 'block.estate', Tournament: [-27, 0, -25] },

  blocks: {
    timberQuarter: [-144.5, 39.5, -65.5, 99.5],
    market: [-54.5, 39.5, 54.5, 99.5],
    estate: [65.5, 39.5, 144.5, 99.5],
    mill: [-144.5, -94.5, -65.5, -39.5],
    works: [-54.5, -94.5, 54.5, -39.5],
    tankFarm: [65.5, -94.5, 144.5, -39.5],
  },

  places: {
    market: g.place('the winter market round the great fir', [[-14, 50], [-24, 52], [-4, 52], [-28, 60], [-2, 58], [-18, 47], [-8, 47]]),
    townHall: g.place('before the town hall', [[-14, 76], [-20, 76], [-8, 76], [-26, 75]]),
    rink: g.place('on the skating rink', [[22, 60], [30, 56], [36, 63], [28, 67], [20, 66], [38, 57]]),
    northQuay: g.place('the north embankment', [[-40, 18], [-24, 19], [-8, 18], [8, 19], [24, 18], [40, 19]]),
    southQuay: g.place('the loading quay of the works', [[-36, -18], [-18, -19], [0, -18], [18, -19], [36, -18]]),
    westBridge: g.place('the footway of the west bridge', [[-52.6, -10], [-52.6, -3], [-52.6, 4], [-52.6, 10]]),
    worksYard: g.place('the yard of the works', [[-14, -52], [-4, -56], [6, -51], [16, -56], [24, -52], [0, -62]]),
    lumberYard: g.place('between the log piles', [[-84, -52], [-94, -54], [-104, -52], [-78, -58]]),
    tankFarm: g.place('among the tanks', [[78, -52], [88, -54], [98, -52], [108, -54], [82, -60]]),
    railYard: g.place('beside the sidings', [[-24, -113], [-12, -112], [0, -113], [12, -112], [24, -113]]),
    estate: g.place('the green of the housing estate', [[84, 56], [94, 60], [104, 55], [114, 60], [98, 50]]),
    helipad: g.place('the helipad on the works office', [[41, -80], [38, -76], [44, -84], [44, -76]], g.roof(3)),
    arena: g.place('roofs and quays of the south bank', [[-40, g.roof(4), -47], [-44, g.roof(4), -60], [41, g.roof(3), -74], [-74, g.roof(5), -74], [-26, 0, -21], [26, 0, -21], [0, 0, -50], [44, 0, -50]]),
  },

  vantages: {
    worksOffice: g.vantage('the works, looking over the river', [-35, g.roof(4), -45], [-8, 2, 50], ['worksYard', 'southQuay', 'westBridge', 'northQuay', 'market', 'tankFarm', 'rink', 'estate']),
    worksGate: g.vantage('the works, over its own yard', [-35, g.roof(4), -58], [8, 1, -54], ['worksYard', 'tankFarm', 'rink', 'estate']),
    millRoof: g.vantage('the old mill', [-71, g.roof(5), -71], [-92, 1, -50], ['westBridge', 'market', 'rink']),
    millRear: g.vantage('the old mill, over the sidings', [-71, g.roof(5), -89], [0, 1, -116], ['railYard', 'westBridge']),
    guildhall: g.vantage('the guildhall, west of the market', [-71, g.roof(5), 58], [-10, 2, 58], ['northQuay', 'townHall', 'westBridge', 'southQuay', 'arena', 'estate', 'helipad']),
    guildhallCorner: g.vantage('the guildhall, looking over the river', [-71, g.roof(5), 45], [0, 2, -30], ['northQuay', 'westBridge', 'townHall', 'southQuay', 'rink', 'arena', 'lumberYard', 'estate', 'helipad']),
    towerBlock: g.vantage('a tower block of the estate', [71, g.roof(10), 75], [0, 0, 20], ['rink', 'townHall', 'northQuay', 'tankFarm', 'southQuay', 'westBridge', 'helipad', 'arena']),
    towerBlockEast: g.vantage('the tower block, over the green', [87, g.roof(10), 75], [100, 0, 50], ['tankFarm', 'northQuay', 'southQuay', 'helipad', 'westBridge', 'arena']),
    officeRoof: g.vantage('the works office, facing the tanks', [49, g.roof(3), -71], [92, 1, -54], ['tankFarm', 'southQuay', 'westBridge', 'northQuay', 'estate', 'rink']),
    marketGate: g.vantage('street level, by the market', [-33, 52], [-14, 1.5, 52], ['market', 'northQuay', 'townHall']),
    yardGate: g.vantage('street level, in the works yard', [-24, -50], [4, 1.5, -55], ['worksYard']),
  },
  arena: { players: ['guildhallCorner', 'towerBlock'], rivals: 'arena' },

  walks: { [name]: g.walkRound($.blocks[name]) for name in std.objectFields($.blocks) } + {
    aroundFir: g.walk([[-14, 52], [-22, 55], [-24, 62], [-21, 69], [-14, 72], [-7, 69], [-4, 62], [-6, 55], [-14, 52]]),
    rink: g.walk([[20, 57], [18, 62], [21, 67], [35, 67], [38, 62], [36, 57], [20, 57]]),
    northQuay: g.walk([[-50, 18.5], [50, 18.5]]),
    southQuay: g.walk([[-50, -18.5], [50, -18.5]]),
    westBridge: g.walk([[-52.6, -24], [-52.6, 24]]),
    // Round the works, stepping into the yard past the hoist tower at the east gate.
    works: g.walk([[-52.1, -91.3], [-52.1, -42.7], [-51.3, -41.9], [51.3, -41.9], [52.1, -42.7], [52.1, -62.4], [51.2, -63], [51.2, -68.6], [52.1, -69.2], [52.1, -91.3], [51.3, -92.1], [-51.3, -92.1], [-52.1, -91.3]]),
    worksYard: g.walk([[-20, -54], [28, -54]]),
    railYard: g.walk([[-40, -113], [40, -113]]),
  },

  lanes: { [name]: g.laneRound($.blocks[name]) for name in std.objectFields($.blocks) } + {
    bridges: g.laneRound([-54.5, -28.5, 54.5, 28.5]),
    quayEastbound: g.lane([[-146, 32.1], [146, 32.1]]),
    yardWestbound: g.lane([[146, -98.1], [-146, -98.1]]),
  },

  railway: [[-260, 0.16, -118], [260, 0.16, -118]],
  waterway: [[-40, -1.5, -4], [40, -1.5, -4], [44, -1.5, 4], [-40, -1.5, 4]],
  airway: [[-170, 45, 0], [-60, 32, 0], [20, 30, 0], [44, 28, -40], [41, g.roof(3) + 0.1, -80]],
  craneStand: [34, 0, -58],
  abseil: [[69.2, g.roof(10), 84], [69.2, 5, 84]],
}
