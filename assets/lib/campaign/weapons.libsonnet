// Every weapon on sale, in the order of the arsenal. `power` is its range from bought to fully upgraded
// (power.libsonnet). The coin rifle of each tier carries a player who never pays through that tier's city.
local weapon(id, uniqueId, chinese, tier, power, price, more={}) =
  { id: id, uniqueId: uniqueId, chinese: chinese, tier: tier, power: power } + price + more;
local coins(amount) = { coins: amount };
local diamonds(amount) = { diamonds: amount };
local either(coinAmount, diamondAmount) = coins(coinAmount) + diamonds(diamondAmount);
local limited(key) = { record: { _limitedAvailabilityKey: key, _showLimitedLabel: true } };

// Offers in the remote configuration's defaults name some of these unique ids.
[
  weapon('Thrush', '5b1e07c4', '画眉', '1', [0, 4], coins(600)),
  weapon('Heron', '412ab9ec', '苍鹭', '1', [2, 6.5], diamonds(120)),
  weapon('Marten', 'afd59563', '松貂', '1', [3.5, 8], either(2400, 180)),
  weapon('Plover', 'd1f1caf7', '金鸻', '1', [5, 9.5], diamonds(260)),
  weapon('Siskin', '7c30e9a1', '黄雀', '2', [7, 12.2], either(6500, 340)),
  weapon('Sirocco', 'f2edccf8', '热风', '2', [8.5, 13], diamonds(420)),
  weapon('Dunlin', '9e030dd4', '滨鹬', '2', [9.5, 14], diamonds(520)),
  weapon('Krait', '36d84b5f', '环蛇', '3', [11.5, 16.2], either(10000, 600)),
  weapon('Nightjar', 'cc6578cf', '夜鹰', '3', [12.5, 17], diamonds(720)),
  weapon('Glacier', 'bfdc0020', '冰川', '3', [13.5, 18], diamonds(860)),
  weapon('Mastodon', 'e80a6f12', '乳齿象', '4', [15.5, 20.2], either(15000, 980)),
  weapon('Halcyon', '47a258af', '翠鸟', '4', [16.5, 20.6], diamonds(1200)),
  weapon('Basilisk', '2d72e420', '蛇王', '4', [17.5, 21], diamonds(1500)),
  weapon('Sovereign', 'a4c91d38', '君主', '1-4', [6, 18], diamonds(950), { record: { _isWeaponVIP: true } }),
  weapon('Ember', '1f6b82d9', '余烬', '1-2', [5.5, 12.5], diamonds(380), limited('Ember')),
  weapon('Jade', '93e5a07b', '翡翠', '2-3', [10, 16.5], diamonds(780), limited('Jade')),

  weapon('Dhole', '08f7c3e6', '豺', '1', [0.5, 6], either(1800, 70)),
  weapon('Stoat', '6ad2941c', '白鼬', '1', [3, 8.5], diamonds(150)),
  weapon('Gecko', 'c15e38b0', '壁虎', '2', [7, 13], either(7000, 280)),
  weapon('Fennec', '74b9fd25', '耳廓狐', '3-4', [12, 20.2], either(15000, 620)),
  weapon('Ocelot', 'db40162e', '虎猫', '1-3', [6, 16.5], diamonds(560), limited('Ocelot')),

  weapon('Tusker', '2e8c5a97', '獠牙', '1', [1, 8], either(700, 40)),
  weapon('Drover', 'b7031fc8', '牧人', '1-2', [4, 12.2], either(5000, 170)),
  weapon('Bulwark', '59fa6e43', '壁垒', '3-4', [11.5, 20.2], either(12000, 520)),
  weapon('Maelstrom', 'f3249bd0', '漩涡', '1-3', [6, 16.5], diamonds(540), limited('Maelstrom')),

  weapon('Midge', '8d6e20fa', '蠓', '1', [0.5, 8], either(600, 35)),
  weapon('Sexton', '40c7b9e5', '司钟', '1', [3, 9], diamonds(110)),
  weapon('Magnate', 'ae1953d6', '巨头', '2', [7, 13], either(5500, 220)),
  weapon('Cicada', '17d8ec60', '蝉', '3-4', [11.5, 20.2], either(10000, 440)),

  weapon('Wyvern', '62a3f48d', '飞龙', '1-3', [5, 16.5], diamonds(900), limited('Wyvern')),
  weapon('Hush', 'cb9507a2', '无声', '1-2', [4, 12.5], diamonds(480)),
]
