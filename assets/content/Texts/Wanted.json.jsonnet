// The most-wanted board: its card, its targets and what the investigations turn up.
local text(english, chinese) = { English: english, Chinese: chinese };

{
  WantedBoardTitle: text('Most Wanted', '通缉榜'),
  WantedBoardKicker: text('Case file', '案件档案'),
  WantedPrizeCaption: text('Bring in the boss to win', '拿下头目即可获得'),
  WantedPrizeHint: text('Pick a face to read what is known, and investigate to learn more. Wanted people turn up in the city missions; the more you know, the likelier they are to show.', '点选一张照片查看已知情报，展开调查获取更多线索。通缉对象会在城市任务中现身，情报越多，现身的机会越大。'),
  WantedInvestigate: text('Investigate', '展开调查'),
  WantedInvestigating: text('INVESTIGATING {0}', '正在调查：{0}'),
  WantedNextStep: text('Next step takes', '下一步调查需时'),
  WantedBoss: text('Boss', '头目'),
  WantedEliminated: text('Eliminated', '已清除'),
  WantedNew: text('New', '新'),
  WantedHintsTitle: text('What we know', '已知情报'),
  WantedFullyKnown: text('Nothing more to learn', '已查明全部情报'),

  InvestigationTimeFormat: text('Ready in {0}', '{0}后完成'),
  BossLocked: text('Nobody will talk about the boss while the lieutenants are free. Eliminate the other three first.', '手下还逍遥法外，没人敢谈论头目。先清除其余三人。'),
  NoHints: text('Nothing is known yet. Investigate to find a lead.', '暂无情报。展开调查寻找线索。'),
  SelectTarget: text('Select a target', '请选择目标'),
  TutorialInvestigation2: text('Wanted criminals hide in the crowds of the city missions. Each investigation takes a while, even with the game closed, and every lead makes the target likelier to show up.', '通缉犯藏身于城市任务的人群之中。每次调查都需要一段时间，即使关闭游戏也会继续；每条线索都会让目标更容易现身。'),
  TutorialInvestigation3: text('The investigation has begun. Come back when it is done to read the new lead, and watch the crowds for this face.', '调查已经开始。完成后回来查看新线索，并留意人群中的这张面孔。'),
  WantedNotification: text('The investigation into {0} is complete. A new lead is waiting.', '对{0}的调查已完成，新线索等你查看。'),
  WantedTutorialFirstKill: text('One of them is down already. Open another file.', '已经拿下一人，再看看其他人的档案。'),
  WantedTutorialPickPhoto: text('Tap a photo to open the file', '点选照片查看档案'),
  WantedTutorialInvestigate: text('Start an investigation', '开始调查'),

  // The pin tutorials for a player whose rifle falls short.
  PopupPressedStartAnywayWithMoney: text('Upgrade first?|Upgrade|Start anyway|Your rifle is below what this mission asks, and you have the coins to upgrade it now.', '先升级吗？|去升级|直接开始|你的枪低于本任务的推荐配置，而你的金币足够现在就升级。'),
  PopupPressedStartAnywayWithoutMoney: text('Earn coins first?|Firefights|Start anyway|Your rifle is below what this mission asks. The firefight missions pay coins every round.', '先赚金币吗？|交火任务|直接开始|你的枪低于本任务的推荐配置。交火任务每一轮都会奖励金币。'),
  UpgradesRecommendedPopup: text('Leave without upgrading?|Leave|The next mission expects a better rifle, and you have the coins for it.', '不升级就离开吗？|离开|下一个任务需要更好的枪，而你的金币足够升级。'),
  WantedTutorialPopupAfterTryingToBuy: text('Short of coins|To the missions|The firefight missions pay coins every round. Win a few, then come back to upgrade.', '金币不足|前往任务|交火任务每一轮都会奖励金币。赢下几轮，再回来升级吧。'),

  SyndicateTitle: text('The Marrow Syndicate', '马罗集团'),
  SyndicateDescription: text('The arms brokers who kept Port Avelin supplied now run their guns out of the Dunmara bazaar. Three lieutenants stand between you and the Broker.', '曾为艾维林港供货的军火掮客，如今把生意挪到了敦玛拉集市。你与“掮客”之间，还隔着他的三名副手。'),

  WantedVarga: text('Rook Varga', '鲁克·瓦尔加'),
  WantedVarga1: text('Rides for the syndicate between the port and the bazaar. Wears a red bandana.', '在港口与集市之间替集团跑腿，头戴红色头巾。'),
  WantedVarga2: text('Bearded, broad, and never without his riding gloves. A photo from a customs camera.', '满脸胡须，身材魁梧，总戴着骑行手套。海关摄像头拍到了他的照片。'),
  WantedVarga3: text('Takes his tea at the bazaar before every run, in plain sight.', '每次出发前都会在集市里大模大样地喝茶。'),

  WantedKestrel: text('Nadia Kestrel', '娜迪亚·凯斯特'),
  WantedKestrel1: text('Keeps the books. Dresses in black and hides behind sunglasses.', '负责记账，一身黑衣，墨镜从不离脸。'),
  WantedKestrel2: text('A hotel clerk sold us her photo. She counts the takings in the bazaar herself.', '一名酒店前台卖给了我们她的照片。她亲自到集市清点收入。'),
  WantedKestrel3: text('Trusts nobody, so she is never far from the money.', '她谁也不信，所以从不远离钱。'),

  WantedMoss: text('Otto Moss', '奥托·莫斯'),
  WantedMoss1: text('The muscle. Robbed the Avelin post office twice before he was hired.', '集团的打手，被招募前抢过两次艾维林港邮局。'),
  WantedMoss2: text('Works in a striped sweater and a mask. A bank camera caught him with the mask off.', '作案时穿条纹衫、戴面罩。银行摄像头拍到了他摘下面罩的样子。'),
  WantedMoss3: text('Stands guard over the stalls that sell what is not on display.', '在那些暗中售卖违禁品的摊位旁站岗。'),

  WantedMarrow: text('Silas Marrow, the Broker', '“掮客”塞拉斯·马罗'),
  WantedMarrow1: text('Without his lieutenants the Broker has had to come out himself. He favours a white suit. Here he is, at last.', '没了副手，“掮客”只得亲自出面。他偏爱白色西装。我们终于拍到了他。'),
  WantedMarrow2: text('He walks the palm garden every afternoon to make his calls where nobody can listen.', '他每天下午都会到棕榈园散步，在没人偷听的地方打电话。'),
}
