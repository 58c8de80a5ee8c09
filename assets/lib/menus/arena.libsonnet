// The arena's lobby with its three tabs, the popups it opens, and what it offers when the arena energy runs short.
local delivery = import 'delivery.libsonnet';
local menus = import 'menus/menus.libsonnet';
local pages = import 'menus/pages.libsonnet';
local pieces = import 'menus/store/pieces.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local ui = import 'ui.libsonnet';

local BodyWidth = 1172;
local CardWidth = 320;
local PageSize = [828, 450];
local RowHeight = 44;
local Page = PageSize[0];

local cardLine(name, caption, children) = ui.inset(name, [CardWidth - 20, 60], [ui.label('Caption', caption, 'caption', [130, 28]).alignLeft().left(14)] + children);

// Badge and level, flag, name and wins of one player; `width` leaves room for what the row adds at its right.
local playerParts(width, withPlace=false) = [
  if withPlace then ui.label('Place', '', 'number', [56, 32]).left(4),
  ui.picture('Badge', null, [34, 34]).left(if withPlace then 66 else 8),
  ui.label('Level', '', 'caption', [34, 20]).tint(ui.color.accent).left(if withPlace then 66 else 8, -14),
  ui.picture('Flag', null, [36, 24]).left(if withPlace then 110 else 52),
  ui.label('Name', '', 'strong', [width - 330, 30]).alignLeft().set({ maxLines: 1 }).left(if withPlace then 156 else 98),
  ui.iconLabel('Wins', 'IconTrophy', '', [96, 28], 'body', ui.color.dim).right(if withPlace then 170 else 130),
];
local playerInfo(place=null, score=null) = ui.c('PVPPlayerInfoLabel', {
  _userPVPLevel: './Level',
  _userPVPLevelTexture: './Badge',
  _playerName: './Name',
  _playerCountryFlag: './Flag',
  _playerWinNum: './Wins/Label',
  [if place != null then '_playerRankIndex']: place,
  [if score != null then '_playerScore']: score,
});
local rowLook(width) = [
  ui.rect('Stripe', ui.alpha(ui.color.raised, 0.7), [width, RowHeight - 2]),
  ui.rect('Self', ui.alpha(ui.color.accent, 0.22), [width, RowHeight - 2]).hidden(),
];
local columns(name, captions) = ui.box(name, [Page, 30], [
  ui.label(c[0], c[1], 'caption', [c[3], 26]).tint(ui.color.dim).alignLeft().left(c[2])
  for c in captions
]);

// The grade tab: the player's grade, then the players in its promotion series and the others of the grade.
local seriesSlot(i) = ui.sprite('Slot' + i, 'Circle', [28, 28], ui.alpha(ui.color.edge, 0.9)).at(-40 + 40 * i, 0).add([
  ui.icon('Won', 'IconCheck', 18, ui.color.good).hidden(),
  ui.icon('Lost', 'IconClose', 18, ui.color.bad).hidden(),
]).hidden();
local gradeRow = ui.box('Row', [Page - 20, RowHeight], rowLook(Page - 20) + [
  ui.label('Place', '', 'number', [56, 32]).left(4),
  ui.box('Player', [Page - 120, RowHeight], playerParts(Page - 120)).left(60).with(playerInfo()),
  ui.box('Series', [140, RowHeight], [seriesSlot(i) for i in [0, 1, 2]]).right(12),
  ui.box('Points', [140, RowHeight], [ui.label('Score', '', 'number', [120, 30]).tint(ui.color.accent).alignRight().right(8)]).right(12),
]).with(ui.c('PVPGradeArneaPlayerLabel', {
  _bg: './Stripe',
  _selfBG: './Self',
  _rankLabel: './Place',
  _playerInfoLabel: './Player',
  _playerWinTapGroup: './Series',
  _playerWinTaps: ['./Series/Slot' + i for i in [0, 1, 2]],
  _playerWinTaps1: ['./Series/Slot' + i + '/Won' for i in [0, 1, 2]],
  _playerWinTaps2: ['./Series/Slot' + i + '/Lost' for i in [0, 1, 2]],
  _playerScoreGroup: './Points',
  _playerScore: './Points/Score',
  _nomalColor: ui.color.white,
  _selfColor: ui.color.accent,
  _colorUIlabel: ['./Place', './Player/Name', './Points/Score'],
}));
local separator(name, caption) = ui.box(name, [Page - 20, RowHeight], [
  ui.rect('Rule', ui.alpha(ui.color.accent, 0.5), [Page - 40, 2]).at(0, -14),
  ui.label('Label', caption, 'caption', [Page - 40, 26]).tint(ui.color.accent).at(0, 4),
]).hidden();
local seriesColumns = columns('Series', [['Place', 'PVPColumnPlace', 8, 60], ['Player', 'PVPColumnSeries', 66, 400], ['Marks', 'PVPColumnMarks', Page - 160, 140]]);
local gradeColumns = columns('Others', [['Place', 'PVPColumnPlace', 8, 60], ['Player', 'PVPColumnGrade', 66, 400], ['Score', 'PVPColumnScore', Page - 160, 140]]);

