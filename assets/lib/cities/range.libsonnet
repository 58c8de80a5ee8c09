// The shooting ground: a level field that runs north from the firing line at z = 0, for the range and the skeet contest.
local g = import 'gazetteer.libsonnet';

g.city('Range') {
  title: { English: 'Shooting Range', Chinese: '靶场' },

  places: {
    near: g.place('the 25 line', [[x, 25] for x in [-12, -6, 0, 6, 12]]),
    middle: g.place('the 50 and 75 lines', [[x, z] for x in [-18, 0, 18] for z in [50, 75]]),
    far: g.place('the 100 to 150 lines', [[x, z] for x in [-24, 0, 24] for z in [100, 125, 150]]),
  },
  vantages: {
    firingLine: g.vantage('the firing line', [0, 0], [0, 1.2, 60], ['near', 'middle', 'far']),
    tower: g.vantage('the roof of the club house', [0, g.roof(2), -15], [0, 0, 60], ['near', 'middle', 'far']),
  },
  walks: {},
  lanes: {},
}
