// The items that the SDK layer names. `name` and `describe` are text keys; no text may hold "&".
local item(id, name, icon) = { id: id, name: 'Item' + name, describe: 'Item%sNote' % name, icon: icon };

[
  item(1, 'Diamonds', 'Diamond'),
  item(2, 'Coins', 'Coin'),
  item(10, 'Energy', 'Energy'),
  item(11, 'ArenaEnergy', 'ArenaEnergy'),
]
