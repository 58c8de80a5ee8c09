local packs = import 'campaign/packs.libsonnet';
local s = import 'scene.libsonnet';

local record(name, pack) = s.asset(pack.type, {
  _title: 'Pack' + name,
  _uniqueId: 'Pack' + name,
  _itemID: pack.itemId,
  _items: pack.lines,
  _packItemImage: 'Interface/Packs/' + pack.picture,
  _storeInfo: { _buyCostItem: { itemId: pack.itemId, count: 1 } },
} + pack.record);

{ ['Packs/%s.asset' % name]: record(name, packs[name]) for name in std.objectFields(packs) }
