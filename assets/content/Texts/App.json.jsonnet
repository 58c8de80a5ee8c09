local text(english, chinese) = { English: english, Chinese: chinese };

{
  LoadingScene: text('Loading', '加载中'),
  PreparingMission: text('Preparing the mission', '正在准备任务'),
  WaitingForPayment: text('Waiting for the payment', '正在等待支付'),
  RestoringPurchases: text('Restoring purchases', '正在恢复购买'),
  // A time span's units, and what parts one from the next: "1d 1h 1m 1s", "1天1小时1分1秒".
  TimeDays: text('{0}d', '{0}天'),
  TimeHours: text('{0}h', '{0}小时'),
  TimeMinutes: text('{0}m', '{0}分'),
  TimeSeconds: text('{0}s', '{0}秒'),
  TimeGap: text(' ', ''),
}