local gradePage = ui.box('Grade', PageSize, [
  ui.inset('Mine', [Page, 86], [
    ui.picture('Badge', null, [72, 72]).left(10),
    ui.label('Title', '', 'heading', [420, 36]).alignLeft().set({ maxLines: 1 }).left(94, 16),
    ui.box('Me', [560, 34], [
      ui.label('PlaceCaption', 'PVPMyPlace', 'caption', [110, 26]).alignLeft().left(0),
      ui.label('Place', '', 'number', [60, 30]).tint(ui.color.accent).alignLeft().left(110),
      ui.iconLabel('Score', 'IconStar', '', [130, 30], 'number', ui.color.accent).left(180),
      ui.iconLabel('Wins', 'IconTrophy', '', [110, 30], 'number', ui.color.dim).left(320),
    ]).left(94, -18).with(ui.c('PVPPlayerInfoLabel', { _playerScore: './Score/Label', _playerWinNum: './Wins/Label' })),
    ui.button('Grades', 'PVPGradeList', ui.call('PVPReady', 'OnClickToGradeInfo'), 'secondary', [190, 52], 'IconList').right(14),
  ]).top(0),
  ui.box('Header', [Page, 30], [seriesColumns, gradeColumns.hidden()]).top(92),
  ui.list('Rows', [Page, 320], [Page - 20, RowHeight], [gradeRow, separator('Separator', 'PVPColumnGrade')]).bottom(0),
  ui.box('Wait', [300, 100], [ui.box('Busy', [56, 56], ui.spinner(56)).top(0), ui.label('Label', 'PVPWaitRanks', 'body', [300, 30]).bottom(0)]).at(0, -60),
]).with(ui.c('PVPArneaShow')).with(ui.c('PVPRankGradeArnea', {
  _rankGradeArneaName: './Mine/Title',
  _rankGradeTexture: './Mine/Badge',
  _labelByPlayerTypeTF: './Header',
  _labelByPlayerType1: './Header/Series',
  _labelByPlayerType2: './Header/Others',
  _playerRankLable: './Mine/Me/Place',
  _playerInfoLabel: './Mine/Me',
  _waitPVPData: './Wait',
  _sectionLabelTF: './Rows/Content/Separator',
  _userInfosContentUIGrid: './Rows/Content',
  arneaPlayerLabels: ['./Rows/Content/Row'],
}));

