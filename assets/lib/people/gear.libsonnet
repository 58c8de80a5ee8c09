// What people wear and carry: a template "People/Gear/Name" for each item.
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';

local worn(slot) = { slot: slot };
// `size` and `center` give the box that it lands on when it is dropped.
local held(size, center, controller=null) =
  { slot: 'AttachToRightHand', size: size, center: center, [if controller != null then 'controller']: controller };
local gun(muzzle, rate, burst) = { muzzle: muzzle, rate: rate, burst: burst };

local weapon(item) = s.c('Person.Weapon', {
  _muzzle: 'Muzzle',
  _projectile: 'MuzzleFlashSmall',
  _projectileLifeTime: 0.2,
  _shootRate: { Min: item.rate, Max: item.rate * 1.2 },
  _burstSize: { Min: item.burst, Max: item.burst + 1.9 },
  _burstInterval: { Min: 0.6, Max: 1.1 },
  _shotSound: [{ clipName: 'ShotEnemy' }],
});

{
  items: {
    [hat]: worn('AttachToHead')
    for hat in ['Fedora', 'Cap', 'Beanie', 'HardHat']
  } + {
    Backpack: worn('AttachToBody'),
    WaistBag: worn('AttachToBelly'),
    Briefcase: held([0.12, 0.46, 0.36], [0, 0, 0.22], 'briefcase'),
    Handbag: held([0.12, 0.28, 0.3], [0, 0, 0.22], 'briefcase'),
    Duffel: held([0.28, 0.56, 0.3], [0, 0, 0.28], 'briefcase'),
    Umbrella: held([0.6, 0.8, 0.6], [0, 0.45, 0], 'umbrella'),
    Phone: held([0.04, 0.08, 0.14], [0, 0, 0], 'caller'),
    Cup: held([0.08, 0.12, 0.08], [0, 0, 0], 'umbrella'),
    Pistol: held([0.05, 0.14, 0.2], [0, 0.03, 0.07]) + gun([0, 0.06, 0.175], 2.5, 2),
    Rifle: held([0.06, 0.2, 0.85], [0, 0.04, 0.18], 'rifleman') + gun([0, 0.07, 0.6], 8, 3),
    // The arena's rifle: fired by its rival, with a sound and a flash for each shot.
    ArenaRifle: self.Rifle { model: 'Rifle', arena: true },
  },

  path(name):: 'People/Gear/' + name,

  // The box is on a layer that shots pass through.
  template(name)::
    local item = self.items[name];
    s.object(name, { layer: layers.sensors }, [
      if 'size' in item then s.c('BoxCollider', { size: item.size, center: item.center, touches: layers.mask([layers.scenery]) }),
      if 'arena' in item then [
        s.c('AudioSource', { clip: 'Audio/ShotEnemy', volume: 0.7, spatial: true, maxDistance: 200 }),
        s.c('PVPKillerWeapon', { mAudioSource: '.', mFireFx: './Muzzle' }),
      ] else if 'muzzle' in item then weapon(item),
      if name == 'Umbrella' then s.c('Umbrella'),
    ], [
      s.instance('People/Belongings/' + std.get(item, 'model', name), { layer: layers.people } + if name != 'Umbrella' then {} else {
        overrides: { '.': { MeshRenderer: { material: s.asset('Material', { shader: 'Shaders/Transparent', values: { _Color: '#3a4660' } }) } } },
      }),
      if 'muzzle' in item then
        s.object('Muzzle', { position: item.muzzle, active: false, layer: layers.people }, children=[s.instance('Effect/MuzzleFlashSmall')]),
      // A soft shadow on the ground under it, held or dropped, a little wider than the box it lands on.
      if 'size' in item then
        local sides = std.sort(item.size);
        s.instance('Effect/BlobShadow', {
          name: 'Shadow',
          layer: layers.people,
          overrides: { '.': { Decal: { size: (sides[1] + sides[2]) / 2 * 1.4 } } },
        }, [s.c('BlobShadow', { _maxDistance: 2, _layerMask: layers.mask([layers.scenery]) })]),
    ]),
}
