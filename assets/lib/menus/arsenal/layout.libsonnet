// What the screens around the weapon stand agree on.
local ui = import 'ui.libsonnet';

{
  // The column at the right: stats above, and what can be done below.
  columnWidth: 360,
  statsHeight: 372,
  actions(children):: ui.box('Actions', [$.columnWidth, 232], children).bottomRight(ui.margin, ui.margin).with(ui.slideIn(400, 0)),
  // The strip along the bottom, up to that column.
  strip(element):: element.wide(ui.margin, $.columnWidth + ui.margin + 16).bottom(ui.margin),

  categories: [
    { id: 'SniperRifle', icon: 'IconSniper', picture: 'Sirocco' },
    { id: 'AssaultRifle', icon: 'IconAssault', picture: 'Dhole' },
    { id: 'Shotgun', icon: 'IconShotgun', picture: 'Bulwark' },
    { id: 'Pistol', icon: 'IconPistol', picture: 'Magnate' },
  ],
  // A weapon that the special list always offers: the others come and go with their limited offers.
  special: { id: 'None', icon: 'IconStar', picture: 'Hush' },
  caption(category):: 'ArsenalCategory' + (if category.id == 'None' then 'Special' else category.id),

  targetColors: {
    _okColor: ui.color.text,
    _okUpgradeColor: ui.color.good,
    _recommendedColor: ui.color.accent,
    _requiredColor: ui.color.bad,
  },
  // `most` fills a bar.
  stats: [
    { id: 'Damage', icon: 'IconDamage', most: 900, curve: [[0, 0], [0.15, 0.3], [0.6, 0.85], [1, 1]] },
    { id: 'Range', icon: 'IconRange', most: 1550 },
    { id: 'Stability', icon: 'IconStability', most: 10 },
    { id: 'MaxZoom', icon: 'IconZoom', most: 21 },
    { id: 'ClipSize', icon: 'IconClip', most: 50, curve: [[0, 0], [0.2, 0.45], [1, 1]] },
    { id: 'ReloadTime', icon: 'IconReload', most: 4 },
  ],
}