// The world ranking: the season's board and the player's own row under it.
local rankRow = ui.box('Row', [Page - 20, RowHeight], rowLook(Page - 20) + [
  ui.box('Player', [Page - 20, RowHeight], playerParts(Page - 20, true) + [
    ui.label('Score', '', 'number', [130, 30]).tint(ui.color.accent).alignRight().right(12),
  ]).with(playerInfo('./Place', './Score')),
]).with(ui.c('PVPWorldRankLabel', {
  _nomalBG: './Stripe',
  _selfBG: './Self',
  _playerInfo: './Player',
  _labelColors: ['./Player/Place', './Player/Name', './Player/Score'],
  _nomalColor: ui.color.white,
  _selfColor: ui.color.accent,
})).hidden();
local ownRow(name) = ui.inset(name, [Page, 52], [
  ui.rect('Self', ui.alpha(ui.color.accent, 0.16), [Page - 4, 48]),
  ui.box('Player', [Page - 20, RowHeight], playerParts(Page - 20, true) + [
    ui.label('Score', '', 'number', [130, 30]).tint(ui.color.accent).alignRight().right(12),
  ]).with(playerInfo('./Place', './Score')),
]);
local seasonTip(name='Season') = ui.iconLabel(name, 'IconClock', '', [Page, 30], 'strong', ui.color.accent).top(0);
local rankPage = ui.box('Ranking', PageSize, [
  seasonTip(),
  columns('Columns', [['Place', 'PVPColumnPlace', 8, 60], ['Player', 'PVPColumnPlayer', 66, 400], ['Score', 'PVPColumnScore', Page - 160, 140]]).top(34),
  ui.list('Rows', [Page, 318], [Page - 20, RowHeight], [rankRow, separator('AroundMe', 'PVPAroundYou')]).top(66),
  ownRow('Mine').bottom(0),
  ui.box('Wait', [300, 100], [ui.spinner(56).top(0), ui.label('Label', 'PVPWaitRanks', 'body', [300, 30]).bottom(0)]).at(0, -10),
]).with(ui.c('PVPWorldRankShow', {
  _pvpStartTimeTip: './Season/Label',
  _worldRankLabel: './Rows/Content/Row',
  _worldRankBySelfLabel: './Rows/Content/AroundMe',
  _rankContentParent: './Rows/Content',
  _waitRankTip: './Wait',
  _selfInfoLabel: './Mine/Player',
}));

// The season's rewards: the bands of world ranks. The podium's three, with their rifle and this week's holder, stand on
// the left; the bands of currency alone on the right.
local WeaponRow = [430, 106];
local CurrencyRow = [380, 64];
local BandsHeight = 340;
local RowGap = 8;
local weaponBands = std.length([band for band in (import 'arena/tables.libsonnet').rewardBands if std.objectHas(band, '_rewardWeaponData')]);
local amount(name, icon, size) = ui.iconLabel(name, icon, '', size, 'number');
local rewardFields = {
  _rankNum: './Place',
  _rewardDiamonds: './Amounts/Diamonds',
  _rewardDiamondsNum: './Amounts/Diamonds/Label',
  _rewardCoins: './Amounts/Coins',
  _rewardCoinsNum: './Amounts/Coins/Label',
};
local weaponReward = ui.card('ByWeapon', WeaponRow, [
  ui.sprite('Medal', 'Hexagon', [52, 60], ui.color.coin).left(10).add(ui.label('Place', '', 'heading', [50, 40]).tint(ui.color.ink)),
  ui.clickable(ui.box('Weapon', [190, 92], [showcase.flat('Show', 180), ui.icon('More', 'IconSearch', 20, ui.color.dim).topRight(2, 2)]), ui.call('..', 'OnClickToWeapon')).left(68),
  ui.box('Amounts', [160, 64], [amount('Diamonds', 'Diamond', [150, 28]).top(0), amount('Coins', 'Coin', [150, 28]).bottom(0)]).right(8, 16),
  ui.box('Holder', [160, 26], [
    ui.box('Player', [160, 26], [
      ui.picture('Flag', null, [30, 20]).left(0),
      ui.label('Name', '', 'small', [124, 24]).tint(ui.color.text).alignLeft().set({ maxLines: 1 }).left(36),
    ]).with(ui.c('PVPPlayerInfoLabel', { _playerName: './Name', _playerCountryFlag: './Flag' })),
  ]).right(8, -34),
], 'Gold').with(ui.c('PVPRewardInfoLabel', rewardFields {
  _rankNum: './Medal/Place',
  _playerInfo: './Holder/Player',
  _playerInfoShow: './Holder',
  _weaponShowContent: './Weapon/Show',
})).hidden();
local currencyReward = ui.inset('ByCurrency', CurrencyRow, [
  ui.label('Place', '', 'strong', [160, 30]).alignLeft().set({ maxLines: 1 }).left(14),
  ui.box('Amounts', [186, 40], [amount('Diamonds', 'Diamond', [76, 28]).left(0), amount('Coins', 'Coin', [100, 28]).right(0)]).right(10),
]).with(ui.c('PVPRewardInfoLabel', rewardFields)).hidden();
local weaponColumn = -Page / 2 + WeaponRow[0] / 2, currencyColumn = Page / 2 - CurrencyRow[0] / 2;
local firstWeaponY = (BandsHeight - WeaponRow[1]) / 2, firstCurrencyY = (BandsHeight - CurrencyRow[1]) / 2;
local rewardPage = ui.box('Rewards', PageSize, [
  seasonTip(),
  ui.box('Bands', [Page, BandsHeight], [weaponReward, currencyReward]).top(38),
  ownRow('Mine').bottom(0),
]).with(ui.c('PVPRankRewardShow')).with(ui.c('PVPRewardContent', {
  _pvpStartTimeTip: './Season/Label',
  _rewardContentParent: './Bands',
  _rewardInfoLabelByWeapon: './Bands/ByWeapon',
  _rewardInfoLabelByNomal: './Bands/ByCurrency',
  _selfInfoLabel: './Mine/Player',
  _initRankItemLocalPos: [weaponColumn, firstWeaponY, 0],
  _rewardInfoLabelByWeaponSize: [WeaponRow[0], WeaponRow[1] + RowGap],
  // Currency rows count their index from the first band, so the offset takes the weapon rows above them back.
  _initRankItemNomalOffest: [currencyColumn - weaponColumn, firstCurrencyY - firstWeaponY + weaponBands * (CurrencyRow[1] + RowGap), 0],
  _rewardInfoLabelByNomalSize: [CurrencyRow[0], CurrencyRow[1] + RowGap],
}));

