// The region map: a strip of region pages with their pins, and the mission browser that starts the chosen mission.
local regions = import 'campaign/regions.libsonnet';
local delivery = import 'delivery.libsonnet';
local specops = import 'events/specops.libsonnet';
local requirements = import 'menus/arsenal/requirements.libsonnet';
local menus = import 'menus/menus.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local Page = [760, 440];
local PinToggles = 31;
// A pin's width, and the room between the middles of two pins side by side: five to a row.
local PinWidth = 140;
local Column = 148;

// The dark plate under a pin with its caption and, below that, a title or a time.
local plate(labels) = ui.sprite('Plate', 'Chamfer', [PinWidth, 40], ui.alpha(ui.color.night, 0.86)).bottom(0).add(labels);
// Notices stand above the top row of pins, in the band along the page's top edge, this far above the pin's top.
local Lift = 78;

// A pin that chooses a kind of mission. `onChange` is bound on the first page; the populator binds the others.
local pin(name, kind, icon, caption, repetition=0, extra={}, children=[], onChange=null) =
  ui.toggle(name, [PinWidth, 150], [
    ui.glow(160).at(0, 24).with(ui.pulse(1.1, 0.8)),
    ui.icon('Face', icon, 96).at(0, 24),
  ], [
    ui.icon('Face', icon, 84).at(0, 24),
  ], onChange, PinToggles).add([
    plate([
      ui.label('Kind', caption, 'strong', [PinWidth - 10, 22]).font(17).set({ maxLines: 1 }).top(1),
      ui.label('Mission', '', 'caption', [PinWidth - 10, 18]).font(13).tint(ui.color.soft).set({ maxLines: 1 }).bottom(1),
    ]),
    ui.icon('Selected', 'IconCrosshair', 30, ui.color.accent).topRight(4, 4).hidden(),
    ui.box('Unselected', [10, 10]).topRight(),
    ui.box('Available', [10, 10]).topLeft(),
    children,
  ]).with(ui.c(kind, {
    _levelType: std.get({ PinMain: 'Normal', PinSpecial: 'Special', PinFirefight: 'Repetition', PinDaily: 'Daily' }, icon),
    _repetitionIndex: repetition,
    _missionLabel: './Plate/Mission',
    _selectLabel: './Selected',
    _unSelect: './Unselected',
    _available: './Available',
  } + extra));

local storyBar(name) = ui.bar(name, [120, 10], ui.color.accent, 0).bottom(-16);
local normalPin(onChange=null) = pin('Pin', 'Menu.MapMissionPinNormal', 'PinMain', 'MapPinStory', 0, {
  _primaryProgress: './Progress/Fill',
  _progressDone: './Done',
}, [storyBar('Progress'), ui.icon('Done', 'IconCheck', 28, ui.color.good).topLeft(6, 4).hidden()], onChange);

