// The page ids that purchases report to the publisher. Every screen that sells carries its own while it is open, so
// that each spending and charge record says where the money was spent: the screen opened last wins. An id is positive
// and below 100 (the publisher's test builds warn of a purchase made under no page, or under an id of 100 or more).
// A confirmation has no page of its own: what it confirms was started on the screen below it.
// The publisher's reports are kept by these numbers: add new ones at the end and never reuse one.
local s = import 'scene.libsonnet';

local pages = {
  Store: [1, '商店'],
  BuyMoney: [2, '货币不足礼包'],
  BuyMoneyByMonthly: [3, '货币不足月卡'],
  CoinOffer: [4, '金币折扣礼包'],
  DiamondOffer: [5, '钻石折扣礼包'],
  NotEnoughCoins: [6, '金币不足'],
  NotEnoughDiamonds: [7, '钻石不足'],
  NotEnoughEnergy: [8, '体力不足'],
  BuyEnergy: [9, '购买体力'],
  StarterPack: [10, '新手礼包'],
  MidPack: [11, '中期礼包'],
  SniperPack: [12, '狙击礼包'],
  Vip: [13, 'VIP礼包'],
  DailyCoins: [14, '每日金币礼包'],
  DailyDiamonds: [15, '每日钻石礼包'],
  MonthlyCard: [16, '月卡'],
  Certificate: [17, '狙击证书'],
  LockedTier: [18, '解锁武器等级'],
  OneTimeOffer: [19, '武器特惠'],
  StartupBanners: [20, '开场横幅'],
  Banner: [21, '活动横幅'],
  BuyPowerup: [22, '购买道具'],
  PowerupOffer: [23, '道具特惠'],
  Arsenal: [24, '武器库'],
  Upgrades: [25, '武器升级'],
  PlayerName: [26, '修改昵称'],
  TournamentBuyEnergy: [27, '锦标赛体力'],
};

{
  // Marks a screen or popup, found by its object's name, as the page that its purchases come from.
  tracked(element):: element.with(s.c('ULogPage', { pageId: pages[element.name][0], CN_Name: pages[element.name][1] })),
}