local page(name, content) = ui.box(name, PageSize, content).with([ui.c('Panel'), ui.fadeIn(0.12), ui.c('Menu.Window')]).hidden();
local tabButton(name, caption, type, icon) = ui.clickable(ui.box(name, [264, 52], [
  ui.tabFace('On', caption, true, [264, 52], icon).hidden(),
  ui.tabFace('Off', caption, false, [264, 52], icon),
]), ui.call('.', 'OnClickToSelectShowType')).with(ui.c('Menu.PVPWindowShowButton', { _selectShow: './On', _noSelectShow: './Off', _showType: type }));

local lobby = ui.popup('PVPReady', ui.c('Menu.PVPReady', {
  _contentWindowManager: './Frame/Body/Tabs/Pages',
  _arneaWindow: './Frame/Body/Tabs/Pages/GradeTab',
  _rankWindow: './Frame/Body/Tabs/Pages/RankTab',
  _rewardWindow: './Frame/Body/Tabs/Pages/RewardTab',
  _windowShowBtns: ['./Frame/Body/Tabs/Buttons/Row/' + n for n in ['GradeButton', 'RankButton', 'RewardButton']],
  _pvpRankGradeArnea: './Frame/Body/Tabs/Pages/GradeTab/Grade',
  _pvpWorldRankShow: './Frame/Body/Tabs/Pages/RankTab/Ranking',
  _pvpRewardContent: './Frame/Body/Tabs/Pages/RewardTab/Rewards',
  _pvpLevel: './Frame/Body/Card/Level/Badge/Number',
  _pvpLevelTexture: './Frame/Body/Card/Level/Badge',
  _playerNation: './Frame/Body/Card/Country/Flag',
  _nationName: './Frame/Body/Card/Country/Name',
  _playerWeaponDamage: './Frame/Body/Card/Weapon/Damage/Label',
  _playerWeaponTexture: './Frame/Body/Card/Weapon/Picture',
  _weaponDownloadStatus: './Frame/Body/Card/Download',
  _pvpMatch: './Frame/Body/Matching',
}), 'PVPLobbyTitle', [BodyWidth + 48, 612], [
  ui.panel('Card', [CardWidth, 508], [
    ui.clickable(cardLine('Level', 'PVPLobbyLevel', [
      ui.picture('Badge', null, [48, 48]).right(40).add(ui.label('Number', '', 'number', [48, 48]).font(22)),
      ui.icon('More', 'IconNext', 20, ui.color.dim).right(12),
    ]), ui.call('PVPReady', 'OnClickToLevelInfo')).top(10),
    ui.clickable(cardLine('Country', 'PVPLobbyCountry', [
      ui.picture('Flag', null, [48, 32]).left(118),
      ui.label('Name', '', 'strong', [110, 30]).alignRight().set({ maxLines: 1 }).right(40),
      ui.icon('More', 'IconNext', 20, ui.color.dim).right(12),
    ]), ui.call('PVPReady', 'OnClickToCountryFlag')).top(76),
    ui.inset('Weapon', [CardWidth - 20, 128], [
      ui.picture('Picture', null, [270, 84]).top(4),
      ui.iconLabel('Damage', 'IconSkull', '', [270, 34], 'strong').bottom(6),
    ]).top(142),
    delivery.weaponDownload().top(160).hidden(),
    ui.button('Upgrade', 'PVPLobbyUpgrade', [ui.call('PVPReady', 'OnClickToWeaponUpgrade'), menus.goTo('Upgrades')], 'secondary', [CardWidth - 20, 52], 'IconUpgrade').top(280),
    ui.iconLabel('Cost', 'ArenaEnergy', 'PVPLobbyCost', [CardWidth - 40, 30], 'small').bottom(90),
    ui.button('Fight', 'PVPLobbyMatch', ui.call('PVPReady', 'OnClickToMatch'), 'arena', [CardWidth - 20, 70], 'IconSwords').bottom(10).key('Return'),
  ]).left(0),
  ui.box('Tabs', [PageSize[0], 508], [
    ui.box('Buttons', [PageSize[0], 52], ui.grid('Row', [276, 52], [
      tabButton('GradeButton', 'PVPTabGrade', '竞技场', 'IconMedal'),
      tabButton('RankButton', 'PVPTabRanking', '全球排行榜', 'IconGlobe'),
      tabButton('RewardButton', 'PVPTabRewards', '奖励', 'IconGift'),
    ])).top(0),
    ui.box('Pages', PageSize, [
      page('GradeTab', gradePage),
      page('RankTab', rankPage),
      page('RewardTab', rewardPage),
    ]).bottom(0).with(ui.c('Menu.WindowManager')),
  ]).right(0),
  ui.box('Matching', [BodyWidth, 508], [
    ui.rect('Veil', ui.alpha(ui.color.black, 0.72)).fill(-24, -84, -24, -24).blocking(),
    // On a plate of its own, the spinner above the words, clear of the table rows behind the veil.
    ui.panel('Plate', [600, 230], [
      ui.box('Busy', [84, 84], ui.spinner(84)).top(34),
      ui.label('Label', 'PVPLobbyMatching', 'title', [560, 52]).bottom(40),
    ]),
  ]).fill().hidden(),
]);