local Slots = 6;
local specialPin(onChange=null) = pin('Pin', 'Menu.MapMissionPinSpecial', 'PinSpecial', 'MapPinSpecial', 0, {
  _opsProgressCon: [{ _progressShow: './Marks/Row/Mark%d' % i, _progress: './Marks/Row/Mark%d/Won' % i, _progressFill: './Marks/Row/Mark%d/All' % i } for i in std.range(0, Slots - 1)],
  _progressDone: './Done',
}, [
  ui.box('Marks', [PinWidth, 16], ui.row('Row', 20, [
    ui.sprite('Mark%d' % i, 'Slant', [16, 14], ui.alpha(ui.color.text, 0.3)).add([
      ui.sprite('Won', 'Slant', [16, 14], ui.color.bad).hidden(),
      ui.sprite('All', 'Slant', [16, 14], ui.color.good).hidden(),
    ])
    for i in std.range(0, Slots - 1)
  ])).bottom(-20),
  ui.icon('Done', 'IconCheck', 28, ui.color.good).topLeft(6, 4).hidden(),
], onChange);
local repetitionPin(slot, onChange=null) = pin('Pin', 'Menu.MapMissionPin', 'PinFirefight', 'RepeatableMapTitle' + slot, slot, {}, [], onChange);
local dailyPin(onChange=null) = pin('Pin', 'Menu.MapMissionPin', 'PinDaily', 'MapPinDaily', 0, {}, [], onChange);
// Shown by the menu flow when the board is open; it opens the board.
local wantedPin = ui.clickable(ui.box('Pin', [PinWidth, 150], [
  ui.icon('Face', 'PinWanted', 96).at(0, 24),
  plate([
    ui.label('Kind', 'WantedBoardTitle', 'strong', [PinWidth - 10, 22]).font(17).set({ maxLines: 1 }).top(1),
    ui.label('Timer', '', 'caption', [PinWidth - 10, 18]).font(13).tint(ui.color.soft).set({ maxLines: 1, uppercase: false }).bottom(1),
  ]),
  ui.badge('Badge').topRight(24, 2),
  // Rightwards, clear of the event's notice beside it.
  ui.callout('Hint', 'MapWantedHint', [256, 72]).topLeft(22, -Lift).hidden(),
]), menus.goTo('Wanted')).with(ui.c('Menu.MapMissionPinMostWanted', { _timer: './Plate/Timer', _badge: './Badge', _badgeNumber: './Badge/Label', _hint: './Hint' })).hidden();
local eventPinFace = ui.box('Pin', [PinWidth, 150], [
  ui.picture('Picture', null, [96, 96]).at(0, 24),
  plate([
    ui.label('Title', '', 'strong', [PinWidth - 10, 22]).font(17).set({ maxLines: 1 }).top(1),
    // Countdowns keep their small unit letters, as every clock on the map does.
    ui.label('Left', '', 'caption', [PinWidth - 10, 18]).font(13).tint(ui.color.soft).set({ maxLines: 1, uppercase: false }).bottom(1),
  ]),
  // Narrow enough to leave the band's right half to the most-wanted and arena notices.
  ui.callout('Hint', '', [200, 72]).edit('Label', function(label) label.font(17)).top(-Lift).hidden(),
]).with(ui.c('MapTimeLimitedEventPin', { _labelTimeLeft: './Plate/Left', _labelTitle: './Plate/Title', _labelHint: './Hint/Label', _texturePin: './Picture', _hint: './Hint' })).hidden();
local eventPin = ui.clickable(eventPinFace, menus.goTo('TimeLimitedEvent'));
// Shows and locks itself: it needs the second city and the tournaments switched on.
local tournamentPin = ui.clickable(ui.box('Pin', [PinWidth, 150], [
  ui.glow(160, ui.color.coin).at(0, 24).with(ui.pulse(1.1, 0.8)),
  ui.icon('Face', 'PinTournament', 96).at(0, 24),
  ui.icon('Lock', 'PinLocked', 56).at(0, 24).hidden(),
  plate([
    ui.label('Kind', 'TournamentMapPin', 'strong', [PinWidth - 10, 22]).font(17).set({ maxLines: 1 }).top(1),
    ui.label('Left', '', 'caption', [PinWidth - 10, 18]).font(13).tint(ui.color.coin).set({ maxLines: 1, uppercase: false }).bottom(1),
  ]),
  // Nothing shows it; should something, it covers the pin's own face rather than the row above.
  ui.callout('Hint', '', [PinWidth, 56]).at(0, 24).hidden(),
]), null).with(ui.c('TournamentMapPin', { _labelTimeLeft: './Plate/Left', _hint: './Hint', _lockMask: './Lock', _pinButton: '.' }));

