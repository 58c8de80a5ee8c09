// The panels of the canvas menus, which `YorvPanelManager` opens by name.
local ui = (import 'ui.libsonnet').canvas;

local title = (import 'menus/title.libsonnet')(ui, ui.call('Home', 'OnClickToStart'), 'OnClickToBack');
local onward(panel, caption, method) =
  ui.button('Start', caption, ui.call(panel, method), size=[320, 88], icon='IconCrosshair').as('CanvasButton', 'UButton')
  .bottomRight(ui.margin, ui.margin).key('Return');
// A daily gift of the hub, with the time left today.
local gift(name, picture, caption, method, timed=false) = ui.clickable(ui.card(name, [132, 132], [
  ui.picture('Picture', 'Interface/Packs/' + picture, [112, 84]).top(6),
  ui.label('Caption', caption, 'caption', [124, 20]).font(15).set({ maxLines: 1 }).bottom(if timed then 26 else 8),
  if timed then ui.label('Time', '', 'small', [118, 22]).bottom(4),
]), ui.call('Hub', method));
local s = import 'scene.libsonnet';
local regions = import 'campaign/regions.libsonnet';

// The map's region cards: the first is authored, the others are cloned from it.
local Card = [620, 380];
local pin(name, icon, caption) = ui.toggle(name, [140, 130], ui.icon('Face', icon, 92).top(0), ui.icon('Face', icon, 80).top(6), ui.call('.', 'OnClickToSelect')).add([
  ui.label('Kind', caption, 'strong', [140, 22]).font(17).bottom(18),
  ui.label('Mission', '', 'caption', [140, 18]).font(13).bottom(0),
  ui.icon('Selected', 'IconCrosshair', 28, ui.color.accent).topRight(4, 4).hidden(),
  ui.box('Unselected', [10, 10]).topRight(),
]).with(s.c('Menu.UMapMissionPin', { _toggle: '.', _missionLabel: './Mission', _selectLabel: './Selected', _unSelect: './Unselected' }));
local pinPlaces = [
  { missionType: '主线', localPostion: [-170, 40] },
  { missionType: '绝密任务', localPostion: [170, 40] },
  { missionType: '交火', repetitionIndex: 0, localPostion: [-170, -110] },
  { missionType: '每日任务', localPostion: [170, -110] },
];
// Each kind of mission has its own face; the configuration above places them.
local cardPins = [
  { name: 'Pin', icon: 'PinMain', caption: 'MapPinStory', type: 'Normal' },
  { name: 'Special', icon: 'PinSpecial', caption: 'MapPinSpecial', type: 'Special' },
  { name: 'Contracts', icon: 'PinFirefight', caption: 'RepeatableMapTitle0', type: 'Repetition' },
  { name: 'Daily', icon: 'PinDaily', caption: 'MapPinDaily', type: 'Daily' },
];
local card = ui.card('Card', Card, [
  ui.picture('Background', null, [Card[0] - 12, Card[1] - 12]).tint('#ffffff00').fill(6),
  ui.box('Show', Card, ui.box('Pins', Card, [pin(p.name, p.icon, p.caption) for p in cardPins])).fill(),
  ui.box('Wait', Card, ui.spinner(64)).fill().hidden(),
  ui.box('Locked', Card, [
    ui.rect('Veil', ui.alpha(ui.color.night, 0.9)).fill(6),
    ui.icon('Lock', 'PinLocked', 110).at(0, 30),
    ui.label('Text', 'MapRegionLocked', 'heading', [500, 60]).at(0, -80),
  ]).fill().hidden(),
]).with(s.c('Menu.RegionItemUI', {
  _data: 'Regions/' + regions[0].name,
  _lockedObject: './Locked',
  _unlockedBackground: './Background',
  regionShow: './Show',
  waitShow: './Wait',
  missionPinList: [{ pinType: p.type, RepetitionIndex: 0, missionPin: './Show/Pins/' + p.name } for p in cardPins],
}));