// Tells of a grade that rose or fell since the last visit.
local gradeChange = ui.popup('PVPGradeChange', ui.c('Menu.PVPGradeChangePopup', {
  _gradeTexture: './Frame/Body/Badge',
  _gradeName: './Frame/Body/Name',
  _gradeChangeTipLabel: './Frame/Body/Tip',
  _gradeUp: './Frame/Body/Up',
  _gradeDown: './Frame/Body/Down',
}), 'PVPGradeChangeTitle', [620, 470], [
  ui.box('Up', [300, 200], [ui.rays(300, ui.color.accent), ui.icon('Arrow', 'IconArrowUp', 44, ui.color.good).topRight(10, 0)]).top(0).hidden(),
  ui.box('Down', [300, 200], [ui.glow(260, ui.color.bad), ui.icon('Arrow', 'IconArrowDown', 44, ui.color.bad).topRight(10, 0)]).top(0).hidden(),
  ui.picture('Badge', null, [170, 170]).top(14),
  ui.label('Name', '', 'title', [520, 48]).top(196),
  ui.label('Tip', '', 'body', [520, 56]).tint(ui.color.text).top(248),
  ui.buttonRow(ui.button('Ok', 'DialogOk', ui.call('PVPGradeChange', 'Dismiss'), 'primary', [220, 60]).key('Return')),
]);

