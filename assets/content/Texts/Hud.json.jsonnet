// The in-mission screens and tutorials. A dialog is "title|body" or "title|confirm|cancel|body".
local text(english, chinese) = { English: english, Chinese: chinese };

{
  HudBriefing: text('Mission briefing', '任务简报'),
  HudStart: text('Start', '开始任务'),
  HudPaused: text('Paused', '已暂停'),
  HudResume: text('Resume', '继续'),
  HudRetry: text('Retry', '重试'),
  HudMenu: text('Menu', '主菜单'),
  HudContinue: text('Continue', '继续'),
  HudMissionComplete: text('Mission complete', '任务完成'),
  HudMissionFailed: text('Mission failed', '任务失败'),
  HudTip: text('Tip', '提示'),
  HudDoubleCoins: text('Double coins', '金币翻倍'),
  HudGetVip: text('Get VIP', '开通VIP'),
  HudLevelUp: text('Level up!', '等级提升！'),
  HudNewCity: text('New city unlocked', '新城市已解锁'),
  HudTapToContinue: text('Click to continue', '点击继续'),
  CurrentUpgradeLevel: text('Level {0}', '等级 {0}'),

  RewardMission: text('Mission reward', '任务奖励'),
  RewardHeadshots: text('Headshot bonus', '爆头奖励'),
  RewardHeartshots: text('Heart shot bonus', '穿心奖励'),
  RewardVipBonus: text('VIP bonus', 'VIP加成'),
  RewardNoVipBonus: text('VIP bonus (members only)', 'VIP加成（仅限会员）'),
  RewardTotal: text('Total', '总计'),

  KeySpace: text('Space', '空格'),
  ControlAim: text('Drag to aim', '拖动瞄准'),
  ControlZoom: text('Wheel to zoom', '滚轮缩放'),
  ControlFire: text('Fire', '射击'),
  ControlReload: text('Reload', '换弹'),
  ControlPowerups: text('Powerups', '道具'),
  ControlPause: text('Pause', '暂停'),

  // A value follows this caption with nothing in between.
  TimeLeftHud: text('Time left ', '剩余时间 '),
  HudClip_1: text('{0} / {1}', '{0} / {1}'),
  HudClip_2: text('{0} / {1}', '{0} / {1}'),
  MissionTypeNumber: text('{0} / {1}', '{0} / {1}'),
  HudReloading: text('Reloading', '装弹中'),
  HudHeadshot: text('Headshot', '爆头'),
  HudHeartshot: text('Heart shot', '一枪穿心'),
  HudWantedKilled: text('Wanted target eliminated', '通缉目标已清除'),
  HudPhotoTarget: text('Target', '目标'),
  HudPhotoProtect: text('Protect', '保护'),
  HudEnemyInSight: text('Enemy in sight', '发现敌人'),
  HudCautionRunning: text('Panic in the street', '人群开始慌乱'),
  HudCautionMissed: text('They heard the shot', '枪声被听见了'),
  HudCautionBody: text('A body was found', '尸体被发现了'),
  HudCautionKill: text('The kill was seen', '击杀被目击了'),
  HudCautionDamage: text('Target wounded', '目标受伤了'),
  HudSpotted: text('You are spotted!', '你被发现了！'),
  HudPowerupPrecision: text('Precision on', '精准射击已启动'),
  HudPowerupSpotter: text('Spotter on', '侦察已启动'),
  HudPowerupSlowMo: text('Slow motion on', '慢动作已启动'),

  HintTilt: text('Tilt the device to look around.', '倾斜设备环顾四周。'),
  HintDrag: text('Hold the mouse button and drag to look around.', '按住鼠标拖动，环顾四周。'),
  HintSeeTarget: text('The arrow marks your target. Bring it to the centre.', '箭头所指就是目标，把他移到画面中央。'),
  HintZoomButton: text('Press the zoom button to raise the scope.', '按下缩放按钮，举起瞄准镜。'),
  HintZoomButtonAgain: text('Press it again for a closer look.', '再按一次，看得更近。'),
  HintZoomSlider: text('Roll the wheel or push the slider up to use the scope.', '滚动滚轮或上推滑块，举起瞄准镜。'),
  HintZoomSliderAgain: text('Too far to tell? Zoom in with the wheel or the slider.', '看不清？用滚轮或滑块放大。'),
  HintTarget: text('Put the cross-hair on the target. The head pays a bonus.', '把准星对准目标，爆头有额外奖励。'),
  HintShoot: text('Hold Space or the fire button to steady your aim. Let go to shoot.', '按住空格或射击键屏息，松开即可射击。'),
  HintDistance: text('The scope shows the range. A bullet drops on a long shot.', '瞄准镜会显示距离。距离越远，子弹下坠越多。'),
  HintDistanceOffset: text('Aim high: put the mark for that range on the target. The dot shows where you will hit.', '抬高枪口，用对应距离的刻度瞄准。圆点就是弹着点。'),
  HintWind: text('The scope shows the wind. It pushes the bullet sideways.', '瞄准镜会显示风力，风会把子弹吹偏。'),
  HintWindOffset: text('Aim into the wind, and shoot when the dot turns green.', '迎着风修正瞄准，圆点变绿时射击。'),
  HintWantedPhoto: text('Study the photo: this is who you are after.', '看清照片，这就是你要找的人。'),
  HintWanted: text('Find the person in the photo. Nobody else may be hurt.', '找出照片上的人，不要伤及无辜。'),

  BriefStartTutorialPopup: text(
    'Welcome, marksman|Every contract begins with a briefing. Read it, learn who your target is, and press Start when you are ready.',
    '欢迎，神枪手|每份合约都从简报开始。读完简报，认清目标，准备好后点击“开始任务”。'
  ),
  DialogIntro: text(
    'A clean shot|The city has more work for someone like you. Contracts pay coins, and coins buy better rifles.',
    '干净利落|这座城市还有很多事等着你。完成合约赚取金币，用金币换更好的枪。'
  ),
  DialogBuyWeapon: text(
    'Time for your own rifle|The loan is over. Take your pay to the arsenal and pick a weapon to keep.',
    '该有自己的枪了|借来的枪该还了。带上酬金去军械库，挑一把属于你的武器。'
  ),
  VideoBonusWatched: text('Thank you|Thanks for watching.', '谢谢|感谢观看。'),

  HeadshotBarCounting: text('Daily headshots', '每日爆头'),
  HeadshotBarBoosting: text('Coin boost active', '金币加成生效中'),
  HeadshotBarWaiting: text('Next challenge in', '距离下次挑战'),
  HeadshotBarTip: text('Fill the bar with headshots in new missions to boost your coins.', '在新任务中爆头填满进度条，即可获得金币加成。'),
  HeadshotBonusNotification: text('A new headshot challenge is ready.', '新的爆头挑战已经开启。'),
}
