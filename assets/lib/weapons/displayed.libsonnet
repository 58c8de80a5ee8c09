// A weapon as the menus show it: 1.2 long, about its origin. At a yaw of -90 it points right, seen from -z.
local catalogue = import 'catalogue.libsonnet';
local layers = import 'layers.libsonnet';
local models = import 'models.libsonnet';
local s = import 'scene.libsonnet';

// Just below the weapon's lowest point, so that it lies close over the stand.
local TableHeight = -0.19;
// Views look past their subject by this share of their distance. The stand's camera draws only into the room that the
// panels leave, so it need not.
local RoomForStats = 0;

function(id)
  local weapon = catalogue[id], small = weapon.kind == 'pistol';
  local length = weapon.front + 0.05 - weapon.butt;
  local size = (if small then 0.62 else if weapon.kind == 'sniper' then 1.2 else 1.1) / length;
  local centre = [(weapon.front + 0.05 + weapon.butt) / 2, weapon.middle];
  local onModel(point) = [0, point[1] - centre[1], point[0] - centre[0]];
  local onTable(name, side, along, rotation, lift) =
    s.object(name, { position: [side / size, TableHeight / size + lift, along / size], rotation: rotation });

  // Views are in the showcase's space, and look at a point from a distance, a bearing and a height.
  local seen(point) = [(point[0] - centre[0]) * size, (point[1] - centre[1]) * size, 0];
  local view(name, target, distance, yaw, pitch) =
    local y = yaw * 3.14159 / 180, p = pitch * 3.14159 / 180, aside = distance * RoomForStats;
    s.object(name + 'View', {
      position: [
        target[0] - distance * std.sin(y) * std.cos(p) + aside * std.cos(y),
        target[1] + distance * std.sin(p),
        target[2] - distance * std.cos(y) * std.cos(p) - aside * std.sin(y),
      ],
      rotation: [pitch, yaw, 0],
    });
  // The launcher and the crossbow have nothing on the table, so the round that they hold is shown instead.
  local showsSpares = models.part(id, 'Clip', 0) != null, round = seen([weapon.front - 0.2, 0]);
  // A part's view looks halfway between the weapon's middle and the part, and low enough that the stand's rim stays
  // in the picture: the whole weapon and the stand are seen from every view, with the part nearer the middle.
  local halfway(point) = [point[0] / 2, -0.12, 0];
  local spare(point) = [point[0] / 2, point[1] / 2 - 0.045, point[2] / 2];
  local views = {
    // Far enough that the whole weapon stays in the picture however the stand is turned.
    base: view('Base', [0, -0.09, 0], 1.6, 0, 9),
    scope: view('Scope', halfway(seen([weapon.sight[0] + 0.02, 0])), 1.7, -24, 10),
    body: view('Body', halfway(seen([weapon.sight[0], 0])), 1.4, 16, 8),
    muzzle: view('Muzzle', halfway(seen([weapon.muzzle + 0.03, 0])), 1.45, -32, 10),
    clip: if showsSpares then view('Clip', spare([0.17, TableHeight + 0.03, -0.17]), 1.35, -14, 20) else view('Clip', halfway(round), 1.45, -20, 12),
    grip: view('Grip', halfway(seen(weapon.grip)), 1.35, 26, 6),
    ammo: if showsSpares then view('Ammo', spare([-0.13, TableHeight + 0.02, -0.2]), 1.4, 12, 20) else view('Ammo', halfway(round), 1.45, -36, 10),
  };

  s.object(id + 'Store', { layer: layers.weapon }, [
    s.c('WeaponStore', {
      _body: 'Body',
      _scopeSlot: 'ScopeSlot',
      _muzzleSlot: 'MuzzleSlot',
      _clipSlots: ['ClipSlot'],
      _bulletSlots: ['Round1', 'Round2', 'Round3'],
      _viewPreset: 'Views',
    }),
  ], [
    s.object('Display', { rotation: [0, 180, 0], scale: size }, children=[
      s.instance(models.assets(id).model, {
        name: 'Body',
        position: onModel([0, 0]),
        overrides: { [node]: { active: false } for node in weapon.hidden },
      }),
      s.object('ScopeSlot', { position: onModel(weapon.sight) }),
      s.object('MuzzleSlot', { position: onModel([weapon.muzzle, 0]), scale: weapon.bore / 0.011 }),
      onTable('ClipSlot', 0.17, 0.17, [0, 62, 90], 0.015),
      onTable('Round1', 0.17, -0.15, [0, 14, 0], 0),
      onTable('Round2', 0.215, -0.13, [0, 20, 0], 0),
      onTable('Round3', 0.26, -0.08, [0, -28, 0], 0),
    ]),
    s.object(
      'Views', {}, [s.c('RifleViewPreset', {
        ['_%sView' % name]: views[name].name
        for name in std.objectFields(views)
      })], std.objectValues(views)
    ),
  ])
