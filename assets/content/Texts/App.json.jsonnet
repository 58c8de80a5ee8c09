local text(english, chinese) = { English: english, Chinese: chinese };

{
  LoadingScene: text('Loading', '加载中'),
  PreparingMission: text('Preparing the mission', '正在准备任务'),
  WaitingForPayment: text('Waiting for the payment', '正在等待支付'),
  RestoringPurchases: text('Restoring purchases', '正在恢复购买'),
}
