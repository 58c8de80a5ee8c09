// The most-wanted board: the card's photos on the left, the selected file or the prize on the right, and the
// first-time guide over both. Its pins on the map open it.
local delivery = import 'delivery.libsonnet';
local wanted = import 'events/wanted.libsonnet';
local dialogs = import 'menus/dialogs.libsonnet';
local menus = import 'menus/menus.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local Board = [800, 560];
local Side = [400, 560];
local PhotoSize = [172, 300];
local Portrait = [152, 190];
local board(method) = ui.call('Windows/Wanted', method);

local stamp = ui.tag('Stamp', 'WantedEliminated', ui.color.bad, [150, 40]).turn(-14).at(0, 40).with(
  s.c('ScaleTween', { '$enabled': false, from: [2.2, 2.2, 1], to: [1, 1, 1], duration: 0.35, ease: 'OutBack' })
);

local photo(target) = ui.clickable(ui.box(target.id, PhotoSize, [
  ui.card('Plate', PhotoSize),
  ui.sprite('Border', 'Outline', PhotoSize),
  ui.picture('Photo', null, Portrait).top(10),
  ui.group('Eliminated', [
    ui.picture('Grey', null, Portrait).tint('#8a8a8aff').top(10),
    ui.rect('Shade', ui.alpha(ui.color.night, 0.35), Portrait).top(10),
    stamp,
  ]).hidden(),
  ui.sprite('Clock', 'RingThick', [96, 96], ui.color.accent).set({ fill: 'Radial', fillAmount: 1 }).at(0, 50).add([
    ui.sprite('Disc', 'Circle', [76, 76], ui.alpha(ui.color.night, 0.85)),
    ui.icon('Icon', 'IconHourglass', 40, ui.color.accent),
  ]).hidden(),
  ui.tag('Boss', 'WantedBoss', ui.color.accent, [88, 28]).topLeft(4, 6).hidden(),
  ui.badge('New', 30).topRight(2, 2).hidden(),
  ui.label('Name', 'Wanted' + target.id, 'strong', [156, 56]).font(19).bottom(44),
]), { target: 'Windows/Wanted', method: 'PhotoSelected', object: '.' }).with(ui.c('Menu.WantedPhoto', {
  _targetData: wanted.path(target.id),
  _photo: './Photo',
  _photoEliminated: './Eliminated/Grey',
  _eliminatedGroup: './Eliminated',
  _border: './Border',
  _borderSelectedColor: ui.color.accent,
  _investigationClock: './Clock',
  _bossLabel: './Boss',
  _hasNewInfo: './New',
  _eliminatedTweens: ['./Eliminated/Stamp'],
}));

local left = ui.panel('Board', Board, [
  ui.label('Kicker', 'WantedBoardKicker', 'caption', [740, 24]).tint(ui.color.accent).alignLeft().top(18),
  ui.label('CardName', '', 'title', [740, 48]).alignLeft().set({ maxLines: 1 }).top(40),
  ui.label('CardDescription', '', 'body', [740, 60]).font(19).tint(ui.color.soft).alignLeft().alignTop().top(92),
  ui.box('Card', [740, PhotoSize[1]], ui.row('Photos', PhotoSize[0] + 12, [photo(target) for target in wanted.targets]))
  .with(ui.c('Menu.WantedCard', { _cardData: wanted.card })).top(164),
  ui.inset('Timer', [752, 64], [
    ui.icon('Icon', 'IconHourglass', 32, ui.color.accent).left(18),
    ui.label('Investigating', '', 'strong', [460, 40]).alignLeft().set({ maxLines: 1 }).left(62),
    ui.label('Left', '', 'number', [220, 40]).tint(ui.color.accent).alignRight().right(18),
  ]).bottom(22).hidden(),
]);