// Where each kind of pin stands on a page: two rows of five, under a band that the notices use. The last place of
// each row holds a pin of the whole map (the arena above the gift), which stands over the centred page.
local TopRow = 50;
local BottomRow = -125;
local column(i) = (i - 2) * Column;
local anchors = [
  { type: 'Main', at: [column(0), TopRow] },
  { type: 'Special', at: [column(1), TopRow] },
  { type: 'MainRepetition', at: [column(0), BottomRow] },
  { type: 'SecondaryRepetition', at: [column(1), BottomRow] },
  { type: 'DailyMission', at: [column(2), BottomRow] },
  { type: 'TimeEvent', at: [column(2), TopRow] },
  { type: 'MostWanted', at: [column(3), TopRow] },
  { type: 'Tournament', at: [column(3), BottomRow] },
];

local page(region, index) =
  local first = index == 0;
  local bind = if first then ui.call('../../..', 'ToggleValueChanged') else null;
  local authored = {
    Main: normalPin(bind),
    Special: specialPin(bind),
    MainRepetition: repetitionPin(0, bind),
    SecondaryRepetition: repetitionPin(1, bind),
    DailyMission: dailyPin(bind),
    // As the populator places them on the other pages: the event pin decides for itself whether it stays, and the
    // menu flow shows the most-wanted pin.
    TimeEvent: eventPin { active: true },
    MostWanted: wantedPin,
  };
  local holds = 'missions' in region;
  ui.box(region.name, Page, [
    ui.card('Frame', Page).fill(),
    ui.picture('Background', null, [Page[0] - 16, Page[1] - 16]).tint('#ffffff00').fill(8),
    ui.sprite('Shade', 'Glow', [Page[0], 200], ui.alpha(ui.color.night, 0.55)).wide().bottom(),
    ui.box('Anchors', Page, [
      ui.box(anchor.type, [10, 10], if first && std.objectHas(authored, anchor.type) then [authored[anchor.type]] else []).at(anchor.at[0], anchor.at[1])
      for anchor in anchors
    ]).fill() { active: holds },
    // Over the pins, which a locked region does not offer.
    ui.box('Locked', Page, [
      ui.rect('Veil', ui.alpha(ui.color.night, 0.9)).fill(8).blocking(),
      ui.icon('Lock', 'PinLocked', 120).at(0, 40),
      ui.label('Text', if holds then 'MapRegionLocked' else 'MapRegionComing', 'heading', [560, 80]).at(0, -80),
    ]).fill().hidden(),
    if holds then delivery.regionDownload().bottom(16),
  ]).with(ui.c('Menu.Region', {
    _data: 'Regions/' + region.name,
    _lockedObject: './Locked',
    _unlockedBackground: './Background',
    [if holds then '_downloadStatus']: './Download',
    _regionPinsWaypoints: [{ pinTransform: './Anchors/' + anchor.type, pinType: anchor.type } for anchor in anchors],
  } + if first then {
    _normalMissionPin: './Anchors/Main/Pin',
    _specialMissionPin: './Anchors/Special/Pin',
    _repetitionMissionTypeToggles: ['./Anchors/MainRepetition/Pin', './Anchors/SecondaryRepetition/Pin'],
    _dailyMissionTypeToggle: './Anchors/DailyMission/Pin',
  } else {}));

// The pages are the content's own children, so that the centring finds them.
local strip = ui.list('Regions', [Page[0] + 40, Page[1] + 20], [Page[0] + 40, Page[1]], std.mapWithIndex(function(i, r) page(r, i), regions), false)
              .edit('Content', function(content) content.with([
  ui.c('CenterOnChild', { springStrength: 10 }),
  ui.c('Menu.RegionsPinsPopulator', {
    _pinPrefabs: [
      { pinInstance: 'Templates/' + name, pinType: type }
      for name in ['Main', 'Special', 'MainRepetition', 'SecondaryRepetition', 'DailyMission', 'TimeEvent', 'MostWanted', 'Tournament']
      for type in [{ Main: 'Main', Special: 'Special', MainRepetition: 'MainRepetition', SecondaryRepetition: 'SecondaryRepetition', DailyMission: 'DailyMission', TimeEvent: 'TimeEvent', MostWanted: 'MostWanted', Tournament: 'Tournament' }[name]]
    ],
    _tutorialPopups: 'Menus',
    _mapsScrollView: '..',
  }),
]));