// Every grade group, the player's own lit.
local gradeCell = ui.box('Group', [200, 190], [
  ui.card('Normal', [188, 182], [
    ui.picture('Badge', null, [96, 96]).top(12),
    ui.label('Name', '', 'strong', [170, 30]).set({ maxLines: 1 }).top(112),
    ui.iconLabel('Top', 'IconStar', '', [120, 26], 'caption', ui.color.dim).bottom(10),
  ]),
  ui.card('Current', [188, 182], [
    ui.glow(170, ui.color.accent).top(-20),
    ui.picture('Badge', null, [104, 104]).top(8),
    ui.label('Name', '', 'strong', [170, 30]).tint(ui.color.accent).set({ maxLines: 1 }).top(112),
    ui.iconLabel('Top', 'IconStar', '', [120, 26], 'caption', ui.color.accent).bottom(10),
    ui.tag('Mine', 'PVPGradeYours', ui.color.accent, [96, 26]).topRight(-6, -8),
  ], 'Selected').hidden(),
]).with(ui.c('PVPGradeInfo', {
  _gradeName1: './Current/Name',
  _gradeName2: './Normal/Name',
  _gradeTexture1: './Current/Badge',
  _gradeTexture2: './Normal/Badge',
  _curGrade: './Current',
  _nomalGrade: './Normal',
  _gradeUpNeedNum: './Current/Top/Label',
  _gradeUpNeedNum1: './Normal/Top/Label',
}));
local gradeInfo = ui.popup('PVPGradeInfo', ui.c('Menu.PVPGradeInfoPopup', {
  _gradeInfoGrid: './Frame/Body/Groups',
  pvpGradeInfos: ['./Frame/Body/Groups/Group'],
}), 'PVPGradeInfoTitle', [900, 560], [
  ui.label('Hint', 'PVPGradeInfoHint', 'body', [840, 56]).tint(ui.color.text).top(0),
  ui.grid('Groups', [206, 196], [gradeCell], 4).at(0, -28),
]);

// The countries under which a player may appear.
local countries = (import 'arena/tables.libsonnet').countryCodes;
local countryItem(code) = ui.box('Country' + code, [170, 84], [
  ui.inset('Plate', [164, 80]),
  ui.sprite('Chosen', 'CardSelected', [170, 86]).hidden(),
  ui.picture('Flag', null, [60, 40]).top(8),
  ui.picture('Lit', null, [66, 44]).top(6).hidden(),
  ui.label('Name', '', 'small', [156, 26]).set({ maxLines: 1 }).bottom(6),
]).with([
  ui.c('Toggle', { onChange: [ui.call('PVPCountry', 'ToggleValueChanged')] }),
  ui.c('PVPCountryFlagItem', { _country: code, _countryName: './Name', _countryFlag: './Flag', _countryFlag1: './Lit', _select: './Chosen' }),
]);
local countryPicker = ui.popup('PVPCountry', ui.c('Menu.PVPCountryFlag'), 'PVPCountryTitle', [960, 620], [
  ui.label('Hint', 'PVPCountryHint', 'body', [900, 30]).tint(ui.color.text).top(0),
  ui.list('Countries', [900, 384], [178, 92], [countryItem(code) for code in countries], columns=5).top(38),
  ui.buttonRow(ui.button('Choose', 'PVPCountryChoose', ui.call('PVPCountry', 'OnClickToSelect'), 'primary', [240, 60], 'IconCheck').key('Return')),
]);

