// The time-limited events and the tournaments: their pins, screens, reminders and energy window.
local text(english, chinese) = { English: english, Chinese: chinese };

{
  // The events themselves.
  WinterWatchPin: text('Winter Watch', '冬夜守望'),
  WinterWatchTitle: text('Winter Watch', '冬夜守望'),
  WinterWatchBrief: text(
    "Snow hides the rooftops of Avelin, and the city's worst come out under it. Win the watch's missions before each week ends and the rifle of that week is yours.",
    '大雪覆盖了艾维林港的屋顶，城里最危险的人趁机出动。在每周结束前完成守望任务，即可赢得当周的步枪。'
  ),
  HarbourLightsPin: text('Harbour Lights', '港口灯火'),
  HarbourLightsTitle: text('Harbour Lights', '港口灯火'),
  HarbourLightsBrief: text(
    "The docks are lit for the festival, and every crowd is cover for someone. Win the festival's missions before the lights go out, and take the rifle home.",
    '码头为节日点亮了灯火，每一群人里都可能藏着目标。在灯火熄灭前完成节日任务，把这把步枪带回家。'
  ),

  // The event screen.
  TimeLimitedEventRequirementDescription: text('Needs a tier {0} weapon', '需要 {0} 阶武器'),
  TimeLimitedEventPrize: text('Prize', '奖品'),
  TimeLimitedEventProgress: text('Mission', '任务'),
  TimeLimitedEventTimeLeft: text('Ends in', '剩余时间'),
  TimeLimitedEventWon: text('Prize won', '奖品已获得'),
  TimeLimitedEventMissed: text('Missed', '已错过'),
  TimeLimitedEventPlay: text('Play', '开始'),
  TimeLimitedEventMoreInfo: text('Details', '详情'),
  TimeLimitedEventStages: text("Win each week's missions before it ends", '在每周结束前赢下当周任务'),
  '4thOfJulyAvailability': text('Until {0}', '截止 {0}'),
  // The screen's clock and a stage's countdown.
  TimeLimitedEventExpired: text('This event is expired', '本活动已结束'),
  TimeLimitedEventCellStartsIn: text('STARTS IN: {0}', '距开始：{0}'),
  TimeLimitedEventCellTimeLeft: text('TIME LEFT: {0}', '剩余时间：{0}'),

  // The tournament.
  TournamentWillStartTimeKey: text('Starts in {0}', '{0} 后开始'),
  TournamentMapPin: text('Tournament', '锦标赛'),
  TournamentTitle: text('Tournament', '锦标赛'),
  TournamentEndsIn: text('This round ends in', '本轮剩余时间'),
  TournamentEnergyCaption: text('Tournament energy', '锦标赛能量'),
  TournamentEnergyFull: text('Full', '已满'),
  TournamentNextEnergy: text('+1 in {0}', '{0} 后 +1'),
  TournamentPlayer: text('Entered as', '参赛者'),
  TournamentPlay: text('Play', '参赛'),
  TournamentRefill: text('Refill', '补充'),
  TournamentCost: text('Energy per mission', '每次任务消耗能量'),
  TournamentLevelBrief: text(
    'A new mission every round of two hours. Each start spends tournament energy, which comes back by itself.',
    '每两小时一轮，每轮都有新任务。每次开始会消耗锦标赛能量，能量会自动恢复。'
  ),
  TournamentPosition: text('Position {0}', '第 {0} 名'),
  TournamentReward: text('Tournament reward', '锦标赛奖励'),
  TournamentRewardCollect: text('Collect', '领取'),
  TournamentBuyEnergyTitle: text('Tournament energy', '锦标赛能量'),
  TournamentBuyEnergyText: text('Refill your tournament energy to play on now, or wait for it to come back.', '补满能量即可立即参赛，或等它自动恢复。'),

  // Reminders.
  TournamentEnergyIsFull: text('Your tournament energy is full again.', '你的锦标赛能量已经恢复满了。'),
  TournamentIsEnding: text('The tournament round is about to end.', '本轮锦标赛即将结束。'),
  TournamentHasEnded: text('A new tournament round has begun.', '新一轮锦标赛已经开始。'),
}
