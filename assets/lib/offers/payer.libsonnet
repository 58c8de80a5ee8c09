// The payer score: what each offer outcome is worth, and the bands that turn a score into a payer segment.
// A new player starts at 100, in the default segment; declined offers lead down towards the ad segments, payments
// up towards the payer segments, and once a player has paid the score never falls below 300.
local pieces = import 'menus/store/pieces.libsonnet';
local products = import 'products.libsonnet';

local rule(label, type, passive=[0, 0], own=[0, 0], site=0) = {
  _string: label,
  _scoreType: type,
  _scoreSite: site,
  _addScoreByPassive: passive[0],
  _subScoreByPassive: passive[1],
  _addScoreBySelf: own[0],
  _subScoreBySelf: own[1],
};

// A bigger purchase moves the score further.
local paid(product) =
  local price = std.parseJson(product.price);
  rule(product.code, '计费点', passive=[std.ceil(price * 40), 6], own=[std.ceil(price * 40), 2], site=product.charge);

// Shows of the interstitial after a result per day, and the missions that must start between two of them.
local band(segment, min, max, showsPerDay, interval) = {
  _scoreGrade: segment,
  MinScore: min,
  MaxScore: max,
  SettltShowADMaxTime: showsPerDay,
  SettltShowADIntervalLevel: interval,
};

{
  UserBaseScore: 100,
  BillingUserMinScore: 300,
  userScoreConfigs: [
    rule('daily login', '每日登陆', passive=[4, 0]),
    rule('rewarded video', '视频', passive=[3, 8], own=[5, 3]),
    rule('weapon discount declined', '枪械折扣', passive=[0, 10]),
    rule('energy offer declined', '能量购买', passive=[0, 6]),
  ] + std.map(paid, products),
  userScoreGradeConfigs: [
    band('强弹用户', 0, 19, 10, 1),
    band('广告_强弹用户', 20, 39, 8, 2),
    band('纯广告用户', 40, 59, 6, 2),
    band('默认付费用户', 60, 199, 4, 3),
    band('IOS', 200, 299, 3, 4),
    band('小额付费用户', 300, 499, 2, 5),
    band('纯计费用户', 500, 699, 1, 6),
    band('中额付费用户', 700, 1199, 1, 8),
    band('大额付费用户', 1200, -1, 0, 99),
  ],
  _appVersionConfigs: [
    { _appVersion: 'IOS', appId: 'kelvora.desktop', versionCode: '1', versionName: '1.0.0' },
  ],
  // Offered in the hub, cheapest first; ids hold no "_".
  _softStoreItemPackDatas: pieces.packsOf('Coins'),
  _hardStoreItemPackDatas: pieces.packsOf('Diamonds'),
}
