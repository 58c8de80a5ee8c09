// The weapon offers: the discounted weapon at the end of a mission (also in the missions' interface).
local menus = import 'menus/menus.libsonnet';
local buy = import 'menus/store/buy-panel.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local ui = import 'ui.libsonnet';

local StageSize = [620, 250];

// Paying never counts as turning the offer down.
local confirmThen(method) = [ui.call('OneTimeOffer', 'OnClickToConfirm'), ui.call('../..', method)];

local oneTimeOffer = ui.popup('OneTimeOffer', [
  ui.c('AudioSource'),
  ui.c('Menu.OneTimeOfferPopup', {
    _discount: 'Body/Flag/Label',
    _content: 'Body/Content',
    _extraInfo: 'Body/Extra',
    _minViewTime: 1,
    _openSound: menus.sound('Open'),
    _okSound: menus.sound('Confirm'),
    _buyPanel: 'Row/Buy',
    _weaponShowUI: 'Body/OfferWeapon',
    _weaponCamera: 'OfferWeapon/Stage/Lens',
  }),
], 'OfferWeaponTitle', [860, 560], [
  ui.rays(300).at(0, 110),
  showcase.turning('OfferWeapon', StageSize).top(0),
  ui.tag('Flag', '', ui.color.bad, [150, 44]).edit('Label', function(label) label.font(28)).topLeft(0, 8),
  ui.label('Content', '', 'heading', [800, 36]).set({ maxLines: 1 }).top(258),
  ui.label('Extra', '', 'small', [800, 52]).tint(ui.color.soft).top(296).hidden(),
  ui.buttonRow([
    ui.button('More', 'OfferMoreInfo', ui.call('OneTimeOffer', 'OnGoToArsenal'), 'secondary', [240, 64], 'IconInfo'),
    buy.panel('Buy', ['Soft', 'Hard'], { Soft: confirmThen('BuySoftCurrency'), Hard: confirmThen('BuyHardCurrency') }, [380, 64]),
  ], 340),
], close='OnClickToClose') + menus.shared;

{
  popups: [oneTimeOffer],
}
