// The bar of the daily head-shot challenge.
local ui = import 'ui.libsonnet';

local units = std.range(1, 10);
local unit(name, i, color) = ui.sprite(name, 'Slant', [36, 14], color).at(31 * i - 142, -12);
local caption(name, key) = ui.label(name, key, 'caption', [330, 24]).tint(ui.color.text).at(28, 13);
local timed(name, key, color) = ui.group(name, [caption('Caption', key), ui.label('Time', '', 'strong', [330, 26]).tint(color).at(28, -12)]).hidden();

{
  flash(name):: ui.glow(70, ui.color.coin, name).hidden().with([ui.flash(0.4), ui.c('UITweenerControl')]),

  bar(name):: ui.clickable(ui.box(name, [420, 60], [
    ui.glass('Hole', [420, 60], ui.icon('Goal', 'SkullCoin', 46).left(10).add($.flash('Flash'))),
    ui.group('Counting', [
      caption('Caption', 'HeadshotBarCounting'),
      [unit('Slot', i, ui.color.edge) for i in units],
      [unit('Unit%d' % i, i, ui.color.accent) for i in units],
    ]),
    timed('Boosting', 'HeadshotBarBoosting', ui.color.good),
    timed('Waiting', 'HeadshotBarWaiting', ui.color.soft),
    caption('Offline', 'OfflineTopBar').at(28, 0).hidden(),
    ui.callout('Tip', 'HeadshotBarTip', [420, 76]).at(0, 74).hidden().with(ui.fadeIn()),
  ]), ui.call('.', 'ShowTip')).with(ui.c('HeadshotBar', {
    _progressUnits: ['Unit%d' % i for i in units],
    _headshotEnabledGroup: './Counting',
    _bonusEnabledGroup: './Boosting',
    _bonusTimeLabel: './Boosting/Time',
    _waitingGroup: './Waiting',
    _waitTimeLabel: './Waiting/Time',
    _hole: './Hole',
    _labelOffline: './Offline',
    _coinFlash: 'Flash',
    _tip: './Tip',
  })),
}
