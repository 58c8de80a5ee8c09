// The hub, from which every other screen is reached.
local menus = import 'menus/menus.libsonnet';
local ui = import 'ui.libsonnet';

local hub = ui.window('Hub', ui.c('Menu.Hub'), [
  menus.backdrop('Workshop'),
  menus.behind(ui.group('Halo', ui.picture('Beams', 'Interface/Rays', [900, 900]).tint(ui.alpha(ui.color.info, 0.12))
                                .with(ui.c('SimpleRotator', { _axis: [0, 0, 1], _rotationSpeed: -4 }))), 2),
  ui.screenTitle('HubTitle'),
  ui.box('Places', [440, 120], ui.row('Row', 148, [
    ui.tile('Arsenal', 'HubArsenal', 'IconSniper', menus.goTo('ArsenalCategories')),
    ui.tile('Upgrades', 'HubUpgrades', 'IconWrench', menus.goTo('Upgrades')),
    ui.tile('Store', 'HubStore', 'IconCart', ui.call('Hub', 'OnClickToStore')),
  ])).bottomLeft(ui.margin - 6, ui.margin).with(ui.slideIn(0, -160)),
  (import 'menus/offers.libsonnet').specialOffers.at(260, 130),
  ui.button('Missions', 'HubMissions', menus.goTo('Map'), size=[320, 88], icon='IconCrosshair')
  .bottomRight(ui.margin, ui.margin).with(ui.slideIn(360, 0)).key('Return'),
]);

{
  windows: [hub],
  screens: [menus.screen('Hub', ['Hub']) + menus.controlled('_hubScreen') + menus.registered('_hub')],
  components: [ui.c('Menu.TutorialPopups', { _control: '.', _home: 'Windows/Home', _hubScreen: 'Screens/HubScreen' })],
}
