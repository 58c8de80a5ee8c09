// What people wear and carry: a template "People/Gear/Name" for each item.
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';
local sc = import 'sculpt.libsonnet';

local worn(slot) = { slot: slot };
// `size` and `center` give the box that it lands on when it is dropped: the bounds of its model, handle and all, so that
// it lies on the ground neither sunk into it nor raised above it.
local held(size, center, controller=null) =
  { slot: 'AttachToRightHand', size: size, center: center, [if controller != null then 'controller']: controller };
// A round thing lands as the hull of its model: an open umbrella on the rim of its canopy and its handle, a cup on its
// side or, rarely, on its narrow foot. `bounds` are those of the model, for its shadow. A thing whose model could
// balance where the real thing would not lands as the hull of a drop shape of its own, baked beside its model.
local heldAsHull(bounds, controller=null, shape=null) = {
  slot: 'AttachToRightHand',
  hull: if shape == null then true else shape,
  bounds: bounds,
  [if controller != null then 'controller']: controller,
};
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
    Briefcase: held([0.095, 0.44, 0.362], [0, 0, 0.179], 'briefcase'),
    Handbag: held([0.1, 0.3, 0.311], [0, 0, 0.154], 'briefcase'),
    Duffel: held([0.219, 0.56, 0.316], [0, 0, 0.157], 'briefcase'),
    Umbrella: heldAsHull([1.06, 1.076, 1.06], 'umbrella'),
    Phone: heldAsHull([0.011, 0.07, 0.145], 'caller', 'PhoneDrop'),
    Cup: heldAsHull([0.08, 0.132, 0.08], 'umbrella'),
    Pistol: heldAsHull([0.028, 0.138, 0.215], shape='PistolDrop') + gun([0, 0.06, 0.175], 2.5, 2),
    Rifle: held([0.044, 0.26, 0.87], [0, -0.01, 0.165], 'rifleman') + gun([0, 0.07, 0.6], 8, 3),
    // The arena's rifle: fired by its rival, with a sound and a flash for each shot.
    ArenaRifle: self.Rifle { model: 'Rifle', arena: true },
  },

  path(name):: 'People/Gear/' + name,

  // Drop shapes, baked as People/Belongings/Name: their hull is what the thing lands as. The models of a pistol and a
  // phone have flat ends and edges, where they could stand as no real pistol or phone, rounded there, does: each shape
  // is its model's outline, drawn out all round into a ridge along the middle, so that the thing topples off any end or
  // edge onto a side, where it lies as its model does.
  dropShapes: {
    PhoneDrop: {
      shapes: [
        sc.block('#808080', [-0.04, 0.105], [-0.035, 0.035], 0.011),
        sc.block('#808080', [-0.043, 0.108], [-0.038, 0.038], 0.002),
      ],
    },
    PistolDrop: {
      shapes: [
        sc.slab('#808080', [[-0.035, 0.078], [0.175, 0.078], [0.175, 0.042], [0.012, -0.06], [-0.04, -0.06]], 0.028),
        sc.slab('#808080', [[-0.0408, 0.084], [0.181, 0.084], [0.181, 0.0387], [0.0137, -0.066], [-0.0462, -0.066]], 0.002),
      ],
    },
  },


  // The box is on a layer that shots pass through.
  template(name)::
    local item = self.items[name];
    s.object(name, { layer: layers.sensors }, [
      if 'size' in item then s.c('BoxCollider', { size: item.size, center: item.center, touches: layers.mask([layers.scenery, layers.limbs]) }),
      if 'hull' in item then
        local shape = if std.isString(item.hull) then item.hull else name;
        s.c('MeshCollider', { mesh: 'People/Belongings/%s#%s' % [shape, shape], touches: layers.mask([layers.scenery, layers.limbs]) }),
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
      // A soft shadow on the ground under it, held or dropped, a little wider than what it lands as.
      if 'size' in item || 'bounds' in item then
        local sides = std.sort(std.get(item, 'size', std.get(item, 'bounds')));
        s.instance('Effect/BlobShadow', {
          name: 'Shadow',
          layer: layers.people,
          overrides: { '.': { Decal: { size: (sides[1] + sides[2]) / 2 * 1.4 } } },
        }, [s.c('BlobShadow', { _maxDistance: 2, _layerMask: layers.mask([layers.scenery]) })]),
    ]),
}
