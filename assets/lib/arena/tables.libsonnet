// The arena's persistent objects: the rank client, its fixed tables and the strength of made-up opponents.
local s = import 'scene.libsonnet';

local tiers = ['青铜', '白银', '黄金', '白金', '钻石', '精英', '大师', '王者'];
// Each has a flag under Interface/Flags and a name under Country_ + its code.
local countries = [
  'CN',
  'GB',
  'DE',
  'FR',
  'ES',
  'IT',
  'JP',
  'BR',
  'CA',
  'IN',
  'SE',
  'TR',
  'RU',
  'US',
  'NL',
  'PL',
  'NO',
  'FI',
  'DK',
  'IE',
  'AT',
  'CH',
  'BE',
  'AR',
  'ID',
  'TH',
  'VN',
  'UA',
  'NG',
];

{
  countryCodes: countries,
  // Ascending bands of last week's world rank, the open one last.
  rewardBands: [
    // The podium also wins a rifle; these rows come first and stand beside this week's top three.
    { _rankMin: 1, _rankMax: 1, beSpecial: true, _rewardWeaponData: '@Items/Weapons/Basilisk', _rewardHardAmount: 300, _rewardSoftAmount: 20000 },
    { _rankMin: 2, _rankMax: 2, beSpecial: true, _rewardWeaponData: '@Items/Weapons/Halcyon', _rewardHardAmount: 200, _rewardSoftAmount: 15000 },
    { _rankMin: 3, _rankMax: 3, beSpecial: true, _rewardWeaponData: '@Items/Weapons/Glacier', _rewardHardAmount: 150, _rewardSoftAmount: 10000 },
    { _rankMin: 4, _rankMax: 10, _rewardHardAmount: 100, _rewardSoftAmount: 6000 },
    { _rankMin: 11, _rankMax: 50, _rewardHardAmount: 60, _rewardSoftAmount: 4000 },
    { _rankMin: 51, _rankMax: 100, _rewardHardAmount: 40, _rewardSoftAmount: 2500 },
    { _rankMin: 101, _rankMax: -1, _rewardHardAmount: 20, _rewardSoftAmount: 1000 },
  ],
  managers: [
    s.c('PVPRequestUrl', { uid: '100000001' }),
    s.c('CountryManager', {
      countryDetails: [{ _countryTag: code, _country: code, _countryFlag: 'Interface/Flags/' + code } for code in countries],
      // One row for each tier; its reach reward is paid once a week.
      pvpRankGradeInfoConfigList: [
        {
          _gradeIndex: k,
          _gradeNameStr: 'PVPTier' + k,
          _gradeTexture: 'Interface/Arena/Grade' + k,
          _gradeRangeList: [{ _grade: tiers[k] + d, _index: d } for d in [5, 4, 3, 2, 1]],
          _reachRewardList: [{ itemId: 'Diamond', count: 10 + 10 * k }, { itemId: 'Coin', count: 500 + 500 * k }],
          _settleBaseSoftRewardNum: 200 + 100 * k,
        }
        for k in std.range(0, 7)
      ],
      pvpLevelInfoDataList: [
        { _pvpLevel: lv, _pvpLevelName: 'PVPLevel' + lv, _pvpLevelTexture: 'Interface/Arena/Level' + lv }
        for lv in std.range(0, 17)
      ],
      rankRewardDataList: $.rewardBands,
    }),
    // Weakest first. The player's health is that of the template of the best weapon's top tier.
    s.c('PVPVirtualData', {
      _virtualGamePlayerInfo: [
        // Rates are per cent. A rival that aims at the player fires every ShootDuration seconds and never misses, so
        // the weak ones fire slowly: four of the weakest take about twelve seconds to down a fresh player.
        {
          Hp: 100 + 15 * t,
          Attack: 4 + std.floor(1.5 * t),
          SearchTimeMin: 3.0 - 0.15 * t,
          SearchTimeMax: 6.0 - 0.3 * t,
          StrikeBackRate: 30 + 5 * t,
          HeadShotRate: 5 + 3 * t,
          ShootDuration: 1.8 - 0.1 * t,
          FindPlayerRate: 20 + 5 * t,
          Level: t + 1,
        }
        for t in std.range(0, 9)
      ],
    }),
  ],
}