local templates = ui.group('Templates', [
  ui.group('Main', normalPin()),
  ui.group('Special', specialPin()),
  ui.group('MainRepetition', repetitionPin(0)),
  ui.group('SecondaryRepetition', repetitionPin(1)),
  ui.group('DailyMission', dailyPin()),
  ui.group('TimeEvent', eventPin),
  ui.group('MostWanted', wantedPin),
  ui.group('Tournament', tournamentPin),
]) { active: false };

// Opens the first gift pack that the player lacks; it hops when tapped.
local gift = ui.clickable(ui.box('Gift', [PinWidth, 132], [
  ui.glow(150).with(ui.pulse(1.1, 0.9)),
  ui.box('Face', [132, 132], ui.picture('Picture', 'Interface/Packs/Starter', [120, 90]).top(8))
  .with([s.c('ScaleTween', { from: [0.8, 0.8, 1], to: [1, 1, 1], duration: 0.3, ease: 'OutBack' }), s.c('TweenTrigger')]),
  ui.tag('Caption', 'MapGift', ui.color.accent, [112, 28]).bottom(4),
]), [ui.call('Map/Gift/Face', 'ResetToBeginning'), ui.call('Map/Gift/Face', 'Play', true), ui.call('Map/Gift', 'OnClickToGift')]).with(s.c('MapGiftPin'));

// Shown by the menu flow once the arena opens.
local arena = ui.clickable(ui.box('Arena', [PinWidth, 150], [
  ui.icon('Face', 'PinArena', 96).at(0, 24),
  plate([
    ui.label('Caption', 'MapArena', 'strong', [PinWidth - 10, 22]).font(17).set({ maxLines: 1 }).top(1),
    ui.label('Time', '', 'caption', [PinWidth - 10, 18]).font(13).tint(ui.color.soft).set({ maxLines: 1, uppercase: false }).bottom(1),
  ]),
  // Leftwards, over the map, clear of the mission browser beside it and of the event's notice.
  ui.callout('Tip', 'MapArenaTip', [256, 72]).topRight(0, -Lift).hidden(),
]), ui.call('Map/Arena', 'OnClickToPVP')).with(s.c('MapPVPPin', { _pvpTime: './Plate/Time', tutorialTip: './Tip' })).hidden();

local arrow(name, icon, onClick) = ui.iconButton(name, icon, onClick, 56);
local reward(name, icon) = ui.iconLabel(name, icon, '', [170, 34]);

