// The fields of `UIConfigManager`.
local stat(param, icon) = { paramType: param, paramIcon: icon, paramName: 'CanvasStat' + param, paramValueName: 'CanvasStat' + param + 'Value' };
local mission(kind, name) = { levelType: kind, levelName: 'CanvasMission' + name, paramIcon: 'Pin' + name };

{
  weaponInfoConfigList: [
    stat('Damage', 'IconDamage'),
    stat('Range', 'IconRange'),
    stat('Stability', 'IconStability'),
    stat('MaxZoom', 'IconZoom'),
    stat('ClipSize', 'IconClip'),
    stat('ReloadTime', 'IconReload'),
  ],
  missionInfoConfigList: [
    mission('主线', 'Main'),
    mission('绝密任务', 'Special'),
    mission('每日任务', 'Daily'),
    mission('据点', 'Stronghold'),
    mission('通缉', 'Wanted'),
    mission('爆头', 'Headshot'),
    mission('逃犯', 'Fugitive'),
    mission('交火', 'Firefight'),
    mission('靶场', 'Range'),
  ],
}
