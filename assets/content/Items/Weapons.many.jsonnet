local record = import 'campaign/weapon-record.libsonnet';
local weapons = import 'campaign/weapons.libsonnet';
local models = import 'weapons/models.libsonnet';

// Item ids count up from these, in the order of the list.
local firstIds = { sniper: 501, assault: 601, shotgun: 701, pistol: 801, launcher: 901, crossbow: 901 };
local firstId(weapon) = firstIds[models.kind(weapon.id)];
local itemId(index) = local first = firstId(weapons[index]); first + std.count(std.map(firstId, weapons[:index]), first);

{ ['Weapons/%s.asset' % weapons[index].id]: record(weapons[index], itemId(index)) for index in std.range(0, std.length(weapons) - 1) }
