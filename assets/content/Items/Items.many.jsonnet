local s = import 'scene.libsonnet';

local item(type, name, itemId, fields={}) =
  { [name + '.asset']: s.asset(type, { _title: name + 'Name', _uniqueId: name, _itemID: itemId } + fields) };
local lines(diamonds, coins) = [{ itemId: 'Diamond', count: diamonds }, { itemId: 'Coin', count: coins }];

item('CurrencyItemData', 'Coin', 'Coin', { _title: 'SoftCurrencyName' })
+ item('CurrencyItemData', 'Diamond', 'Diamond', { '$name': 'HardCurrency', _title: 'HardCurrencyName' })
+ item('GenericItemData', 'Energy', 'Energy', { _maxQuantity: 10 })
+ item('GenericItemData', 'ArenaEnergy', 'PVPEnergy', { _maxQuantity: 5 })
// One unit every twenty minutes, also while the game is closed.
+ item('TournamentItemData', 'TournamentEnergy', 'Null', { _maxQuantity: 5, _timePerItem: { _minutes: 20 } })
+ item('GenericItemData', 'Skip', 'Null')
+ item('MonthlyItemData', 'MonthlyCard', '月卡', {
  _firstRewards: lines(300, 5000),
  _dailyRewards: lines(20, 500),
  _notificationMessagePrizeReady: 'MonthlyCardPrizeReady',
  _notificationMessageAlmostGone: 'MonthlyCardAlmostGone',
})
+ {
  'HeadshotReward.asset': s.asset('RewardsData', { _reward: { _softCurrency: 25 } }),
  'HeartshotReward.asset': s.asset('RewardsData', { _reward: { _softCurrency: 15 } }),
}
