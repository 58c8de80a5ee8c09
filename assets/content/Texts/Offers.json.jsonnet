// The videos and the offers that pop up between missions.
local text(english, chinese) = { English: english, Chinese: chinese };

{
  VideoWatchSuccess: text('Thanks for watching! Your reward is in.', '感谢观看！奖励已到账。'),
  VideoWatchSuccess1: text('Reward collected.', '奖励已领取。'),
  VideoWatchTimeEnough: text('No more videos today. Come back tomorrow.', '今天的视频已看完，明天再来吧。'),
  VideoWatchSkip: text('The video was skipped, so there is no reward.', '视频被跳过，没有奖励。'),
  VideoWatchFail: text('No video is available right now. Try again later.', '暂时没有可播放的视频，请稍后再试。'),
  VideoWatched: text('Video watched', '视频已观看'),

  VideoBonusTitle: text('Free supplies', '免费补给'),
  VideoBonusNote: text('Watch a short video and take these with you.', '观看一段短视频，即可带走这些奖励。'),
  VideoBonusWatch: text('Watch', '观看'),

  VideoWeaponTitle: text('Earn a weapon', '免费赢取武器'),
  VideoWeaponProgress: text('{0} more videos and it is yours.', '再看 {0} 段视频即可获得。'),
  // The count comes with two digits at least, as a tally reads.
  VideoWeaponExtra: text('Diamonds with every video: {0}', '每段视频附赠钻石：{0}'),

  VideoOfferTitle: text('Double up?', '奖励翻倍？'),
  VideoOfferNote: text('Watch a video to add this to your reward.', '观看视频，将这笔奖励加入你的收获。'),
  VideoOfferSkip: text('No thanks', '不用了'),

  BannerCurrencyHeadline: text('Diamonds, twice over', '钻石，双倍到手'),
  BannerWeaponHeadline: text('On sale in the arsenal', '军械库特价中'),
  BannerRegionHeadline: text('New contracts are waiting', '新的合约在等你'),
  BannerMonthlyNote: text('Diamonds at once, and more every day for a month.', '立即获得钻石，此后一个月每天都有更多。'),
  BannerUsually: text('Usually', '通常'),
  BannerNow: text('Now', '现在'),
  BannerBuy: text('Buy', '购买'),
  BannerLater: text('Later', '以后再说'),
  BannerSeeArsenal: text('See it', '去看看'),
  BannerGoThere: text('Go there', '前往'),
  BuyThanksDiamondNote: text('{0} diamonds are yours.', '{0} 颗钻石已到账。'),
  StartupBannerRegionNumberFormat: text('City {0}', '第 {0} 座城市'),
  RegionCity1Name: text('Port Avelin', '艾维林港'),
  RegionCity2Name: text('Dunmara', '敦玛拉'),
  RegionCity3Name: text('Norvask', '诺瓦斯克'),
  RegionCity4Name: text('Lumen', '流明城'),
  RegionCity5Name: text('Uncharted', '未知之地'),

  NewsTitle: text('News', '新闻'),
  NewsEmpty: text('No news today. Good hunting.', '今天没有新闻。祝狩猎顺利。'),
  SpecialOfferGetIt: text('Get it', '立即获取'),
}
