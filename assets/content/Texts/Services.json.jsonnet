// Reminders, the rating prompt and friends.
local text(english, chinese) = { English: english, Chinese: chinese };

{
  ComeBackReminder1: text('The city has not grown any safer while you were away.', '你不在的日子里，城市并没有变得更安全。'),
  ComeBackReminder2: text('Contracts are piling up on your desk.', '你的桌上已经堆满了任务。'),
  ComeBackReminder3: text('Your rifle is cleaned, zeroed and waiting.', '步枪已擦拭校准，就等你了。'),
  DailyBonusNotification: text("Today's login bonus is waiting. Drop in before midnight to keep your streak.", '今日登录奖励已就绪。午夜前上线，别断了连续签到。'),
  DailyBonusNotificationWeapon: text('Log in today to collect the {0} at the end of your week.', '今天登录，即可领取本周末奖励：{0}。'),
  DailyBoostNotification: text('Bonus hour: every mission pays extra coins for the next hour.', '奖励时段：接下来一小时内，每个任务都会多给金币。'),
  EnergyReminder1: text('Your energy is full. Time to get back on the roof.', '能量已满，该回到楼顶了。'),
  EnergyReminder2: text('You are rested and ready for the next contract.', '你已休整完毕，可以接下一个任务了。'),
  DeliveryReminder1: text('Your order has arrived: {0}.', '你订购的{0}已送达。'),
  DeliveryReminder2: text('{0} is waiting in the workshop.', '{0}正在工坊等你。'),
  PowerUpNotificationMessage: text('A gift from headquarters: {0}, for your next mission.', '总部送来了礼物：{0}，助你完成下个任务。'),
  MoneyNotificationMessage: text('Headquarters has sent you {0} coins.', '总部给你送来了{0}金币。'),
  CloudSaveReminder: text('Keep your progress safe: sign in to save it online.', '登录即可在线保存进度。'),
  DialogNotificationOffer: text(
    'Stay informed|Settings|Not now|Switch notifications on to hear when your order arrives.',
    '及时获知|设置|以后再说|开启通知，订单送达时会提醒你。'
  ),

  RatingTitle: text('Enjoying Kelvora?', '喜欢这款游戏吗？'),
  RatingSoftMessage: text('Would you take a moment to rate the game?', '愿意花一点时间为游戏评分吗？'),
  RatingHardMessage: text('Five stars help us bring you more cities and weapons. Rate the game now?', '五星好评能帮助我们带来更多城市和武器。现在评分吗？'),
  Yes: text('Yes', '是'),
  No: text('No', '否'),

  FriendsGive: text('Give', '赠送'),
  FriendsRequest: text('Request', '索要'),
  FriendsCollect: text('Collect', '领取'),
  FriendsSentAlert: text('Sent!', '已发送！'),
  FriendsAvailableGiftsCount: text('{0} left today.', '今天还剩{0}次。'),
  FriendsSentGiftLimitReachedAlert: text('No more gifts today.', '今天不能再赠送了。'),
  FriendsSentRequestLimitReachedAlert: text('No more requests today.', '今天不能再索要了。'),
  FriendsJoinedTitle: text('Reinforcements', '援军到来'),
  FacebookAFriendJoined: text('A friend has accepted your invitation.', '一位好友接受了你的邀请。'),
  FacebookFriendsJoined: text('{0} friends have accepted your invitation.', '{0}位好友接受了你的邀请。'),

  CrossPromoTitle: text('More games', '更多游戏'),
  CrossPromoOpen: text('Get it', '去看看'),
}
