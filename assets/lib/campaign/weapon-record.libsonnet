// Turns a row of weapons.libsonnet into a WeaponData.
local power = import 'power.libsonnet';
local s = import 'scene.libsonnet';
local models = import 'weapons/models.libsonnet';

local Steps = 5;
// The later steps take time; each tier waits this much longer again.
local deliveryMinutes = [0, 0, 0, 2, 10];
local modelGrades = [1, 1, 2, 2, 3];

local sniper = {
  stats: { _fireRate: 0.9, _shotCount: 1, _spread: 0.0005, _clipSize: 4, _reloadTime: 2.6, _zoomLevels: 1 },
  roundsPerStep: 1,
  silenceable: true,
  record: {
    _focusable: true,
    _spreadCurve: [[0, 1], [1, 2]],
    _spreadDamageFalloff: [[0, 1], [1, 1]],
    _damageOverDistance: [[0, 1], [1, 1]],
    _spreadRecoverSpeed: 2,
  },
};
local closeWork = sniper { record+: { _focusable: false, _allowHipShot: true } };
local kinds = {
  sniper: sniper,
  assault: closeWork {
    stats+: { _fireRate: 7, _spread: 0.001, _clipSize: 20, _reloadTime: 2.4 },
    roundsPerStep: 3,
    record+: { _automaticFire: true, _spreadCurve: [[0, 1], [1, 5]], _spreadSensivity: 0.25, _spreadRecoverSpeed: 1.2 },
  },
  shotgun: closeWork {
    stats+: { _fireRate: 1.1, _shotCount: 8, _spread: 7, _clipSize: 5, _reloadTime: 2.8 },
    record+: {
      _spreadCurve: [[0, 1], [1, 1]],
      _spreadDamageFalloff: [[0, 0.6], [0.3, 1], [1, 1]],
      _damageOverDistance: [[0, 1], [30, 1], [60, 0.6], [120, 0.2]],
      _spreadMaxHits: { Min: 2, Max: 4 },
    },
  },
  pistol: closeWork { stats+: { _fireRate: 2.5, _spread: 0.001, _clipSize: 8, _reloadTime: 1.7 } },
  launcher: sniper {
    stats+: { _fireRate: 0.5, _clipSize: 1, _reloadTime: 3.2 },
    roundsPerStep: 0,
    silenceable: false,
    record+: { _isSpecial: true },
  },
  crossbow: self.launcher { stats+: { _fireRate: 0.8, _reloadTime: 2, _silenced: true } },
};

function(weapon, itemId)
  local kindName = models.kind(weapon.id), kind = kinds[kindName], assets = models.assets(weapon.id);
  local powerAt(step) = weapon.power[0] + (weapon.power[1] - weapon.power[0]) * step / Steps;
  local base = power.stats(powerAt(0), kindName);
  local gain(stat, share=1) = { [stat]: { _bias: share * (power.stats(powerAt(1), kindName)[stat] - base[stat]) } };
  local model(part, grade) = models.part(weapon.id, part, grade);

  local price(step) =
    local coins = power.upgradePrice(powerAt(step), powerAt(step + 1));
    local minutes = deliveryMinutes[step] * std.parseInt(weapon.tier[0]);
    { _softCurrencyCost: coins, _hardCurrencyCost: power.diamondsFor(coins) }
    + if minutes == 0 then {} else { _deliveryTime: { _minutes: minutes }, _skipDeliveryCost: std.ceil(minutes / 2) + 1 };
  local part(name, rows) = { _name: name, _uniqueId: '_' + name, _title: 'Part' + name + 'Title', _upgrades: rows };
  local upgradable(name, change) = part(name, [
    local shown = if std.member(['Body', 'Grip'], name) then null else model(name, modelGrades[step]);
    change {
      _level: 1,
      _storeInfo: price(step),
      // A step replaces the flag, so a weapon that is silent by nature repeats it.
      [if std.get(kind.stats, '_silenced', false) then '_silenced']: true,
      [if shown != null then '_prefabName']: shown,
    }
    for step in std.range(0, Steps - 1)
  ]);

  local stats = kind.stats + base + {
    _level: 1,
    _headshotDamageBonus: base._damage,
    _partPrefabs: [
      { _name: name, _prefabName: model(name, 0) }
      for name in ['Scope', 'Muzzle', 'Silencer', 'Clip', 'Ammo']
      if model(name, 0) != null
    ],
  };
  local coins = std.get(weapon, 'coins', -1), diamonds = std.get(weapon, 'diamonds', -1);

  s.asset('WeaponData', kind.record + std.get(weapon, 'record', {}) + {
    _title: 'Weapon' + weapon.id,
    _uniqueId: weapon.uniqueId,
    _itemID: itemId,
    _category: power.categories[kindName],
    _tier: weapon.tier,
    _currencyType: if coins > 0 then (if diamonds > 0 then 'SoftHardWeapon' else 'SoftWeapon') else (if diamonds > 0 then 'HardWeapon' else 'None'),
    _storeInfo: { _softCurrencyCost: coins, _hardCurrencyCost: diamonds },
    bundleName: 'Weapon' + weapon.id,
    _prefabName: assets.prefab,
    _prefabStoreName: assets.store,
    _thumbnailName: assets.thumbnail,
    _weaponBook: assets.thumbnail,
    _baseParams: stats,
    _ABbaseParams: stats,
    _partsUpgrades: s.flat([
      upgradable('Body', gain('_damage', 0.5) { _fireRate: { _scale: 0.04 } }),
      upgradable('Muzzle', gain('_range')),
      upgradable('Grip', gain('_stability')),
      upgradable('Scope', gain('_maxZoom')),
      upgradable('Clip', { _clipSize: { _bias: kind.roundsPerStep }, _reloadTime: { _scale: -0.06 } }),
      upgradable('Ammo', gain('_damage', 0.5) { _headshotDamageBonus: { _scale: 0.1 } }),
      // Last, since the steps of a later part would take the silence away again.
      if kind.silenceable then part('Silencer', [{ _silenced: true, _storeInfo: { _hardCurrencyCost: 15 + 5 * std.floor(weapon.power[0] / 2) } }]),
    ]),
  })
