// The canvas menus.
local text(english, chinese) = { English: english, Chinese: chinese };

{
  CanvasStatDamage: text('Damage', '伤害'),
  CanvasStatDamageValue: text('{0:0}', '{0:0}'),
  CanvasStatRange: text('Range', '射程'),
  CanvasStatRangeValue: text('{0:0} ft', '{0:0} 英尺'),
  CanvasStatStability: text('Stability', '稳定性'),
  CanvasStatStabilityValue: text('{0:0.0}', '{0:0.0}'),
  CanvasStatMaxZoom: text('Zoom', '倍率'),
  CanvasStatMaxZoomValue: text('{0:0.0}x', '{0:0.0} 倍'),
  CanvasStatClipSize: text('Clip', '弹匣'),
  CanvasStatClipSizeValue: text('{0:0}', '{0:0}'),
  CanvasStatReloadTime: text('Reload', '装填'),
  CanvasStatReloadTimeValue: text('{0:0.0} s', '{0:0.0} 秒'),

  CanvasMissionMain: text('Story', '主线'),
  CanvasMissionSpecial: text('Top secret', '绝密任务'),
  CanvasMissionDaily: text('Daily mission', '每日任务'),
  CanvasMissionStronghold: text('Stronghold', '据点'),
  CanvasMissionWanted: text('Wanted', '通缉'),
  CanvasMissionHeadshot: text('Head shot', '爆头'),
  CanvasMissionFugitive: text('Fugitive', '逃犯'),
  CanvasMissionFirefight: text('Firefight', '交火'),
  CanvasMissionRange: text('Shooting range', '靶场'),

  CanvasStartMission: text('Start mission', '开始任务'),
  CanvasQuitText: text('Close the window to leave the game.', '关闭窗口即可退出游戏。'),
}
