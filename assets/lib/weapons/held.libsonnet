// A weapon in the player's hands. The template's origin is the eye.
local catalogue = import 'catalogue.libsonnet';
local handling = import 'handling.libsonnet';
local layers = import 'layers.libsonnet';
local models = import 'models.libsonnet';
local s = import 'scene.libsonnet';

// The game mounts a part rolled by 270 degrees and 50 times too large, which its mount undoes.
local mount(name, position, size=1) = s.object(
  name + 'Mount', { position: position, rotation: [0, 0, 90], scale: size / 50 }, children=[s.object(name + 'Slot')]
);
local sounds(shot, silenced, reload, reload2) =
  {
    _shootSound: { clipName: shot },
    _silencedShootSound: { clipName: silenced },
    _reloadSound: { clipName: reload },
    _reloadSound2: { clipName: reload2 },
  };

local kinds(weapon) = {
  local usual = { type: 'Player.Weapon', hold: [0.15, -0.125, 0.48] },
  local reload = if weapon.action == 'bolt' then ['ReloadIn', 'Bolt'] else if weapon.action == 'pump' then ['ReloadShell', 'ReloadPump'] else ['ReloadOut', 'ReloadIn'],
  sniper: usual { fields: sounds(std.get(weapon, 'sound', 'ShotSniper'), 'ShotSilenced', reload[0], reload[1]) },
  assault: usual { hold: [0.14, -0.11, 0.42], fields: sounds('ShotAssault', 'ShotSilenced', reload[0], reload[1]) },
  shotgun: usual {
    type: 'Player.WeaponSpread',
    hold: [0.135, -0.1, 0.38],
    fields: sounds('ShotShotgun', 'ShotSilenced', reload[0], reload[1]) {
      _muzzleFireFxName: 'MuzzleFlashWide',
      _killCamBullet: 'Weapons/Rounds/Pellets',
      _headShotChance: 0.15,
      _visibilityMask: layers.mask([layers.scenery]),
    },
  },
  pistol: usual {
    hold: [0.12, -0.06, 0.45],
    fields: sounds('ShotPistol', 'ShotSilencedPistol', 'ReloadPistolOut', 'ReloadPistolIn') {
      _muzzleFireFxName: 'MuzzleFlashSmall',
      _barrelOffset: 0.12,
      _reloadingPosition: [0, -0.05, 0],
      _reloadingRotation: [22, -8, 14],
    },
  },
  launcher: usual {
    type: 'Player.WeaponAreaDamage',
    hold: [0.17, -0.12, 0.42],
    fields: sounds('ShotRocket', 'ShotRocket', 'ReloadOut', 'ReloadRocket') {
      _killCamBullet: 'Weapons/Rounds/Warhead',
      _projectilePrefab: 'Weapons/Rounds/Rocket',
      _weaponProjectile: 'Round',
      _radius: 6,
      _delayMultiplier: 4,
    },
  },
  crossbow: usual {
    type: 'Player.WeaponCrossbow',
    hold: [0.12, -0.14, 0.44],
    fields: sounds('ShotCrossbow', 'ShotCrossbow', 'ReloadCrossbow', 'ReloadIn') {
      _killCamBullet: 'Weapons/Rounds/Quarrel',
      _muzzleFireFxName: 'NoFlash',
      _bowLoaded: 'BowLoaded',
      _bowUnloaded: 'BowUnloaded',
      _bolt: 'Round',
    },
  },
}[weapon.kind];

local hand(name, model, point, keys={}) =
  s.object(
    name + 'Rest', { position: [0, point[1], point[0]] }, children=[s.object(
      name, children=[s.instance('Weapons/Hands/' + model, keys)]
    )]
  );

function(id)
  local weapon = catalogue[id], kind = kinds(weapon);
  local cupped = { position: [-0.008, -0.012, 0.012], rotation: [-25, 18, -20], scale: 0.95 };
  s.object(id, { layer: layers.weapon }, [
    s.c(kind.type, {
      _muzzleTarget: 'Muzzle',
      _muzzleSlot: 'MuzzleSlot',
      _scopeSlot: 'ScopeSlot',
      muzzlePos: [0, 0, 0],
      scopePos: [0, 0, 0],
      _muzzleFireFxName: 'MuzzleFlash',
      _killCamBullet: 'Weapons/Rounds/BulletModel',
      _reloadingPosition: [0, -0.02, -0.02],
      _reloadingRotation: [5, -5, 6],
    } + kind.fields),
  ], [
    s.object('Hold', { position: kind.hold }, [s.c('Animator', { controller: handling(weapon) }), s.c('WeaponAudio')], [
      s.object('Sway', children=[
        s.instance(models.assets(id).model, { overrides: { [node]: { active: false } for node in weapon.hidden } }),
        hand('RightHand', 'Grip', weapon.grip),
        hand('LeftHand', 'Cradle', weapon.support, if weapon.kind == 'pistol' then cupped else {}),
        mount('Scope', [0, weapon.sight[1], weapon.sight[0]]),
        mount('Muzzle', [0, 0, weapon.muzzle], weapon.bore / 0.011),
        s.object('Muzzle', { position: [0, 0, weapon.muzzle + 0.06] }),
      ]),
    ]),
  ])
