// The names of the weapons' assets, for the weapon records; see docs/content/weapons.md.
local catalogue = import 'catalogue.libsonnet';

local families = {
  sniper: { Scope: 'Scope', Muzzle: 'Muzzle', Silencer: 'Silencer', Clip: 'BoxClip', Ammo: 'RifleAmmo' },
  assault: self.sniper { Scope: 'Sight', Clip: 'CurvedClip' },
  shotgun: self.assault { Clip: 'ShellClip', Ammo: 'ShellAmmo' },
  pistol: self.sniper { Scope: 'MicroSight', Clip: 'PistolClip', Ammo: 'PistolAmmo' },
  launcher: { Scope: 'Sight' },
  crossbow: { Scope: 'Scope' },
};

{
  ids: std.objectFields(catalogue),
  kind(id):: catalogue[id].kind,

  assets(id):: local stem = 'Weapons/%s/%s' % [id, id]; {
    model: stem + 'Model',
    prefab: stem,
    store: stem + 'Store',
    thumbnail: stem + 'Thumbnail',
  },

  // `grade` runs from 0, as bought, to 3. Null where the weapon shows no such part.
  part(id, name, grade)::
    local weapon = catalogue[id], family = std.get(families[weapon.kind], name);
    if family == null then null else 'Weapons/Parts/' + family + (grade + 1 + (if family == 'Scope' then weapon.scopes else 0)),
  partModel(id, name, grade):: local part = self.part(id, name, grade); if part == null then null else part + 'Model',
}
