// The top bar in both families, and the floating tips.
local s = import 'scene.libsonnet';
local toolkit = import 'ui.libsonnet';

// Enough for a VIP's maximum.
local slotCount = 12;
local slotStep = 19;
local call(method) = s.call('TopBar', method);
local tween(type, from, to, duration, more={}) = s.c(type, { from: from, to: to, duration: duration } + more) + s.disabled;

local plus(ui, method) = ui.iconButton('Add', 'IconPlus', method, 36, 'buy').set({ touchMargin: 10 }).right(2);
local well(ui, name, icon, width, children) =
  ui.sprite(name, 'Chamfer', [width, 40], '#243145').add([ui.icon('Icon', icon, 42).left(-12), children]);

local slot(ui, name, color) = ui.sprite(name, 'Slant', [21, 22], ui.color.night).add(
  ui.sprite('Pip', 'Slant', [21, 22]).set({ shade: color }).with([
    tween('ScaleTween', [1, 1, 1], [1.8, 2.2, 1], 0.35, { ease: 'OutQuad' }),
    tween('AlphaTween', 1, 0, 0.35),
  ])
);

local energyArea(ui, name, icon, color, onBuy, slots=slotCount) = well(ui, name, icon, 318, [
  ui.grid('Slots', [slotStep, 22], [slot(ui, 'Slot%d' % i, color) for i in std.range(1, slots)]).at(-3, 0),
  ui.label('Countdown', '', 'strong').shadowed().fill(36, 2, 44, 2).hidden(),
  ui.label('Unlimited', '', 'small', [300, 24]).tint(color).shadowed().top(56).hidden(),
  // It rises beside the bar, in the top bar, rather than below it where a screen's title stands.
  ui.label('Delta', '', 'heading', [70, 40]).tint(color).shadowed().at(-196, -6).with([
    tween('PositionTween', [-196, -10, 0], [-196, 6, 0], 1.4, { ease: 'OutCubic' }),
    tween('AlphaTween', 0, 1, 1.4, { curve: [[0, 0], [0.1, 1], [0.7, 1], [1, 0]] }),
  ]),
  plus(ui, onBuy),
]).right(512, 2);

local energyFields(area, slots=slotCount) = {
  _energyList: ['%s/Slots/Slot%d' % [area, i] for i in std.range(1, slots)],
  _energyRechargeTimeLabel: area + '/Countdown',
  _energyDeltaLabel: area + '/Delta',
  _energyRechargeButton: area + '/Add',
  _lowEnergyThreshold: 2,
  _lowEnergyColor: toolkit.color.bad,
};
local toolkitEnergyFields(area) = energyFields(area) {
  _energySprites: [path + '/Pip' for path in self._energyList],
  _unlimitedEnergyTimeLabel: area + '/Unlimited',
};

local currency(ui, name, icon, width, method) = ui.clickable(well(ui, name, icon, width, [
  ui.label('Amount', '', 'strong').set({ maxLines: 1 }).fill(34, 2, 48, 2),
  plus(ui, call(method)),
]), call(method), fields={ pressedScale: 1 });

local player(ui, experience) = ui.clickable(ui.box('Player', [330, 56], [
  ui.rect('Frame', ui.color.accent, [50, 50]).left().add(ui.picture('Head', null, [46, 46])),
  ui.label('Name', '', 'strong', [170, 28]).alignLeft().set({ maxLines: 1 }).topLeft(62, 2),
  ui.label('Level', '', 'caption', [96, 24]).tint(ui.color.accent).alignRight().topRight(0, 5),
  experience.sized(268, 18).bottomRight(0, 5).add(ui.label('Label', '', 'caption').tint(ui.color.text).font(13).shadowed().fill()),
]), call('OnClickToPlayerHead'), fields={ pressedScale: 1 }).left(ui.margin, 2);