local browser = ui.panel('Browser', [420, 552], [
  ui.box('Region', [396, 60], [
    arrow('Previous', 'IconBack', ui.call('Windows/Missions', 'PreviousRegion')).left(),
    ui.label('Name', '', 'heading', [260, 44]).set({ maxLines: 1, uppercase: true }),
    arrow('Next', 'IconNext', ui.call('Windows/Missions', 'NextRegion')).right(),
  ]).top(12),
  ui.divider(380).top(80),
  ui.box('Mission', [396, 380], [
    ui.box('Numbers', [396, 40], [
      arrow('Previous', 'IconBack', ui.call('Windows/Missions', 'PreviousMission')).sized(44, 44).left(),
      ui.label('Number', '', 'strong', [260, 30]).tint(ui.color.accent),
      ui.label('Repetition', '', 'strong', [260, 30]).tint(ui.color.accent).hidden(),
      arrow('Next', 'IconNext', ui.call('Windows/Missions', 'NextMission')).sized(44, 44).right(),
    ]).top(0),
    ui.label('Title', '', 'title', [380, 48]).set({ maxLines: 1 }).top(48),
    ui.label('Brief', '', 'body', [380, 150]).font(20).alignLeft().alignTop().top(104),
    ui.box('Rewards', [396, 40], [
      reward('Coins', 'Coin').left(0),
      reward('XP', 'IconStar').right(0),
    ]).bottom(40),
    ui.iconLabel('Cost', 'Energy', '', [150, 34]).bottomLeft(0, 0),
    ui.tag('Done', 'MapCompleted', ui.color.good, [130, 30]).bottomRight(0, 2).hidden(),
  ]).top(96).hidden(),
  ui.box('Empty', [396, 300], ui.label('Text', 'MapNoMission', 'heading', [360, 120])).top(120).hidden(),
  ui.box('Locked', [396, 300], [
    ui.icon('Lock', 'PinLocked', 96).top(10),
    ui.label('Text', 'MapRegionLockedHint', 'body', [360, 120]).top(120),
  ]).top(110).hidden(),
  ui.box('DailyLocked', [396, 300], [
    ui.label('Title', '', 'heading', [360, 44]).top(20),
    ui.label('Timer', '', 'strong', [360, 40]).tint(ui.color.accent).top(80),
  ]).top(110).hidden(),
  ui.box('Boost', [396, 40], ui.label('Text', '', 'small', [380, 40]).tint(ui.color.good)).bottom(96).hidden(),
  ui.iconButton('Video', 'IconVideo', ui.call('Windows/Missions', 'OnClickToWatchVideo'), 56).bottomLeft(12, 16).hidden(),
  // Wins the whole region; only with the quick-pass switch.
  ui.iconButton('PassRegion', 'IconSkip', ui.call('Windows/Missions', 'OnClickToRegionUnlock'), 56, 'danger').bottomLeft(76, 16).with(ui.c('ShowByTest')),
  ui.button('Start', 'MapStart', ui.call('Windows/Missions', 'TryStartMission'), size=[300, 72], icon='IconPlay').bottomRight(12, 12).key('Return'),
  ui.pointer('StartHint').at(48, -190).with(ui.c('Menu.HintDisplay')).hidden(),
]);

// The guidance of new players points at the pins of the centred page: from above a pin of the top row, and into
// the face of one of the bottom row, since the captions of the row above leave no room over it.
local guideHint(name, at) = ui.pointer(name).at(at[0], at[1] + if at[1] == TopRow then 58 else 14).with(ui.c('Menu.HintDisplay')).hidden();
local guideHints = [
  guideHint('NormalHint', anchors[0].at),
  guideHint('SpecialHint', anchors[1].at),
  guideHint('RepetitionHint', anchors[2].at),
  guideHint('RepetitionAggressiveHint', anchors[2].at),
  guideHint('DailyHint', anchors[4].at),
];

// What the guidance says about the map, over its top edge.
local tip = ui.callout('Tip', 'MissionScreenText', [600, 56]).top(-62).hidden();

