// What a new player's profile is built from.
local packs = import 'packs.libsonnet';
local regions = import 'regions.libsonnet';
local weapons = import 'weapons.libsonnet';

local item(name) = '@Items/' + name;
local weapon(id) = item('Weapons/' + id);
local pack(name) = item('Packs/' + name);
local startsWith = { Coin: 200, Diamond: 20, Energy: 10, ArenaEnergy: 5, TournamentEnergy: 5 };

{
  _regionsData: ['@Regions/' + region.name for region in regions],
  _inventoryData: {
    // Weapons come first: the arena draws its opponents' weapons from the top of the list.
    _items: [weapon(row.id) for row in weapons]
            + std.map(item, ['Coin', 'Diamond', 'Energy', 'ArenaEnergy', 'TournamentEnergy', 'MonthlyCard', 'Precision', 'Spotter', 'SlowMo']),
    _initialItems: [{ _item: item(name), _amount: startsWith[name] } for name in std.objectFields(startsWith)],
  },
  _storeItemPacks: std.map(pack, std.objectFields(packs)),

  _softCurrencyData: item('Coin'),
  _hardCurrencyData: item('Diamond'),
  _energyItem: item('Energy'),
  _timePerNextEnergy: { _minutes: 10 },
  _energyPVPItem: item('ArenaEnergy'),
  _timePerNextPVPEnergy: { _minutes: 20 },
  _tournamentItemData: item('TournamentEnergy'),
  _timePerTournamentNextEnergy: { _minutes: 30 },

  _maxXPLevel: 50,
  _xpLevelsAuto: {
    _initialRewards: { _softCurrency: 100, _hardCurrency: 3, _energy: 5 },
    _xpToNextLevelCurve: [[1, 25], [3, 35], [10, 110], [30, 420], [50, 800]],
    _rewardsMultiplierCurve: [[1, 1], [10, 2], [50, 6]],
  },
  _headshotReward: item('HeadshotReward'),
  _heartshotReward: item('HeartshotReward'),

  _firstWeapon: weapon('Thrush'),
  _tutorialWeaponData: weapon('Thrush'),
  _tutorialRepetitionWeapon: weapon('Heron'),
  _tutorialShotgunWeapon: weapon('Tusker'),

  _skip: pack('Skip'),
  _vipPack: pack('Vip'),
  _startPack: pack('Starter'),
  _midPackage: pack('Mid'),
  _sniperPackage: pack('Sniper'),
  _dailySoftPackage: pack('DailyCoins'),
  _dailyDiamondPackage: pack('DailyDiamonds'),
  _sniperCertificatePack: pack('Certificate'),
  _defaultMonthlyPack: pack('Monthly'),
  _defaultMonthly: item('MonthlyCard'),
}
