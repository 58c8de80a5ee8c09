// The popups that show what the player has received.
local menus = import 'menus/menus.libsonnet';
local ui = import 'ui.libsonnet';

local rowCells = 6;
local kinds = ['Coin', 'Diamond', 'Energy', 'ArenaEnergy'];

local cell(name, size, delay=0) = ui.card(name, size, look='Gold').with(ui.popIn(0.35, delay, 0)).add([
  ui.glow(size[0]).top(-4),
  [ui.picture(kind, 'Interface/Items/' + kind, [size[0] * 0.6, size[0] * 0.6]).top(size[1] * 0.11).hidden() for kind in kinds],
  ui.label('Amount', '', 'number').font(std.floor(size[0] * 0.19)).sized(100, size[1] * 0.24).wide(8).bottom(8),
  ui.label('Full', 'RewardEnergyFull', 'heading').font(std.floor(size[0] * 0.15)).sized(100, size[1] * 0.24).wide(8).bottom(8).hidden(),
]);
local cellFields(path) = {
  _show: path,
  _soft: path + '/Coin',
  _hard: path + '/Diamond',
  _energy: path + '/Energy',
  _pvpEnergy: path + '/ArenaEnergy',
  _rewardNum: path + '/Amount',
  _energyEnough: path + '/Full',
  _tweener: path,
};
local title(name, caption) = ui.label(name, caption, 'hero', [1000, 84]).font(56).tint(ui.color.accent).shadowed().hidden();

local reward = ui.modal('Reward', [
  ui.c('AudioSource'),
  ui.c('Menu.GetRewardPopup', {
    _contentGrid: 'Stage/Cells',
    _titleReward: 'Titles/Plain',
    _titleRewardVideo: 'Titles/Video',
    _titleRewardGrade: 'Titles/Grade',
    _titleRewardGradeLabel: 'Titles/Grade',
    _titleRewardMonthly: 'Titles/Monthly',
    _titleRewardSniperCertificate: 'Titles/Certificate',
    _clickClose: './Collect',
    _delayClick: 0.6,
    _appearTweener: ['Stage/Titles'],
    _oneItemShow: 'Stage/Single',
    _oneItem: cellFields('Single/Cell'),
    _rewardItemShowList: 'Stage/Cells',
    _rewardItemShows: [cellFields('Cells/Cell%d' % i) for i in std.range(1, rowCells)],
    _appearMusic: menus.sound('Reward'),
  }),
], [
  ui.group('Stage', [
    ui.rays(760),
    ui.group('Titles', [
      title('Plain', 'RewardTitle'),
      title('Video', 'RewardTitleVideo'),
      title('Grade', ''),
      title('Monthly', 'RewardTitleMonthly'),
      title('Certificate', 'RewardTitleCertificate'),
    ]).at(0, 200).with([
      ui.popIn(0.35, from=1.6),
      // It lands from over the cells.
      ui.c('Panel'),
      ui.c('SetPanelDepth', { targetObj: '../..', intervalOrderNum: 1 }),
    ]),
    ui.group('Single', cell('Cell', [220, 248])),
    ui.grid('Cells', [184, 190], [cell('Cell%d' % i, [168, 190], 0.08 * i) for i in std.range(1, rowCells)]),
  ]).at(0, 10),
  ui.button('Collect', 'RewardCollect', ui.call('..', 'Dismiss'), size=[280, 68]).at(0, -210).key('Return'),
], 0.9);

// Each names an icon and an item.
local gifts = ['Coin', 'Diamond', 'Precision', 'Spotter', 'SlowMo'];

local confirmation = ui.popup('GiftConfirmation', ui.c('Menu.GiftConfirmationPopup', {
  _items: [{ Icon: 'Gift/' + icon, Data: '@Items/' + icon } for icon in gifts],
  _title: 'Header/Title',
  _content: 'Body/Text',
  _powerupDescription: 'Body/Description',
  _count: 'Gift/Count',
}), '', [680, 390], [
  ui.card('Gift', [180, 190], look='Gold').topLeft(8, 4).add([
    ui.glow(180).top(-6),
    [ui.picture(icon, 'Interface/Items/' + icon, [112, 112]).top(20) for icon in gifts],
    ui.label('Count', '', 'number').wide(8).bottom(10),
  ]),
  ui.label('Text', '', 'strong', [410, 96]).font(28).alignLeft().topRight(0, 8),
  ui.label('Description', '', 'body', [410, 84]).alignLeft().alignTop().topRight(0, 108),
  ui.buttonRow([ui.button('Ok', 'DialogOk', ui.call('GiftConfirmation', 'OnClose')).key('Return')]),
], close=null);

{
  popups: [
    confirmation + menus.stacked(menus.level.thanks),
    reward + menus.registered('_getRewardPop') + menus.stacked(menus.level.reward) + menus.shared,
  ],
}
