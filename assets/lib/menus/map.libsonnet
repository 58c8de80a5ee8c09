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
// A pin's size, and its marker's: the marker's tip stands this far above the pin's middle.
local PinWidth = 104;
local PinHeight = 96;
local Face = 58;
local FaceLift = 19;
local Tip = FaceLift - Face / 2;

// The dark plate under a pin with its caption and, below that, a title or a time.
local plate(labels) = ui.sprite('Plate', 'Chamfer', [PinWidth, 32], ui.alpha(ui.color.night, 0.86)).bottom(0).add(labels);
local kindLabel(name, caption) = ui.label(name, caption, 'strong', [PinWidth - 8, 17]).font(14).set({ maxLines: 1 }).top(1);
// Countdowns keep their small unit letters, as every clock on the map does.
local subLabel(name, color=ui.color.soft) = ui.label(name, '', 'caption', [PinWidth - 8, 13]).font(11).tint(color).set({ maxLines: 1 }).bottom(1);
// Notices stand above a pin, this far above its top.
local Lift = 78;
// The event pin's notice lies over its own face, up to the pin's top.
local NoticeHeight = 60;
local NoticeLift = 18;

// A pin that chooses a kind of mission. `onChange` is bound on the first page; the populator binds the others.
local pin(name, kind, icon, caption, repetition=0, extra={}, children=[], onChange=null) =
  ui.toggle(name, [PinWidth, PinHeight], [
    ui.glow(Face * 1.7).at(0, FaceLift).with(ui.pulse(1.1, 0.8)),
    ui.icon('Face', icon, Face).at(0, FaceLift),
  ], [
    ui.icon('Face', icon, Face - 6).at(0, FaceLift),
  ], onChange, PinToggles).add([
    plate([kindLabel('Kind', caption), subLabel('Mission')]),
    // The chosen pin's plate is underlined in the accent colour.
    ui.rect('Selected', ui.color.accent, [PinWidth - 8, 4]).bottom(-6).hidden(),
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

local storyBar(name) = ui.bar(name, [PinWidth - 16, 7], ui.color.accent, 0).bottom(-12);
local normalPin(onChange=null) = pin('Pin', 'Menu.MapMissionPinNormal', 'PinMain', 'MapPinStory', 0, {
  _primaryProgress: './Progress/Fill',
  _progressDone: './Done',
}, [storyBar('Progress'), ui.icon('Done', 'IconCheck', 22, ui.color.good).topLeft(4, 2).hidden()], onChange);

local Slots = 6;
local specialPin(onChange=null) = pin('Pin', 'Menu.MapMissionPinSpecial', 'PinSpecial', 'MapPinSpecial', 0, {
  _opsProgressCon: [{ _progressShow: './Marks/Row/Mark%d' % i, _progress: './Marks/Row/Mark%d/Won' % i, _progressFill: './Marks/Row/Mark%d/All' % i } for i in std.range(0, Slots - 1)],
  _progressDone: './Done',
}, [
  ui.box('Marks', [PinWidth, 12], ui.row('Row', 15, [
    ui.sprite('Mark%d' % i, 'Slant', [12, 10], ui.alpha(ui.color.text, 0.3)).add([
      ui.sprite('Won', 'Slant', [12, 10], ui.color.bad).hidden(),
      ui.sprite('All', 'Slant', [12, 10], ui.color.good).hidden(),
    ])
    for i in std.range(0, Slots - 1)
  ])).bottom(-15),
  ui.icon('Done', 'IconCheck', 22, ui.color.good).topLeft(4, 2).hidden(),
], onChange);
local repetitionPin(slot, onChange=null) = pin('Pin', 'Menu.MapMissionPin', 'PinFirefight', 'RepeatableMapTitle' + slot, slot, {}, [], onChange);
local dailyPin(onChange=null) = pin('Pin', 'Menu.MapMissionPin', 'PinDaily', 'MapPinDaily', 0, {}, [], onChange);
// Shown by the menu flow when the board is open; it opens the board.
local wantedPin = ui.clickable(ui.box('Pin', [PinWidth, PinHeight], [
  ui.icon('Face', 'PinWanted', Face).at(0, FaceLift),
  plate([kindLabel('Kind', 'WantedBoardTitle'), subLabel('Timer').set({ uppercase: false })]),
  ui.badge('Badge').topRight(14, 0),
  // Rightwards from the pin's face.
  ui.callout('Hint', 'MapWantedHint', [256, 72]).topLeft(22, -Lift).hidden(),
]), menus.goTo('Wanted')).with(ui.c('Menu.MapMissionPinMostWanted', { _timer: './Plate/Timer', _badge: './Badge', _badgeNumber: './Badge/Label', _hint: './Hint' })).hidden();
local eventPinFace = ui.box('Pin', [PinWidth, PinHeight], [
  ui.picture('Picture', null, [Face, Face]).at(0, FaceLift),
  plate([kindLabel('Title', ''), subLabel('Left').set({ uppercase: false })]),
  // Over the pin's own face: the pins stand too close for a notice above or beside one to miss its neighbours.
  ui.callout('Hint', '', [PinWidth, NoticeHeight]).edit('Label', function(label) label.font(13).fill(6, 3)).at(0, NoticeLift).hidden(),
]).with(ui.c('MapTimeLimitedEventPin', { _labelTimeLeft: './Plate/Left', _labelTitle: './Plate/Title', _labelHint: './Hint/Label', _texturePin: './Picture', _hint: './Hint' })).hidden();
local eventPin = ui.clickable(eventPinFace, menus.goTo('TimeLimitedEvent'));
// Shows and locks itself: it needs the second city and the tournaments switched on.
local tournamentPin = ui.clickable(ui.box('Pin', [PinWidth, PinHeight], [
  ui.glow(Face * 1.7, ui.color.coin).at(0, FaceLift).with(ui.pulse(1.1, 0.8)),
  ui.icon('Face', 'PinTournament', Face).at(0, FaceLift),
  ui.icon('Lock', 'PinLocked', Face * 0.6).at(0, FaceLift).hidden(),
  plate([kindLabel('Kind', 'TournamentMapPin'), subLabel('Left', ui.color.coin).set({ uppercase: false })]),
  // Nothing shows it; should something, it covers the pin's own face rather than the row above.
  ui.callout('Hint', '', [PinWidth, 56]).at(0, FaceLift).hidden(),
]), null).with(ui.c('TournamentMapPin', { _labelTimeLeft: './Plate/Left', _hint: './Hint', _lockMask: './Lock', _pinButton: '.' }));

// Each kind of pin stands on its city's map picture where the city says it belongs (`mapPins`): a place, a block or
// a point. The right edge of the page holds the pins of the whole map (the arena above the gift), over the centred
// page.
local Picture = [Page[0] - 16, Page[1] - 16];
local Kinds = ['Main', 'Special', 'MainRepetition', 'SecondaryRepetition', 'DailyMission', 'TimeEvent', 'MostWanted', 'Tournament'];
// The fixed pins stand a few pixels inside the picture's right edge, their plates too.
local Edge = (Picture[0] - PinWidth) / 2 - 6;
local dot(a, b) = std.foldl(function(sum, i) sum + a[i] * b[i], [0, 1, 2], 0);
local unit(v) = local length = std.sqrt(dot(v, v)); [x / length for x in v];
// Where a point of the city shows on the picture that the camera `photo` took, from the picture's middle. The photo
// is 16:9 and fills the page's picture.
local onPicture(photo, point) =
  local forward = unit([photo.towards[i] - photo.from[i] for i in [0, 1, 2]]);
  local right = unit([forward[2], 0, -forward[0]]);
  local up = [forward[1] * right[2] - forward[2] * right[1], forward[2] * right[0] - forward[0] * right[2], forward[0] * right[1] - forward[1] * right[0]];
  local d = [point[i] - photo.from[i] for i in [0, 1, 2]], ahead = dot(d, forward);
  local half = std.tan(photo.fieldOfView * 3.14159265 / 360);
  [dot(d, right) / ahead / (half * 16 / 9) * Picture[0] / 2, dot(d, up) / ahead / half * Picture[1] / 2];
local spot(city, where) =
  if std.isArray(where) then where
  else if std.startsWith(where, 'block.') then local b = city.blocks[std.substr(where, 6, std.length(where) - 6)]; [(b[0] + b[2]) / 2, 0, (b[1] + b[3]) / 2]
  else city.places[where].centre;
local Arena = [Edge, 70];
local Gift = [Edge, -120];
// Pins may touch at their corners, but neither cover each other's marker nor leave the page.
local clear(a, b) = std.abs(a[0] - b[0]) >= PinWidth - 14 || std.abs(a[1] - b[1]) >= PinHeight - 16;
// The event pin's notice reaches higher than its marker, so it keeps a few pixels off the plates around it.
local NoticeGap = 6;
local noticeClear(event, b) =
  local noticeTop = event[1] + NoticeLift + NoticeHeight / 2 + NoticeGap, noticeBottom = event[1] + NoticeLift - NoticeHeight / 2;
  local plateTop = b[1] - PinHeight / 2 + 32, plateBottom = b[1] - PinHeight / 2;
  std.abs(event[0] - b[0]) >= PinWidth || noticeTop <= plateBottom || plateTop <= noticeBottom;
local anchorsOf(city) =
  local anchors = [
    local at = onPicture(city.photos.map, spot(city, city.mapPins[kind]));
    { type: kind, at: [at[0], at[1] - Tip] }
    for kind in Kinds
  ];
  local fixed = [{ type: 'Arena', at: Arena }, { type: 'Gift', at: Gift }];
  local crowded = [
                    anchors[i].type + ' and ' + anchors[j].type
                    for i in std.range(0, std.length(anchors) - 1)
                    for j in std.range(i + 1, std.length(anchors) - 1)
                    if !clear(anchors[i].at, anchors[j].at)
                  ] + [a.type + ' and ' + b.type for a in anchors for b in fixed if !clear(a.at, b.at)]
                  + [
                    "TimeEvent's notice and " + b.type
                    for a in anchors
                    if a.type == 'TimeEvent'
                    for b in anchors + fixed
                    if b.type != 'TimeEvent' && !noticeClear(a.at, b.at)
                  ];
  local outside = [a.type for a in anchors + fixed if std.abs(a.at[0]) > (Picture[0] - PinWidth) / 2 || std.abs(a.at[1]) > (Picture[1] - PinHeight) / 2];
  assert crowded == [] : '%s: the map pins %s stand on each other' % [city.name, std.join(', ', crowded)];
  assert outside == [] : '%s: the map pins %s leave the picture' % [city.name, std.join(', ', outside)];
  anchors;
local anchors = anchorsOf(regions[0].city);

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
  local anchors = anchorsOf(region.city);
  ui.box(region.name, Page, [
    ui.card('Frame', Page).fill(),
    ui.picture('Background', null, [Page[0] - 16, Page[1] - 16]).tint('#ffffff00').fill(8),
    ui.sprite('Shade', 'Glow', [Page[0], 200], ui.alpha(ui.color.night, 0.55)).wide().bottom(),
    ui.box('Anchors', Page, [
      ui.box(anchor.type, [10, 10], if first && std.objectHas(authored, anchor.type) then [authored[anchor.type]] else []).at(anchor.at[0], anchor.at[1])
      for anchor in anchors
    ]).fill() { active: holds },
    // Over the pins, which a locked region does not offer: the city itself, greyed and shut. A region still to come
    // has no city yet: its page keeps the frame's own face around the plate, so that the pins of the whole map stand
    // on the page beside the plate rather than on it.
    ui.box('Locked', Page, [
      ui.rect('Ground', if holds then ui.color.night else ui.alpha(ui.color.night, 0)).fill(8).blocking(),
      // Filled as the open city's picture is, with no dark edge of the ground showing.
      if holds then ui.picture('City', region.city.map, [Page[0] - 16, Page[1] - 16]).set({ keepAspect: false }).tint('#7c8594').fill(8),
      if holds then ui.rect('Veil', ui.alpha(ui.color.night, 0.45)).fill(8),
      ui.box('Seal', [420, 230], [
        ui.sprite('Plate', 'Chamfer', [420, 230], ui.alpha(ui.color.night, 0.82)),
        ui.sprite('Edge', 'ChamferOutline', [420, 230], ui.color.edge),
        ui.icon('Lock', 'PinLocked', 96).top(14),
        ui.label('Text', if holds then 'MapRegionLocked' else 'MapRegionComing', 'heading', [380, 80]).bottom(24),
      ]).at(0, 10),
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
local gift = ui.clickable(ui.box('Gift', [PinWidth, PinHeight], [
  ui.glow(110).with(ui.pulse(1.1, 0.9)),
  ui.box('Face', [PinWidth, PinHeight], ui.picture('Picture', 'Interface/Packs/Starter', [92, 69]).top(4))
  .with([s.c('ScaleTween', { from: [0.8, 0.8, 1], to: [1, 1, 1], duration: 0.3, ease: 'OutBack' }), s.c('TweenTrigger')]),
  ui.tag('Caption', 'MapGift', ui.color.accent, [96, 24]).bottom(2),
]), [ui.call('Map/Gift/Face', 'ResetToBeginning'), ui.call('Map/Gift/Face', 'Play', true), ui.call('Map/Gift', 'OnClickToGift')]).with(s.c('MapGiftPin'));

// Shown by the menu flow once the arena opens.
local arena = ui.clickable(ui.box('Arena', [PinWidth, PinHeight], [
  ui.icon('Face', 'PinArena', Face).at(0, FaceLift),
  plate([
    kindLabel('Caption', 'MapArena'),
    // The season countdown keeps its small unit letters (4d11h59m).
    subLabel('Time').set({ uppercase: false }),
  ]),
  // Leftwards, over the map, clear of the mission browser beside it.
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
    // Clear of Start, which stands below the mission.
    ui.tag('Done', 'MapCompleted', ui.color.good, [130, 30]).bottomRight(0, 14).hidden(),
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
local guideHint(name, at) = ui.pointer(name).at(at[0], at[1] + PinHeight / 2 + 10).with(ui.c('Menu.HintDisplay')).hidden();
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
  ui.box('Map', [Page[0] + 40, Page[1] + 20], [strip, templates, gift.at(Gift[0], Gift[1]), arena.at(Arena[0], Arena[1])] + guideHints + [tip]).lowLeft(ui.margin - 20, ui.margin + 20).with(ui.slideIn(-120, 0)),
  browser.lowRight(ui.margin, ui.margin).with(ui.slideIn(160, 0)),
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