local arrow(name, icon, method) = ui.iconButton(name, icon, ui.call('Browser', method), 52).as('CanvasButton', 'UButton');
local browser = ui.panel('Browser', [400, 460], [
  ui.box('Region', [380, 56], [
    arrow('Previous', 'IconBack', 'PreviousRegion').left(),
    ui.label('Name', '', 'heading', [250, 40]).set({ maxLines: 1 }),
    arrow('Next', 'IconNext', 'NextRegion').right(),
  ]).top(10),
  ui.box('Mission', [380, 300], [
    ui.box('Numbers', [380, 40], [
      arrow('Previous', 'IconBack', 'PreviousMission').left(),
      ui.label('Number', '', 'strong', [250, 30]).tint(ui.color.accent),
      ui.label('Repetition', '', 'strong', [250, 30]).tint(ui.color.accent).hidden(),
      arrow('Next', 'IconNext', 'NextMission').right(),
    ]).top(0),
    ui.label('Title', '', 'title', [370, 44]).set({ maxLines: 1 }).top(46),
    ui.label('Brief', '', 'body', [370, 120]).font(19).alignLeft().alignTop().top(96),
    ui.iconLabel('Coins', 'Coin', '', [170, 32]).bottomLeft(0, 36),
    ui.iconLabel('XP', 'IconStar', '', [170, 32]).bottomRight(0, 36),
    ui.iconLabel('Cost', 'Energy', '', [150, 32]).bottomLeft(0, 0),
    ui.tag('Done', 'MapCompleted', ui.color.good, [120, 28]).bottomRight(0, 2).hidden(),
  ]).top(80).hidden(),
  ui.box('Empty', [380, 200], ui.label('Text', 'MapNoMission', 'heading', [360, 100])).top(120).hidden(),
  ui.box('Locked', [380, 200], ui.label('Text', 'MapRegionLockedHint', 'body', [360, 100])).top(120).hidden(),
  ui.box('DailyLocked', [380, 200], [
    ui.label('Title', '', 'heading', [360, 40]).top(10),
    ui.label('Timer', '', 'strong', [360, 36]).tint(ui.color.accent).top(60),
  ]).top(120).hidden(),
  ui.box('Boost', [380, 36], ui.label('Text', '', 'small', [370, 36]).tint(ui.color.good)).bottom(84).hidden(),
  ui.picture('Preview', null, [96, 64]).bottomLeft(12, 12),
  ui.picture('Unlock', null, [1, 1]).bottomLeft(0, 0),
  ui.iconButton('Video', 'IconVideo', ui.call('MissionsMap', 'OnClickToWatchVideo'), 52).as('CanvasButton', 'UButton').bottomLeft(120, 16).hidden(),
  ui.button('Start', 'MapStart', ui.call('Browser', 'TryStartMission'), size=[200, 64], icon='IconPlay').as('CanvasButton', 'UButton').bottomRight(12, 12),
]).with(s.c('Menu.MissionInfo', {
  missionTitleLabel: 'Mission/Title',
  missionDescriptionLabel: 'Mission/Brief',
  missionTypeLabelNumbers: 'Numbers/Number',
  missionRepetitionLabelNumbers: 'Numbers/Repetition',
  _missionTypeNumberText: 'MapMissionNumber',
  _missionRepetitionNumberFormat: 'MapRepetitionNumber',
  _missionCompletedWidget: 'Mission/Done',
  _missionWinTimesText: 'MapWins',
  missionNextButton: 'Numbers/Next',
  missionPreviousButton: 'Numbers/Previous',
  missionEnergyCostLabel: 'Cost/Label',
  _missionTypeInfo: './Mission',
  _missionEmptyInfo: './Empty',
  _regionLockedInfo: './Locked',
  _dailyLockedInfo: './DailyLocked',
  dailyLockedLabelNumbers: 'DailyLocked/Title',
  dailyLockedTimer: 'DailyLocked/Timer',
  _softCurrencyText: 'MapCoins',
  softCurrencyRewardLabel: 'Coins/Label',
  _xpRewardText: 'MapXP',
  xpRewardLabel: 'XP/Label',
  regionNameLabel: 'Region/Name',
  regionNextButton: 'Region/Next',
  regionPreviousButton: 'Region/Previous',
  _regionScrollView: '../Regions',
  missionStartButton: './Start',
  _watchVideoButton: './Video',
  regionPreviewPortrait: './Preview',
  regionUnlockPortrait: './Unlock',
  _topText: './Boost',
  labelTopText: 'Boost/Text',
}));

