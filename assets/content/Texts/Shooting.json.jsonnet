// The scope, the powerups and the ways a mission is lost.
local text(english, chinese) = { English: english, Chinese: chinese };

{
  SightAimHint: text('Put the red dot on the target', '将红点对准目标'),
  SightShootHint: text('On target. Fire!', '已锁定，开火！'),

  Killed: text('You were shot', '你被击毙了'),
  InnocentKilled: text('An innocent died', '无辜者身亡'),
  PrimaryObjectiveHUDTitle: text('[FFA41F]OBJECTIVE[-]  {0}', '[FFA41F]目标[-]  {0}'),
  TargetLost: text('The target got away', '目标逃脱了'),
  BombExploded: text('The bomb went off', '炸弹爆炸了'),
  AlarmRaised: text('The alarm was raised', '警报被拉响了'),
  StoresLost: text('They reached the crate', '箱子被他们抢到了'),
  LoadDropped: text('The load was dropped', '集装箱砸了下来'),
  RaidersLeft: text('Raiders ', '袭击者 '),
  DistanceTip: text('Bullets drop. Read the distance, then put the mark with that number on the target.', '子弹会下坠。先读出距离，再用对应的刻度瞄准目标。'),
  WindTip: text('Wind carries the bullet. Read its strength, then put the mark with that number on the target.', '风会吹偏子弹。先读出风力，再用对应的刻度瞄准目标。'),
  DistanceWindTip: text('Allow for both: the shot lands where the marks for distance and wind cross.', '同时考虑距离和风力：子弹会落在两个刻度的交点上。'),

  PrecisionTitle: text('Precision', '精准射击'),
  PrecisionDescription: text('No wind, no bullet drop, and every hit kills.', '无视风力与弹道下坠，命中即可击杀。'),
  PrecisionTutorial: text('Precision|Your bullets fly dead straight, and any hit is a kill.', '精准射击|子弹笔直飞行，命中任何部位都能击杀目标。'),
  SpotterTitle: text('Spotter', '侦察'),
  SpotterDescription: text('Shows your targets through walls.', '隔墙显示所有目标。'),
  SpotterTutorial: text('Spotter|Targets glow wherever they hide, even behind walls.', '侦察|无论目标藏在哪里，即使在墙后也会发光。'),
  SlowMoTitle: text('Slow motion', '慢动作'),
  SlowMoDescription: text('Slows time while you look through the scope.', '开镜时时间变慢。'),
  SlowMoTutorial: text('Slow motion|Time crawls while the scope is up. Your aim does not.', '慢动作|开镜时时间会变慢，而你的瞄准速度不变。'),
}
