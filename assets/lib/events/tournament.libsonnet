// The tournament's screen, its energy window and its reward view. The map's pin opens the screen "Tournament".
local menus = import 'menus/menus.libsonnet';
local pages = import 'menus/pages.libsonnet';
local pieces = import 'menus/store/pieces.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local call(method) = ui.call('Windows/Tournament', method);
local line(name, caption, children, height=52) = ui.inset(name, [560, height], [
  ui.label('Caption', caption, 'caption', [240, 30]).alignLeft().left(16),
] + children);

local window = ui.window('Tournament', ui.c('Menu.TournamentWindow', {
  _labelTimeLeft: './Round/Left',
  _labelEnergy: './Panel/Energy/Amount/Label',
  _labelNextEnergy: './Panel/Energy/Next',
  _labelPlayer: './Panel/Player/Name',
  _labelLevelTitle: './Panel/Level',
  _labelLevelDescription: './Panel/Brief',
  _labelEnergyCost: './Panel/Cost/Amount/Label',
  _playButton: './Panel/Buttons/Play',
  _refillButton: './Panel/Buttons/Refill',
  _mission: 'Windows/Missions',
  _buyEnergy: 'Popups/TournamentBuyEnergy',
}), [
  menus.backdrop('Workshop'),
  ui.screenTitle('TournamentTitle'),
  ui.box('Round', [420, 300], [
    ui.glow(300, ui.color.coin).top(0),
    ui.icon('Trophy', 'PinTournament', 170).top(34),
    ui.label('Caption', 'TournamentEndsIn', 'caption', [400, 30]).tint(ui.color.soft).top(220),
    ui.label('Left', '', 'title', [400, 56]).tint(ui.color.coin).top(250),
  ]).left(ui.margin + 120, -20).with(ui.popIn()),
  ui.panel('Panel', [620, 540], [
    ui.label('Level', '', 'title', [580, 52]).set({ maxLines: 1 }).top(18),
    ui.label('Brief', '', 'body', [572, 110]).font(20).alignLeft().alignTop().top(78),
    line('Player', 'TournamentPlayer', [ui.label('Name', '', 'strong', [300, 30]).alignRight().right(16)]).top(200),
    line('Energy', 'TournamentEnergyCaption', [
      ui.price('Amount', 'TournamentEnergy', [110, 36]).left(250),
      ui.label('Next', '', 'small', [170, 30]).alignRight().tint(ui.color.soft).right(16),
    ]).top(262),
    line('Cost', 'TournamentCost', [ui.price('Amount', 'TournamentEnergy', [110, 36]).right(16)]).top(324),
    ui.box('Buttons', [580, 80], [
      ui.button('Refill', 'TournamentRefill', call('OnRefillPressed'), 'secondary', [220, 72], 'TournamentEnergy').left(0),
      ui.button('Play', 'TournamentPlay', call('OnPlayPressed'), size=[320, 72], icon='IconPlay').right(0).key('Return'),
    ]).bottom(18),
  ]).bottomRight(ui.margin, ui.margin).with(ui.slideIn(200, 0)),
]);

local CardSize = [250, 340];
local buyEnergy = ui.popup('TournamentBuyEnergy', ui.c('Menu.TournamentBuyEnergy', {
  _energyPack: './Frame/Body/Choices/TournamentEnergy',
  _buyPanel: './Frame/Body/Choices/TournamentEnergy',
  _getRewardPops: 'Popups/Reward',
  _hardCurrencyData: '@Items/Diamond',
  _storeItemPack: './Frame/Body/Choices/TournamentEnergy',
  _labelTitle: './Frame/Header/Title',
}), 'TournamentBuyEnergyTitle', [620, 450], ui.row('Choices', 300, [
  ui.box('Note', [270, 300], [
    ui.icon('Icon', 'TournamentEnergy', 120).top(20),
    ui.label('Text', 'TournamentBuyEnergyText', 'body', [260, 140]).top(160),
  ]),
  pieces.cell('TournamentEnergy', CardSize, [
    ui.label('Title', 'PackTournamentEnergy', 'heading').font(26).set({ maxLines: 1 }).wide(14).top(16),
    pieces.art('TournamentEnergy', 210, '#ff7a45').top(64),
  ], 'Hard', null, 'Gold'),
]), close='Dismiss');

local reward = ui.popup('TournamentReward', ui.c('Menu.TournamentRewardView', {
  _weaponView: './Frame/Body/Weapon/TournamentRifle',
  _labelDiamonds: './Frame/Body/Currencies/Row/Diamonds/Label',
  _labelCoins: './Frame/Body/Currencies/Row/Coins/Label',
  _labelPosition: './Frame/Body/Position',
  _labelWeapon: './Frame/Body/Weapon/Name',
  _rifleView: 'Showcase',
}), 'TournamentReward', [700, 460], [
  ui.label('Position', '', 'title', [600, 50]).tint(ui.color.coin).top(0),
  ui.box('Weapon', [640, 170], [
    ui.picture('Beams', 'Interface/Rays', [320, 320]).tint(ui.alpha(ui.color.coin, 0.22)).top(-80),
    showcase.still('TournamentRifle', [420, 130]).top(0),
    ui.label('Name', '', 'strong', [400, 30]).bottom(0),
  ]).top(56),
  ui.box('Currencies', [600, 48], ui.row('Row', 240, [
    ui.price('Coins', 'Coin', [200, 44]),
    ui.price('Diamonds', 'Diamond', [200, 44]),
  ])).top(236),
  ui.buttonRow([ui.button('Collect', 'TournamentRewardCollect', ui.call('Popups/TournamentReward', 'OnCollect')).key('Return')]),
], close=null);

{
  windows: [window],
  screens: [ui.group('Tournament').with(s.c('Menu.Screen', { _windows: ['Windows/Tournament'] }))],
  popups: [
    pages.tracked(buyEnergy) + menus.registered('_tournamentBuyEnergy') + menus.stacked(menus.level.confirmation - 3),
    reward + menus.stacked(menus.level.reward),
  ],
}
