// The SDK layer and the offline publisher.
local text(english, chinese) = { English: english, Chinese: chinese };

{
  // An item's name follows its amount directly, so the English brings its own space.
  ItemDiamonds: text(' diamonds', '钻石'),
  ItemDiamondsNote: text('Buys the finest weapons, and time.', '用于购买顶级武器，也能节省时间。'),
  ItemCoins: text(' coins', '金币'),
  ItemCoinsNote: text('Pays for weapons and upgrades.', '用于购买和升级武器。'),
  ItemEnergy: text(' energy', '能量'),
  ItemEnergyNote: text('Every mission takes some.', '执行任务需要消耗能量。'),
  ItemArenaEnergy: text(' arena energy', '竞技场能量'),
  ItemArenaEnergyNote: text('Every arena match takes some.', '参加竞技场比赛需要消耗。'),

  SensitiveWordTip: text('That name is not allowed. Please choose another.', '用户名带有敏感词，请重新输入！'),
  Push1Context: text('New contracts have come in. Your rifle is waiting.', '新的任务已送达，你的步枪在等你。'),
  Push2Context: text('Night is falling, and the targets are on the move.', '夜幕降临，目标已经出动。'),
  CurrencyConfirmTitle: text('Confirm purchase', '确认购买'),

  PublisherPaymentTitle: text('Simulated payment', '模拟支付'),
  PublisherPaymentNote: text(
    'This payment is simulated. No money moves, and no account or card is needed.',
    '这是一次模拟支付：不会产生任何费用，也不需要账户或银行卡。'
  ),
  PublisherPaymentUnreachable: text(
    'The payment service cannot be reached, so nothing was charged. Check your connection and try again.',
    '无法连接支付服务，未产生任何费用。\n请检查网络连接后重试。'
  ),
  PublisherGiftCodeTitle: text('Code not redeemed', '兑换失败'),
  PublisherGiftCodeRefused: text(
    'This code is not valid or has already been used. Check it and try again.',
    '该兑换码无效或已被使用。\n请核对后重试。'
  ),
  PublisherGiftCodeNone: text('No code was entered', '未输入兑换码'),
  PublisherGiftCodeEmpty: text(
    'Nothing was typed in the box, so there was no code to check. Type your code and try again.',
    '输入框中没有内容，无法核对兑换码。\n请输入兑换码后重试。'
  ),
  PublisherBuy: text('Buy', '购买'),
  PublisherBack: text('Back', '返回'),
  PublisherStorePageTitle: text("The game's store page", '游戏的商店页面'),
  PublisherStorePageNote: text(
    'On a phone the store opens here, at the page where you rate and review the game. Thank you!',
    '在手机上，这里会打开商店里本游戏的页面，供你评分和评论。谢谢！'
  ),
  PublisherFeedbackTitle: text('Suggestions', '意见反馈'),
  PublisherFeedbackSubject: text('Tell us what to improve', '告诉我们哪里可以做得更好'),
  PublisherFeedbackNote: text(
    "On a phone the publisher's feedback form opens here, where you can send a suggestion or report a problem.",
    '在手机上，这里会打开发行商的意见反馈表，\n你可以提交建议或报告问题。'
  ),
  PublisherPrivacySubject: text('What the game keeps, and where', '游戏保存哪些信息，保存在哪里'),
  PublisherPrivacyWords: text(
    std.join('\n\n', [
      'Kelvora keeps your progress, settings and purchases on this computer, in your own user folder. It sends nothing about you anywhere by itself.',
      'Payments and videos are simulated: no money moves, and no account, card or address is asked for.',
      'Only servers named in your settings are asked: a rank server gets your nickname and arena score, a content server only requests for content.',
      'Delete your user folder to remove everything the game has kept.',
    ]),
    std.join('\n\n', [
      'Kelvora 把你的进度、设置和购买记录保存在本机你自己的用户文件夹中，不会主动向任何地方发送你的信息。',
      '支付和视频均为模拟：不会产生任何费用，也不需要账户、银行卡或地址。',
      '只有在设置中指定的服务器才会被访问：排行服务器会收到你的昵称和竞技场积分，内容服务器只会收到内容请求。',
      '删除你的用户文件夹，即可清除游戏保存的全部信息。',
    ])
  ),
  PublisherTermsSubject: text('Playing Kelvora', '关于游玩 Kelvora'),
  PublisherTermsWords: text(
    std.join('\n\n', [
      'Kelvora is yours to play on this computer. Diamonds, coins, energy and what they buy belong to the game and are worth nothing outside it.',
      'Purchases here are simulated, so nothing is charged and there is nothing to refund. Each gift code pays once.',
      'Choose a nickname that offends no one: the account service refuses some words.',
      'The game comes as it is; a new version may change its missions, rewards and prices.',
    ]),
    std.join('\n\n', [
      'Kelvora 供你在本机游玩。钻石、金币、能量及其购得的一切都属于游戏本身，在游戏之外没有任何价值。',
      '这里的购买均为模拟，不会产生任何费用，也就无需退款。每个兑换码只能使用一次。',
      '请选择不冒犯他人的昵称：账户服务会拒绝部分词语。',
      '游戏按现状提供；新版本可能会调整任务、奖励和价格。',
    ])
  ),
  PublisherDone: text('Done', '完成'),
  PublisherSkip: text('Skip', '跳过'),
  PublisherVideoNote: text('This card stands in for a video. Stay to the end to earn your reward.', '此页面代替视频广告，看完即可获得奖励。'),
  PublisherAdNote: text('This card stands in for an advertisement.', '此页面代替插屏广告。'),
  PublisherFieldNote: text('Field note', '实战笔记'),
  PublisherFieldNotes: text(
    std.join('|', [
      'Wind pushes a bullet further the longer it flies. Read the gauge, then lean into it.',
      'A loud shot sends everyone running. With a silencer you get a second chance.',
      'The scope sways least just after you hold your breath. Do not wait too long.',
      'Take out the guard who can see you before the one who cannot.',
    ]),
    std.join('|', [
      '子弹飞得越久，被风吹得越偏。先看风向，再迎风修正。',
      '枪声会惊动所有人。装上消音器，你还有第二次机会。',
      '刚屏住呼吸时准星最稳，不要等得太久。',
      '先解决能看见你的守卫，再对付看不见你的。',
    ])
  ),
  PublisherHelp: text(
    'Drag to aim, raise the scope with the slider or the wheel, and press the trigger or Space to fire. R reloads, and Escape goes back or pauses. Your progress is saved by itself.',
    '拖动以瞄准，用滑杆或滚轮开镜，按扳机或空格键射击。R 键换弹，Esc 键返回或暂停。游戏进度会自动保存。'
  ),
  PublisherAbout: text(
    'Kelvora runs entirely on this computer. Payments and videos are simulated: no money moves, and nothing about you is sent anywhere.',
    'Kelvora 完全在本机运行。支付和视频均为模拟：不会产生任何费用，也不会发送你的任何信息。'
  ),
}
