local overlay = import 'overlay.libsonnet';
local ui = import 'ui.libsonnet';

// Where a phone's store would show the game's page, for the player's rating and review.
overlay(ui, 'StorePage', 90, [
  ui.veil(0.85),
  ui.frame('Frame', 'PublisherStorePageTitle', [620, 400], [
    ui.inset('Game', [100, 104], [
      ui.picture('Logo', 'Interface/Logo', [252, 70]).left(20),
      ui.box('Stars', [230, 44], ui.row('Row', 44, [ui.icon('Star%d' % i, 'IconStar', 38, ui.color.accent) for i in std.range(1, 5)])).right(20),
    ]).wide().top(),
    ui.box('Notice', [100, 84], [
      ui.icon('Icon', 'IconInfo', 32, ui.color.info).left(32),
      ui.label('Text', 'PublisherStorePageNote').alignLeft().fill(92, 0, 12, 0),
    ]).wide().top(120),
    ui.buttonRow([ui.button('Done', 'PublisherDone', ui.call('StorePage', 'Accept')).key('Escape')]),
  ]).with(ui.popIn()),
]).with(ui.c('platform.PublisherSheet'))