// Without a backdrop the page shows the scene's own, which the back camera draws behind the 3D stand.
local page(name, type, backdrop, caption, children, fields={}) =
  ui.window(name, ui.c(type, fields), [if backdrop != null then ui.backdrop(backdrop), ui.screenTitle(caption), children]) { layer: ui.layer };

{
  // Over the top bar.
  'Home.template': ui.window('Home', ui.c('Menu.PanelHome', title.fields + title.logoFields), title.children)
                   .change('Canvas', { overrideSorting: true, sortingOrder: 2 }).blocking() { layer: ui.layer },
  'Hub.template': page('Hub', 'Menu.PanelHub', null, 'HubTitle', [
    onward('Hub', 'HubMissions', 'OnClickToStart'),
    ui.box('Gifts', [420, 132], ui.grid('Grid', [140, 132], [
      gift('DailyCoins', 'Daily', 'HubDailyCoins', 'OnClickToDailyCoinsGift', true),
      gift('DailyDiamonds', 'Diamonds1', 'HubDailyDiamonds', 'OnClickToDailyDiamondsGift', true),
      gift('VideoWeapon', 'Sniper', 'HubVideoWeapon', 'OnClickToWatchVideoWeapon').hidden(),
    ], 0, [1, 0.5]).at(144, 0)).bottomRight(ui.margin, ui.margin + 104),
    ui.button('Store', 'HubStore', ui.call('Hub', 'OnClickToStore'), 'secondary', [220, 64], 'IconCart').as('CanvasButton', 'UButton')
    .bottomLeft(ui.margin, ui.margin).add(ui.badge('Ready').topRight(-6, -6).hidden()),
  ], {
    _ordersReady: 'Store/Ready',
    _btnWeaponWatchVideo: 'Gifts/Grid/VideoWeapon',
    _btnGiftDailyDiamond: 'Gifts/Grid/DailyDiamonds',
    _giftDialyDiamondLimitTime: 'DailyDiamonds/Time',
    _btnGiftDailyCoin: 'Gifts/Grid/DailyCoins',
    _giftDialyCoinLimitTime: 'DailyCoins/Time',
  }),
  'Arsenal.template': page('Arsenal', 'Menu.PanelArsenal', 'Workshop', 'HubArsenal', onward('Arsenal', 'HubMissions', 'OnClickToStart')),
  'MissionsMap.template': page('MissionsMap', 'Menu.PanelMissionsMap', 'Night', 'HubMissions', [
    ui.list('Regions', [Card[0] + 20, Card[1]], [Card[0] + 20, Card[1]], [card, ui.box('End', [10, 10])], vertical=false)
    .with(s.c('Menu.ScrollViewControl')).bottomLeft(ui.margin, ui.margin + 10),
    browser.topRight(ui.margin, ui.topBarHeight + 16),
    onward('MissionsMap', 'CanvasStartMission', 'OnClickToStartGame'),
  ], {
    missionInfo: 'Browser',
    regionItemUICoinfigList: [
      { [if index == 0 then 'regionItemUI']: 'Regions/Content/Card', missionPinUIList: pinPlaces }
      for index in std.range(0, std.length(regions) - 1)
    ],
  }),
  'QuitConfrim.template': ui.popup('QuitConfrim', ui.c('Menu.PanelQuit', { panelEnum: 'Pop' }), 'QuitTitle', [620, 320], [
    ui.label('Text', 'CanvasQuitText').font(26).fill(16, 0, 16, 84),
    ui.buttonRow([ui.button('Stay', 'QuitStay', ui.call('QuitConfrim', 'OnClickToBack'), 'secondary')]),
  ], close='OnClickToBack') { layer: ui.layer },
}
