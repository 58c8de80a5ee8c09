// The arena's lobby, and what it offers when the arena energy runs short.
local delivery = import 'delivery.libsonnet';
local menus = import 'menus/menus.libsonnet';
local pieces = import 'menus/store/pieces.libsonnet';
local ui = import 'ui.libsonnet';

local cardLine(name, caption, children) = ui.inset(name, [330, 64], [ui.label('Caption', caption, 'caption', [130, 28]).alignLeft().left(14)] + children);

local lobby = ui.popup('PVPReady', ui.c('Menu.PVPReady', {
  _pvpLevel: './Frame/Body/Card/Level/Badge/Number',
  _pvpLevelTexture: './Frame/Body/Card/Level/Badge',
  _playerNation: './Frame/Body/Card/Country/Flag',
  _nationName: './Frame/Body/Card/Country/Name',
  _playerWeaponDamage: './Frame/Body/Card/Weapon/Damage/Label',
  _playerWeaponTexture: './Frame/Body/Card/Weapon/Picture',
  _weaponDownloadStatus: './Frame/Body/Card/Download',
  _pvpMatch: './Frame/Body/Matching',
}), 'PVPLobbyTitle', [880, 540], [
  ui.panel('Card', [370, 440], [
    ui.label('Heading', 'PVPLobbyCard', 'heading', [330, 40]).top(12),
    cardLine('Level', 'PVPLobbyLevel', [
      ui.picture('Badge', null, [52, 52]).right(14).add(ui.label('Number', '', 'number', [52, 52]).font(24)),
    ]).top(62),
    cardLine('Country', 'PVPLobbyCountry', [
      ui.picture('Flag', null, [54, 36]).left(150),
      ui.label('Name', '', 'strong', [120, 30]).alignRight().right(14),
    ]).top(136),
    ui.inset('Weapon', [330, 136], [
      ui.picture('Picture', null, [300, 90]).top(4),
      ui.iconLabel('Damage', 'IconSkull', '', [300, 36], 'strong').bottom(6),
    ]).top(210),
    delivery.weaponDownload().top(230).hidden(),
    ui.button('Upgrade', 'PVPLobbyUpgrade', [ui.call('PVPReady', 'OnClickToWeaponUpgrade'), menus.goTo('Upgrades')], 'secondary', [330, 56], 'IconUpgrade').bottom(14),
  ]).left(0),
  ui.box('Match', [440, 420], [
    ui.glow(300, ui.color.arena).top(10),
    ui.icon('Emblem', 'IconSwords', 140, ui.color.arena).top(70),
    ui.label('Hint', 'PVPLobbyHint', 'body', [420, 80]).top(220),
    ui.iconLabel('Cost', 'ArenaEnergy', 'PVPLobbyCost', [380, 36], 'body').top(300),
    ui.button('Fight', 'PVPLobbyMatch', ui.call('PVPReady', 'OnClickToMatch'), 'arena', [300, 70], 'IconSwords').bottom(0).key('Return'),
  ]).right(0),
  ui.box('Matching', [880, 540], [
    ui.rect('Veil', ui.alpha(ui.color.black, 0.72)).fill(-24, -84, -24, -24).blocking(),
    ui.spinner(84).top(150),
    ui.label('Label', 'PVPLobbyMatching', 'title', [700, 52]).top(250),
  ]).fill().hidden(),
]);

local CardSize = [250, 330];
local choice(name, caption, picture, note, button) = ui.card(name, CardSize, [
  ui.label('Title', caption, 'heading').font(26).set({ maxLines: 1 }).wide(14).top(16),
  picture.at(0, 40),
  ui.label('Note', note, 'small', [220, 56]).bottom(82),
  button.bottom(12),
]);

local energy = ui.popup('NotEnoughPVPEnergy', ui.c('Menu.NotEnoughPVPEnergy', {
  _energyPack: 'Choices/Refill',
  _buyPanel: 'Choices/Refill',
  _waitEnergyCostLabel: 'Wait/Cost/Label',
  _waitEnergyTimeLabel: 'Wait/Time',
  _waitEnergyTimeText: 'PVPEnergyWait',
  _popupRoot: './Frame',
  _vipBuyShow: 'Choices/Member',
  _watchVideo: 'Choices/Watch',
  _watchVideoContent: 'Watch/Hint',
  _btnExit: 'Frame/Close',
}), 'PVPEnergyTitle', [840, 500], [
  ui.inset('Wait', [782, 52], [
    ui.label('Caption', 'PVPEnergyNeeded', 'body', [200, 30]).alignLeft().left(16),
    ui.price('Cost', 'ArenaEnergy', [90, 32]).left(220),
    ui.label('Time', '', 'strong', [440, 30]).alignRight().right(16),
  ]).top(),
  ui.grid('Choices', [266, 330], [
    choice('Watch',
           'EnergyFreeTitle',
           ui.icon('Icon', 'IconVideo', 110, ui.color.info),
           'PVPEnergyVideoNote',
           pieces.videoButton(ui.call('NotEnoughPVPEnergy', 'OnClickToWatchVideo'), 'StoreWatch', size=[226, 60])).add(ui.pointer('Hint').at(0, -96)),
    pieces.cell('ArenaEnergy', CardSize, [
      ui.label('Title', 'PVPEnergyPack', 'heading').font(26).set({ maxLines: 1 }).wide(14).top(16),
      pieces.art('Energy', 210, ui.color.arena).top(64),
    ], 'Hard', ui.call('NotEnoughPVPEnergy', 'OnClickToBuyEnergy'), 'Gold').named('Refill'),
    choice('Member', 'PackVip', ui.icon('Icon', 'Vip', 130), 'VipEnergy', ui.button('More', 'StoreView', ui.call('NotEnoughPVPEnergy', 'OnClickToVIP'), 'arena', [226, 60])),
  ]).at(0, -30),
], close='OnClickToClose');

{
  popups: [
    lobby + menus.registered('_pvpReady'),
    energy + menus.registered('_notEnoughPVPEnergyPopup') + menus.stacked(menus.level.confirmation - 3),
  ],
}