local strip(ui, experience, energy) = ui.sprite('TopBar', 'TopBar', [100, ui.topBarHeight]).wide().top().blocking().add([
  player(ui, experience),
  energy,
  currency(ui, 'Coins', 'Coin', 200, 'OnClickToSoftStore').right(284, 2),
  currency(ui, 'Diamonds', 'Diamond', 170, 'OnClickToHardStore').right(86, 2),
  ui.iconButton('Settings', 'IconSettings', call('OnClickToOption'), 46).right(ui.margin, 2),
]);

local profileFields = {
  _playerHeadIcon: 'Player/Frame/Head',
  _playerName: 'Player/Name',
  _xpLevelLabel: 'Player/Level',
  _xpLabel: 'Player/Experience/Label',
  _softCurrencyLabel: 'Coins/Amount',
  _hardCurrencyLabel: 'Diamonds/Amount',
  _softCurrencyText: 'TopBarCoins',
  _hardCurrencyText: 'TopBarDiamonds',
  _xpLevelText: 'XPLevel',
  _xpFormatText: 'TopBarExperience',
};

{
  live::
    local ui = toolkit;
    strip(ui, ui.progressBar('Experience', color=ui.color.info), [
      energyArea(ui, 'Energy', 'Energy', ui.color.energy, call('OnClickToBuyEnergy')),
      energyArea(ui, 'ArenaEnergy', 'ArenaEnergy', ui.color.arena, s.call('..', 'OnClickToBuyEnergy')).hidden()
      .with(s.c('TopEnergyUI', toolkitEnergyFields('.') { bePVPEnergy: true })),
    ]).with([
      s.c('Panel', { depth: 2, sortingOrder: 1 }),
      s.c('TopBarUI', profileFields + toolkitEnergyFields('./Energy') {
        _panelDepth: '.',
        _xpLevelProgress: 'Player/Experience',
        _nomalEnergyUI: './Energy',
        _pvpEnergyUI: './ArenaEnergy',
      }),
    ]),

  canvas::
    local ui = toolkit.canvas;
    strip(ui, ui.bar('Experience', color=ui.color.info), [
      energyArea(ui, 'Energy', 'Energy', ui.color.energy, call('OnClickToBuyEnergy'), 1)
      .edit('Add', function(button) button.as('CanvasButton', 'UButton')),
      ui.iconButton('Back', 'IconBack', call('OnClickToBack')).topLeft(ui.margin, ui.topBarHeight + 16),
    ]).with([
      s.c('Canvas', { overrideSorting: true }),
      s.c('UTopBar', profileFields + energyFields('./Energy', 1) { _xpLevelProgress: 'Player/Experience/Fill' }),
    ]),

  // As the SDK layer's tip: no wider than a popup, rising from just above the bottom of the screen to just below its
  // middle, so that it comes to rest below a panel in the upper half (the gift code's) and crosses nothing of it.
  tips::
    local ui = toolkit.canvas;
    ui.box('Tips', [620, 0], [
      ui.sprite('Tip', 'FadeSides', [620, 64], ui.color.night).hidden().add([
        ui.sprite('Above', 'FadeSides', [100, 2], ui.color.accent).wide().top(),
        ui.sprite('Below', 'FadeSides', [100, 2], ui.color.accent).wide().bottom(),
        ui.label('Text', '', 'number').set({ maxLines: 2 }).shadowed().fill(60, 4),
      ]).with([
        s.c('TipsPanel', { tips: './Text' }),
        s.c('DelayHide', { DelayTime: 2.6 }),
        s.c('AlphaTween', { from: 0, to: 1, duration: 2.6, curve: [[0, 0], [0.06, 1], [0.86, 1], [1, 0]] }),
      ]),
    ]).bottom(40).with([s.c('Canvas', { overrideSorting: true, sortingOrder: 1000 }), s.c('TipsManager', { _tipPanel: './Tip', _endPos: [0, 270, 0] })]),
}
