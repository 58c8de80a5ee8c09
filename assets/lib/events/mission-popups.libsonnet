// The popups that generated and daily missions open in the mission's interface.
local anim = import 'animation.libsonnet';
local offers = import 'menus/offers.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local StageSize = [560, 230];
// The daily offer's weapon stands lower, to leave room for the time bands.
local StageHeight = 170;

// The bands stand close, to leave the weapon the room it needs.
local TierHeight = 172;
// One discount tier's panel: the time left, then each time band beside its discount, the earned one lit.
local tierPanel(tier) = ui.box('Tier%d' % tier, [560, TierHeight], [
  ui.label('PlayerTime', '', 'title', [560, 44]).tint(ui.color.accent).top(0),
  [
    ui.box('Band%d' % band, [520, 40], [
      ui.label('Time', '', 'body', [340, 40]).alignLeft().left(0),
      ui.label('Discount', '', if band == tier then 'title' else 'body', [160, 40]).tint(if band == tier then ui.color.accent else ui.color.dim).right(0),
    ]).top(52 + 40 * band)
    for band in [0, 1, 2]
  ],
]).top(StageHeight + 46).with(s.c('DailyMissionPopupTimeLayout', {
  _times: ['./Band%d/Time' % band for band in [0, 1, 2]],
  _playerTime: './PlayerTime',
  _discounts: ['./Band%d/Discount' % band for band in [0, 1, 2]],
}));
local showing = anim.clip('WeaponShow', [anim.rotation('Slot', [[0, [0, -70, 0]], [3, [0, -110, 0]], [6, [0, -70, 0]]], 'Smooth')], 'Loop');

[
  ui.popup('DailyWeapon', [
    s.c('AudioSource'),
    s.c('ClipPlayer', { clips: [showing] }),
    s.c('Menu.DailyMissionWeaponPopup', {
      _title: 'Frame/Header/Title',
      _weaponName: 'WeaponName',
      _content: 'Content',
      _minViewTime: 1,
      _openSound: { _clip: 'Audio/Reward' },
      _okSound: { _clip: 'Audio/Click' },
      _weaponSlot: 'LentWeapon/Stage/Slot',
      _weaponCamera: 'LentWeapon/Stage/Lens',
    }),
  ], 'DailyMissionPopupTitleDefault', [640, 560], [
    showcase.stage('LentWeapon', StageSize).top(4),
    ui.label('WeaponName', '', 'title', [580, 44]).tint(ui.color.accent).top(246),
    ui.label('Content', '', 'body', [580, 80]).set({ maxLines: 3 }).top(296),
    ui.buttonRow([ui.button('Ok', 'DialogOk', ui.call('DailyWeapon', 'OnClose')).key('Return')]),
  ], close='OnClose'),

  // The one-time weapon offer, with the bands of time left and the discount that each earns.
  offers.weaponOffer('DailyOffer', 'Menu.DailyMissionWeaponOffer', {
    layouts: ['Tier0', 'Tier1', 'Tier2'],
    _title: 'Frame/Header/Title',
  }, 'DailyMissionEndTitleDefault', 'DailyOfferWeapon', StageHeight, [tierPanel(tier) for tier in [0, 1, 2]], TierHeight + 8),
]
