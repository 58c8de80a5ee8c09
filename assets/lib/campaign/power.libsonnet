// The one scale that the economy hangs on. Power runs from 0, the first rifle as bought, to 20, the last special
// operation; stats, requirements, prices and rewards all follow from it.
local round(value) = std.floor(value + 0.5);
local roundDown(value, step) = std.floor(value / step + 1e-6) * step;

// Each kind's stats as a share of a sniper rifle's.
local shares = {
  sniper: { damage: 1, range: 1, stability: 1, zoom: 1 },
  assault: { damage: 0.55, range: 0.7, stability: 0.9, zoom: 0.6 },
  shotgun: { damage: 1.3, range: 0.4, stability: 0.8, zoom: 0.5 },
  pistol: { damage: 0.6, range: 0.5, stability: 0.85, zoom: 0.5 },
  launcher: { damage: 3, range: 0.8, stability: 0.8, zoom: 0.6 },
  crossbow: { damage: 1.1, range: 0.8, stability: 1, zoom: 0.9 },
};

{
  categories:: {
    sniper: 'SniperRifle',
    assault: 'AssaultRifle',
    shotgun: 'Shotgun',
    pistol: 'Pistol',
    launcher: 'SniperRifle',
    crossbow: 'SniperRifle',
  },

  stats(power, kind='sniper'):: {
    _damage: (40 + 25 * power) * shares[kind].damage,
    _range: (300 + 58 * power) * shares[kind].range,
    _stability: (2 + 0.38 * power) * shares[kind].stability,
    _maxZoom: (4 + 0.78 * power) * shares[kind].zoom,
  },
  // Rounded down, so that a weapon of that power always meets them.
  requirements(power, kind='sniper')::
    local stats = self.stats(power, kind);
    if power <= 0 then {} else {
      _damage: roundDown(stats._damage, 1),
      _range: roundDown(stats._range, 5),
      _stability: roundDown(stats._stability, 0.1),
      _maxZoom: roundDown(stats._maxZoom, 0.1),
    },

  // The coins that take one part from one power to another.
  upgradePrice(from, to):: 10 * round((to - from) * (100 + 30 * (from + to)) / 10),
  diamondsFor(coins):: std.ceil(coins / 60),
  // What a story mission pays; `share` scales it for the other kinds.
  reward(power, share=1):: {
    _softCurrency: 10 * round(share * (450 + 40 * power + 6 * power * power) / 10),
    _xp: round(share * (10 + 3 * power)),
  },
}
