// Every pack of the store, by the name of its asset in Items/Packs. One without a price in `record` is sold for real
// money, by the product that has its item id.
local line(item, amount, more={}) = { _item: '@Items/' + item, _amount: amount } + more;
local coins(amount) = line('Coin', amount);
local diamonds(amount) = line('Diamond', amount);
local weapon(id) = line('Weapons/' + id, 1);
local powerup(kind, amount) = line(kind, amount);

local pack(itemId, english, chinese, picture, lines, record={}, type='StoreItemPackData') =
  { itemId: itemId, title: { English: english, Chinese: chinese }, picture: picture, lines: lines, record: record, type: type };
local forDiamonds(amount) = { _storeInfo: { _hardCurrencyCost: amount } };
// Without the second switch, owning the pack's weapon would read as owning the pack.
local once = { _onlyBuyOnce: true, _buyCanelReward: true };
local refill = { _allowPartialApply: true };

local sizes = [
  { coins: 2400, diamonds: 120, english: 'Pocket', chinese: '一把' },
  { coins: 6600, diamonds: 330, english: 'Pouch', chinese: '一袋' },
  { coins: 14400, diamonds: 720, english: 'Stack', chinese: '一堆' },
  { coins: 31000, diamonds: 1550, english: 'Case', chinese: '一盒' },
  { coins: 84000, diamonds: 4200, english: 'Crate', chinese: '一箱' },
  { coins: 180000, diamonds: 9000, english: 'Vault', chinese: '满库' },
];
local bySize(stem, make) = { [stem + number]: make(number, sizes[number - 1]) for number in std.range(1, std.length(sizes)) };

bySize('Coins', function(n, size) pack(100 + n, size.english + ' of Coins', size.chinese + '金币', 'Coins' + n, [coins(size.coins)]))
+ bySize('Diamonds', function(n, size) pack(120 + n, size.english + ' of Diamonds', size.chinese + '钻石', 'Diamonds' + n, [diamonds(size.diamonds)]))
+ bySize('DoubleDiamonds', function(n, size) pack(126 + n, 'Double ' + size.english + ' of Diamonds', '双倍' + size.chinese + '钻石', 'Diamonds' + n, [diamonds(2 * size.diamonds)], once))
+ {
  // The second size as other price groups see it.
  CoinsSix: pack(107, 'Purse of Coins', '一包金币', 'Coins2', [coins(8000)]),
  CoinsEight: pack(100, 'Bag of Coins', '一兜金币', 'Coins2', [coins(11000)]),
  DiamondsSix: pack(133, 'Purse of Diamonds', '一包钻石', 'Diamonds2', [diamonds(400)]),
  DiamondsEight: pack(120, 'Bag of Diamonds', '一兜钻石', 'Diamonds2', [diamonds(550)]),

  Starter: pack(201, 'Starter Pack', '新手礼包', 'Starter', [weapon('Heron'), coins(2000)], once),
  Mid: pack(202, 'Veteran Pack', '进阶礼包', 'Elite', [weapon('Dunlin'), coins(10000)], once),
  Sniper: pack(203, 'Marksman Pack', '狙击手礼包', 'Sniper', [weapon('Glacier'), coins(25000)], once),
  Vip: pack(204, 'VIP Pack', '会员礼包', 'Vip', [weapon('Sovereign')], once),
  DailyDiamonds: pack(220, 'Daily Diamonds', '每日钻石', 'Diamonds2', [diamonds(120)]),
  DailyCoins: pack(221, 'Daily Coins', '每日金币', 'Coins2', [coins(2400)]),
  Monthly: pack(230, 'Monthly Card', '月卡', 'Monthly', [line('MonthlyCard', 1)], type='MonthlyCardPackData'),
  Certificate: pack(231, "Sniper's Certificate", '狙击手证书', 'Certificate', [diamonds(400), coins(8000)]),

  Energy: pack(206, 'Energy Refill', '补满能量', 'Energy', [line('Energy', 12)], refill + forDiamonds(15) { _allowFreeRefills: true }, 'StoreEnergyPackData'),
  // Bought on the arena's scoreboard: the player comes back at once. It holds no item.
  Relive: pack(12, 'Instant Relive', '立即复活', 'Diamonds1', [], forDiamonds(50)),
  ArenaEnergy: pack(214, 'Arena Refill', '补满竞技场能量', 'Energy', [line('ArenaEnergy', 5)], refill + forDiamonds(15)),
  TournamentEnergy: pack(213, 'Tournament Refill', '补满锦标赛能量', 'TournamentEnergy', [line('TournamentEnergy', 5)], refill + forDiamonds(15), 'TournamentEnergyPackData'),
  Skip: pack(205, 'Skip Mission', '跳过任务', 'Daily', [], { _storeInfo: { _softCurrencyCost: 250 } }),
  Rename: pack(250, 'Change of Name', '修改名称', 'Certificate', [], forDiamonds(50)),

  Powerups: pack(207, 'Field Kit', '道具组合', 'Powerups', [powerup(kind, 3) for kind in ['Precision', 'Spotter', 'SlowMo']], forDiamonds(36)),
  SlowMo: pack(208, '5 Slow Motions', '慢动作 ×5', 'SlowMo', [powerup('SlowMo', 5)], forDiamonds(25)),
  Spotter: pack(209, '5 Spotters', '观察员 ×5', 'Spotter', [powerup('Spotter', 5)], forDiamonds(25)),
  Precision: pack(210, '5 Precision Rounds', '精准弹 ×5', 'Precision', [powerup('Precision', 5)], forDiamonds(25)),
}
