// The dialogs around a mission, as "title|body" or "title|confirm|cancel|body".
local text(english, chinese) = { English: english, Chinese: chinese };

{
  PowerupsIntro: text(
    'Powerups|Each powerup can be used once in a mission, and lasts until it ends. Click its button or press its number.',
    '道具|每种道具在一次任务中可使用一次，效果持续到任务结束。点击按钮或按数字键即可使用。'
  ),
  HeadshotPrizeTutorialPopup: text(
    'Daily headshots|Headshots in new missions fill this bar. A full bar boosts the coins that you earn for a while.',
    '每日爆头|在新任务中爆头可填充进度条。填满后，一段时间内获得的金币会增加。'
  ),
  DailyMissionEndTitle: text('Daily mission {0} complete', '已完成第 {0} 次每日任务'),
  RepetitionMissionTutorialPopTitle: text('On loan', '借用武器'),
  RepetitionMissionTutorialContent: text('This job calls for a faster gun. Take this one, just for today.', '这次任务需要射速更快的枪。这把先借给你用。'),
  DialogFailUpgrade: text(
    'Need an edge?|Upgrade|Not now|Better parts steady your aim and hit harder. Upgrade your weapon before you try again.',
    '需要点帮助？|去升级|以后再说|更好的配件让瞄准更稳、威力更大。升级武器后再试一次吧。'
  ),
  DialogFailUpgrade1: text(
    'Tougher targets|Upgrade|Not now|The contracts are getting harder. Keep your weapon a step ahead of them.',
    '目标更难缠了|去升级|以后再说|合约越来越难，让你的武器始终领先一步。'
  ),
  DialogShotgunWeaponUpgrade: text(
    'Tune your shotgun|Upgrade|Not now|Close work needs stopping power, and your shotgun has more to give.',
    '改装霰弹枪|去升级|以后再说|近距离作战需要火力，你的霰弹枪还能更强。'
  ),
  DialogWeapon: text(
    'Outgunned?|Arsenal|Not now|A better weapon makes short work of a contract like this one.',
    '火力不够？|去军械库|以后再说|换一把更好的武器，这样的合约便不在话下。'
  ),
  // Confirm keeps the offer open; the other answer lets the discount go.
  DialogWeaponOfferQuit: text(
    'Walk away?|Keep the offer|Let it go|This price is only for now. Close the offer and the discount is gone.',
    '真的要走？|保留优惠|放弃|这个价格仅限此刻。关闭后折扣将不再保留。'
  ),
}
