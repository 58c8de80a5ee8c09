// Where a phone's store would show the game's page, for the player's rating and review.
local page = (import 'publisher-sheet.libsonnet').page;
local ui = import 'ui.libsonnet';

page('StorePage', 'PublisherStorePageTitle', {
  name: 'Game',
  children: [
    ui.picture('Logo', 'Interface/Logo', [252, 70]).left(20),
    ui.box('Stars', [230, 44], ui.row('Row', 44, [ui.icon('Star%d' % i, 'IconStar', 38, ui.color.accent) for i in std.range(1, 5)])).right(20),
  ],
}, 'PublisherStorePageNote')
