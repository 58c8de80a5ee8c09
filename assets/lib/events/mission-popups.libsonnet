// The popups that generated and daily missions open in the mission's interface.
local anim = import 'animation.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local StageSize = [560, 230];
local showing = anim.clip('WeaponShow', [anim.rotation('Slot', [[0, [0, -70, 0]], [3, [0, -110, 0]], [6, [0, -70, 0]]], 'Smooth')], 'Loop');

[
  ui.popup('DailyWeapon', [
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
  ], 'DailyMissionPopupTitleDefault', [640, 520], [
    showcase.stage('LentWeapon', StageSize).top(4),
    ui.label('WeaponName', '', 'title', [580, 44]).tint(ui.color.accent).top(246),
    ui.label('Content', '', 'body', [580, 80]).set({ maxLines: 3 }).top(296),
    ui.buttonRow([ui.button('Ok', 'DialogOk', ui.call('DailyWeapon', 'OnClose')).key('Return')]),
  ], close='OnClose'),
]