// The ladder of arena levels.
local levelPin = ui.box('Pin', [150, 300], [
  ui.card('Back', [140, 240]),
  ui.box('Other', [140, 240], [
    ui.picture('Badge', null, [84, 84]).top(26),
    ui.label('Level', '', 'title', [120, 44]).top(118),
    ui.label('Name', '', 'small', [128, 44]).tint(ui.color.text).top(166),
  ]),
  ui.box('Mine', [140, 240], [
    ui.glow(150, ui.color.accent).top(-10),
    ui.picture('Badge', null, [96, 96]).top(14),
    ui.label('Level', '', 'title', [120, 44]).tint(ui.color.accent).top(112),
    ui.label('Name', '', 'small', [128, 44]).top(152),
  ]).hidden(),
  ui.box('Exp', [120, 40], [ui.bar('Bar', [116, 10]).top(4), ui.label('Label', '', 'caption', [120, 22]).bottom(0)]).at(0, -88).hidden(),
]).with(ui.c('PVPLevelInfoPin', {
  bg: './Back',
  _level: './Other/Level',
  _level1: './Mine/Level',
  _levelName: './Other/Name',
  _levelName1: './Mine/Name',
  _levelTexture: './Other/Badge',
  _levelTexture1: './Mine/Badge',
  _levelExpShow: './Exp',
  _levelExp: './Exp/Label',
  _levelProgress: './Exp/Bar/Fill',
  _levelInfo1: './Other',
  _levelInfo2: './Mine',
})).hidden();
local levelLadder = ui.popup('PVPLevels', ui.c('Menu.PVPLevelInfoPopup', {
  _levelInfoPinParent: './Frame/Body/Ladder/Content',
  _levelInfoPin: './Frame/Body/Ladder/Content/Pin',
  _contentUICenter: './Frame/Body/Ladder/Content',
}), 'PVPLevelsTitle', [1040, 520], [
  ui.label('Hint', 'PVPLevelsHint', 'body', [980, 30]).tint(ui.color.text).top(0),
  ui.list('Ladder', [980, 340], [176, 320], [levelPin], false).top(44).edit('Content', function(content) content.with(ui.c('CenterOnChild', { springStrength: 10 }))),
]);

// What last season's world rank has just paid.
local worldReward = ui.popup('PVPWorldReward', ui.c('Menu.PVPWorldRankRewardPopup', {
  _rewardTip: './Frame/Body/Tip',
  _rewardUIGrid: './Frame/Body/Amounts',
  _rewardHard: './Frame/Body/Amounts/Hard',
  _rewardHardAmount: './Frame/Body/Amounts/Hard/Label',
  _rewardSoft: './Frame/Body/Amounts/Soft',
  _rewardSoftAmount: './Frame/Body/Amounts/Soft/Label',
}), 'PVPWorldRewardTitle', [640, 540], [
  ui.box('Trophy', [200, 130], [ui.rays(240, ui.color.coin), ui.icon('Icon', 'Trophy', 110)]).top(0),
  ui.label('Tip', '', 'strong', [560, 52]).top(140),
  ui.grid('Amounts', [170, 150], [ui.itemCell('Hard', 'Diamond', [150, 140]), ui.itemCell('Soft', 'Coin', [150, 140])]).at(0, -58),
  ui.buttonRow(ui.button('Collect', 'PVPWorldRewardCollect', ui.call('PVPWorldReward', 'Dismiss'), 'primary', [240, 60]).key('Return')),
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
           pieces.videoArt('ArenaEnergy', 170),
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
    gradeChange + menus.registered('_pvpGradeChangePopup'),
    gradeInfo + menus.registered('_pvpGradeInfoPopup'),
    countryPicker + menus.registered('_pvpCountryFlag'),
    levelLadder + menus.registered('_pvpLevelInfoPopup'),
    worldReward + menus.registered('_pvpWorldRankRewardPopup'),
    (import 'hud/arena.libsonnet').networkTip + menus.registered('_networkingTips'),
    pages.tracked(energy) + menus.registered('_notEnoughPVPEnergyPopup') + menus.stacked(menus.level.confirmation - 3),
  ],
}
