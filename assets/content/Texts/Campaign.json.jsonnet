// The names of items, weapons, packs and regions.
local packs = import 'campaign/packs.libsonnet';
local regions = import 'campaign/regions.libsonnet';
local weapons = import 'campaign/weapons.libsonnet';

local text(english, chinese) = { English: english, Chinese: chinese };
local parts = { Body: '枪身', Muzzle: '枪口', Grip: '握把', Scope: '瞄准镜', Clip: '弹匣', Ammo: '弹药' };

{ ['Weapon' + weapon.id]: text(weapon.id, weapon.chinese) for weapon in weapons }
+ { ['Part%sTitle' % name]: text('{0} %s {1}' % name, '{0} %s {1}级' % parts[name]) for name in std.objectFields(parts) }
+ { ['Pack' + name]: packs[name].title for name in std.objectFields(packs) }
+ { ['Region' + region.name]: region.title for region in regions }
+ {
  PartSilencerTitle: text('{0} Silencer', '{0} 消音器'),
  WeaponCategorySniper: text('Sniper Rifle', '狙击枪'),
  WeaponCategoryAssault: text('Assault Rifle', '突击步枪'),
  WeaponCategoryShotgun: text('Shotgun', '霰弹枪'),
  WeaponCategoryPistol: text('Pistol', '手枪'),

  SoftCurrency: text('{0:N0}', '{0:N0}'),
  HardCurrency: text('{0:N0}', '{0:N0}'),
  // These follow a number without a gap of their own.
  SoftCurrencyName: text(' Coins', '金币'),
  HardCurrencyName: text(' Diamonds', '钻石'),
  EnergyName: text('Energy', '能量'),
  ArenaEnergyName: text('Arena Energy', '竞技场能量'),
  TournamentEnergyName: text('Tournament Energy', '锦标赛能量'),
  MonthlyCardName: text('Monthly Card', '月卡'),
  MonthlyCardPrizeReady: text("Today's monthly card reward is ready.", '今天的月卡奖励可以领取了。'),
  MonthlyCardAlmostGone: text('Your monthly card reward is still waiting.', '你的月卡奖励还没有领取。'),

  RepeatableMapTitle0: text('Contracts', '悬赏合约'),
  RepeatableMapTitle1: text('Side jobs', '额外委托'),
  EventMapTitle: text('Event', '限时活动'),
  TournamentMapTitle: text('Tournament', '锦标赛'),
  DailyMapTitle: text('Daily', '每日任务'),
}
