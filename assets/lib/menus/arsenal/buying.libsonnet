// The arsenal's forms of the store's buy panel.
local buy = import 'menus/store/buy-panel.libsonnet';

{
  // Prices that lead somewhere else when they are pressed.
  prices(name, onClick):: buy.panel(name, ['Soft', 'Hard'], onClick, [344, 52]),
  weapon(name, soft, hard, money):: buy.panel(name, ['Iap', 'Soft', 'Hard'], { Soft: soft, Hard: hard, Iap: money }, [360, 72]),
  part(name):: buy.panel(name, ['Soft', 'Hard', 'Instant', 'Delivery'], size=[328, 64]),
}