local missions = ui.window('Missions', ui.c('Menu.Missions', {
  _missionTitleLabel: 'Browser/Mission/Title',
  _missionDescriptionLabel: 'Browser/Mission/Brief',
  _missionTypeLabelNumbers: 'Browser/Mission/Numbers/Number',
  _missionRepetitionLabelNumbers: 'Browser/Mission/Numbers/Repetition',
  _missionTypeNumberText: 'MapMissionNumber',
  _missionRepetitionNumberFormat: 'MapRepetitionNumber',
  _missionCompletedWidget: 'Browser/Mission/Done',
  _missionWinTimesText: 'MapWins',
  _missionNextButton: 'Browser/Mission/Numbers/Next',
  _missionPreviousButton: 'Browser/Mission/Numbers/Previous',
  _missionEnergyCostLabel: 'Browser/Mission/Cost/Label',
  _missionTypeInfo: 'Browser/Mission',
  _missionEmptyInfo: 'Browser/Empty',
  _regionLockedInfo: 'Browser/Locked',
  _dailyLockedInfo: 'Browser/DailyLocked',
  _dailyLockedLabelNumbers: 'Browser/DailyLocked/Title',
  _dailyLockedTimer: 'Browser/DailyLocked/Timer',
  _recommendedParamsPopup: 'Popups/RecommendedParams',
  _requiredParamsPopup: 'Popups/RequiredParams',
  _oneLineParamsPopup: 'Popups/OneLineParams',
  _softCurrencyText: 'MapCoins',
  _softCurrencyRewardLabel: 'Browser/Mission/Rewards/Coins/Label',
  _xpRewardText: 'MapXP',
  _xpRewardLabel: 'Browser/Mission/Rewards/XP/Label',
  _regionNameLabel: 'Browser/Region/Name',
  _regionNextButton: 'Browser/Region/Next',
  _regionPreviousButton: 'Browser/Region/Previous',
  _regionCenterChild: 'Map/Regions/Content',
  _upgrades: 'Windows/Upgrades',
  _missionStartButton: 'Browser/Start',
  _specOpsPresentation: 'Popups/SpecOps',
  _waitDownloadPopup: 'Popups/WaitDownload',
  _weaponDownloadStatus: 'Popups/WaitDownload/Frame/Body/Download',
  _watchVideoButton: 'Browser/Video',
  _topText: 'Browser/Boost',
  _labelTopText: 'Browser/Boost/Text',
  _getRewardPop: 'Popups/Reward',
}), [
  menus.backdrop('Workshop'),
  ui.screenTitle('MapTitle'),
  ui.box('Map', [Page[0] + 40, Page[1] + 20], [strip, templates, gift.at(column(4), BottomRow), arena.at(column(4), TopRow)] + guideHints + [tip]).bottomLeft(ui.margin - 20, ui.margin + 20).with(ui.slideIn(-120, 0)),
  browser.bottomRight(ui.margin, ui.margin).with(ui.slideIn(160, 0)),
]);

local waitDownload = ui.popup('WaitDownload', ui.c('Menu.PopupWindow'), 'MapWaitDownloadTitle', [560, 320], [
  ui.label('Text', 'MapWaitDownloadText', size=[500, 80]).top(0),
  delivery.weaponDownload().at(0, -20),
  ui.buttonRow([ui.button('Ok', 'DialogOk', ui.call('WaitDownload', 'Dismiss'))]),
]);

local cover = ui.rect('Cover', ui.color.night).fill().blocking().with(ui.c('AlphaTween', { from: 1, to: 0, duration: 0.35, ease: 'InOutQuad' }));
local specOps = ui.modal('SpecOps', ui.c('Menu.SpecOpsPresentation', {
  _cardList: './Content/Lane/Strip',
  _bottonbar: './Content/Bar',
  _showBarDelay: 0.8,
  _currentCityTitle: './Content/City',
  _fade: './Cover',
  _content: './Content',
  _tweensDismiss: ['./Content/Bar'],
  _control: 'Menus',
}), [
  ui.box('Content', [1280, 720], [
    ui.label('Kicker', 'SpecOpsKicker', 'caption', [600, 30]).tint(ui.color.accent).top(150),
    ui.label('City', '', 'title', [900, 60]).top(184),
    specops.strip('Strip', [1200, 300]),
    ui.box('Bar', [1280, 120], [
      ui.rect('Plate', ui.alpha(ui.color.night, 0.9)).fill(),
      ui.button('Continue', 'SpecOpsContinue', ui.call('SpecOps', 'OnContinue'), size=[320, 72], icon='IconPlay').key('Return'),
    ]).wide().bottom().with(ui.c('PositionTween', { from: [0, -140, 0], to: [0, 0, 0], duration: 0.3, ease: 'OutQuad', relative: true })).hidden(),
  ]).fill().hidden(),
  cover,
], 0.96);

{
  windows: [missions],
  screens: [menus.screen('Map', ['Missions']) + menus.controlled('_mapScreen')],
  popups: requirements.popups('Windows/Missions') + [waitDownload + menus.registered('_waitDownloadPopup'), specOps + menus.stacked(menus.level.dialog)],
  control: { _pinsPopulator: 'Windows/Missions/Map/Regions/Content' },
}