local right = ui.panel('Side', Side, [
  ui.group('Prize', [
    ui.label('Caption', 'WantedPrizeCaption', 'caption', [360, 24]).tint(ui.color.accent).top(22),
    ui.label('Title', '', 'title', [360, 48]).set({ maxLines: 1 }).top(48),
    ui.glow(260).at(0, 60),
    ui.picture('Weapon', 'Weapons/Jade/JadeThumbnail', [340, 150]).at(0, 60),
    ui.label('Hint', 'WantedPrizeHint', 'body', [352, 150]).font(19).tint(ui.color.soft).bottom(28),
  ]),
  ui.group('File', [
    ui.label('Name', '', 'heading', [300, 40]).alignLeft().set({ maxLines: 1 }).topLeft(24, 20),
    ui.iconButton('Deselect', 'IconClose', board('Deselect'), 48).topRight(14, 14),
    ui.box('Next', [352, 32], [
      ui.label('Caption', 'WantedNextStep', 'small', [200, 32]).tint(ui.color.dim).alignLeft().left(0),
      ui.iconLabel('Time', 'IconClock', '', [150, 32], 'strong').right(0),
    ]).top(66),
    ui.label('Heading', 'WantedHintsTitle', 'caption', [352, 24]).tint(ui.color.accent).alignLeft().top(108),
    ui.inset('Leads', [360, 266], ui.label('Hints', '', 'body', [332, 246]).font(19).alignLeft().alignTop()).top(136),
    ui.button('Investigate', 'WantedInvestigate', board('OnInvestigate'), size=[352, 68], icon='IconSearch').bottom(18).key('Return'),
  ]).hidden(),
  delivery.wantedDownload().bottom(16),
]);

// An arrow that points down at a spot, and perhaps a callout elsewhere.
local pointerAt(name, arrow, caption=null, callout=null) = ui.group(name, [
  ui.pointer('Arrow').at(arrow[0], arrow[1]),
  if caption != null then ui.callout('Callout', caption, [360, 64]).at(callout[0], callout[1]),
]).with(ui.c('Menu.HintDisplay')).hidden();

// Photo k's middle, and the investigate button's, in the window's units.
local photoX(k) = -640 + ui.margin + Board[0] / 2 - 2 * (PhotoSize[0] + 12) + (PhotoSize[0] + 12) / 2 + k * (PhotoSize[0] + 12);
local sideX = 640 - ui.margin - Side[0] / 2;
local underPhotos = -290;
local guide = [
  pointerAt('FirstKill', [photoX(0), 40]),
  pointerAt('PickHint', [photoX(1), 40], 'WantedTutorialFirstKill', [photoX(1) + 90, underPhotos]),
  pointerAt('PickHint2', [photoX(0), 40], 'WantedTutorialPickPhoto', [photoX(0) + 90, underPhotos]),
  pointerAt('InvestigateHint', [sideX, -236], 'WantedTutorialInvestigate', [sideX - 424, underPhotos]),
  pointerAt('BossHint', [photoX(3), 40]),
];

local window = ui.window('Wanted', [
  ui.c('Menu.WantedMenu', {
    _cardName: 'Board/CardName',
    _cardDescription: 'Board/CardDescription',
    _targetName: 'Side/File/Name',
    _hints: 'Side/File/Leads/Hints',
    _investigateButton: 'Side/File/Investigate',
    _investigationTime: 'Side/File/Next/Time/Label',
    _investigationTimerGroup: 'Board/Timer',
    _investigationTimer: 'Board/Timer/Left',
    _investigatingLabel: 'Board/Timer/Investigating',
    _hintGroup: 'Side/File',
    _prizeGroup: 'Side/Prize',
    _prizeTitle: 'Side/Prize/Title',
    _weaponThanks: 'Popups/WeaponThanks',
    _downloadStatus: 'Side/Download',
    _selectedCard: 0,
  }),
  ui.c('Menu.WantedTutorial', {
    _firstKill: 'Guide/FirstKill',
    _selectedCardHint: 'Guide/PickHint',
    _selectedCardHint2: 'Guide/PickHint2',
    _investigateHint: 'Guide/InvestigateHint',
    _bossHint: 'Guide/BossHint',
    _dialogPopup: 'Popups/WantedNotice',
  }),
], [
  menus.backdrop('Night'),
  ui.screenTitle('WantedBoardTitle'),
  left.lowLeft(ui.margin, ui.margin).with(ui.slideIn(-120, 0)),
  right.lowRight(ui.margin, ui.margin).with(ui.slideIn(160, 0)),
  ui.group('Guide', guide),
]);

{
  windows: [window],
  // The guide's notices have no title.
  popups: [dialogs.dialog('WantedNotice', titled=false) + { isShared:: false }],
  screens: [menus.screen('Wanted', ['Wanted'])],
  components: [ui.c('Menu.WantedPinTutorialPresenter', {
    _popupNotEnoughSoftCurrency: 'Popups/BuyMoney',
    _buttonDialogPopup: 'Popups/ButtonDialog',
    _popupRecommended: 'Popups/RecommendedParams',
    _control: 'Menus',
    _missionScreen: 'Screens/MapScreen',
    _upgradesScreen: 'Screens/UpgradesScreen',
    _missions: 'Windows/Missions',
    _hintWanted: 'Windows/Missions/Map/RepetitionHint',
  })],
}
