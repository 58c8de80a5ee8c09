// The hub, from which every other screen is reached: the equipped weapon on its stand, and the daily gifts.
local regions = import 'campaign/regions.libsonnet';
local menus = import 'menus/menus.libsonnet';
local ui = import 'ui.libsonnet';

// The first region's page of the map, whose pins the guidance shows one kind at a time.
local page0 = 'Windows/Missions/Map/Regions/Content/' + regions[0].name + '/Anchors/';

local call(method) = ui.call('Windows/Hub', method);
// Points down at the place that the guidance of new players sends them to.
local guide(name, height) = ui.pointer(name).at(0, height / 2).with(ui.c('Menu.HintDisplay')).hidden();
// The missions button has the gifts above it, so its pointer comes in from the left.
local guideFromLeft(name, width) = ui.pointer(name).turn(90).at(-width / 2 - 6, 0).with(ui.c('Menu.HintDisplay')).hidden();

// A gift of the hub: its pack's picture, a caption and, for the daily packs, the time left today.
local gift(name, picture, caption, method, timed=false) = ui.clickable(ui.card(name, [132, 132], [
  ui.glow(120).top(4),
  ui.picture('Picture', 'Interface/Packs/' + picture, [112, 84]).top(6),
  ui.label('Caption', caption, 'caption', [124, 20]).font(15).set({ maxLines: 1 }).bottom(if timed then 26 else 8),
  if timed then ui.iconLabel('Time', 'IconClock', '', [118, 22], 'small', ui.color.soft).bottom(4),
]), call(method)).with(ui.pulse(1.03, 1.2));

local hub = ui.window('Hub', ui.c('Menu.Hub', {
  _rifleView: 'Showcase',
  _weaponInfo: 'Windows/WeaponInfo',
  _upgrades: 'Windows/Upgrades',
  _ordersReady: 'Places/Row/Upgrades/Ready',
  _arsenalDiscount: 'Places/Row/Arsenal/Sale',
  _arsenalBlowout: 'Places/Row/Arsenal/Blowout',
  _arsenalDiscountLabels: ['Places/Row/Arsenal/Sale/Label'],
  _discountText: 'ArsenalDiscount',
  _btnGiftDailyCoin: 'Gifts/Grid/DailyCoins',
  _giftDialyCoinLimitTime: 'DailyCoins/Time/Label',
  _btnGiftDailyDiamond: 'Gifts/Grid/DailyDiamonds',
  _giftDialyDiamondLimitTime: 'DailyDiamonds/Time/Label',
  _btnWeaponWatchVideo: 'Gifts/Grid/VideoWeapon',
  _defaultMonthlyBtn: 'Gifts/Grid/Monthly',
  _giftBtnsGrid: 'Gifts/Grid',
  _sniperCertificateBtn: 'Gifts/Grid/Certificate',
  _buttonDialogPopup: 'Popups/ButtonDialog',
  _control: 'Menus',
  _upgradeScreen: 'Screens/UpgradesScreen',
}), [
  menus.backdrop('Workshop'),
  menus.behind(ui.group('Halo', ui.picture('Beams', 'Interface/Rays', [900, 900]).tint(ui.alpha(ui.color.info, 0.12))
                                .with(ui.c('SimpleRotator', { _axis: [0, 0, 1], _rotationSpeed: -4 }))), 2),
  ui.screenTitle('HubTitle'),
  // From the right, so that however many are offered, they end above the missions button.
  ui.box('Gifts', [420, 132], ui.grid('Grid', [140, 132], [
    gift('DailyCoins', 'Daily', 'HubDailyCoins', 'OnClickToDailyCoinsGift', true),
    gift('DailyDiamonds', 'Diamonds1', 'HubDailyDiamonds', 'OnClickToDailyDiamondsGift', true),
    gift('Monthly', 'Monthly', 'HubMonthly', 'OnClickToMonthlyGift'),
    gift('Certificate', 'Certificate', 'HubCertificate', 'OnClickToSniperCertificatePack').hidden(),
    gift('VideoWeapon', 'Sniper', 'HubVideoWeapon', 'OnClickToWatchVideoWeapon').hidden(),
  ], 0, [1, 0.5]).at(144, 0)).bottomRight(ui.margin, ui.margin + 104).with(ui.slideIn(360, 0)),
  ui.box('Places', [440, 120], ui.row('Row', 148, [
    ui.tile('Arsenal', 'HubArsenal', 'IconSniper', menus.goTo('ArsenalCategories')).add([
      ui.tag('Sale', '', ui.color.bad, [84, 26]).topRight(-8, -8).hidden(),
      ui.tag('Blowout', 'HubBlowout', ui.color.accent, [96, 26]).topRight(-8, -8).hidden(),
      guide('GoHint', 120),
    ]),
    ui.tile('Upgrades', 'HubUpgrades', 'IconWrench', menus.goTo('Upgrades')).add([ui.badge('Ready').topRight(-6, -6).hidden(), guide('GoHint', 120)]),
    ui.tile('Store', 'HubStore', 'IconCart', [call('OnClickToStore'), ui.call('Windows/Hub/Places/Row/Store', 'ButtonClicked')])
    .with(ui.c('StoreAnalytics', { _location: 'Hub' })),
  ])).bottomLeft(ui.margin - 6, ui.margin).with(ui.slideIn(0, -160)),
  (import 'menus/offers.libsonnet').specialOffers.at(260, 205),
  ui.button('Missions', 'HubMissions', menus.goTo('Map'), size=[320, 88], icon='IconCrosshair')
  .bottomRight(ui.margin, ui.margin).with(ui.slideIn(360, 0)).key('Return').add(guideFromLeft('GoHint', 320)),
]);

{
  windows: [hub],
  screens: [menus.screen('Hub', ['WeaponStand', 'WeaponInfo', 'Hub']) + menus.controlled('_hubScreen') + menus.registered('_hub')],
  // Points at the back button, over the windows.
  overlays: [
    // Sized, so that they keep to their corners whatever the window's shape.
    ui.box('BackHint', [56, 56], ui.pointer().turn(180)).topLeft(ui.margin, ui.topBarHeight + 60).with(ui.c('Menu.HintDisplay')).hidden(),
    // Points up at the coins' add button of the top bar.
    ui.box('CoinsHint', [56, 56], ui.pointer().turn(180)).topRight(276, ui.topBarHeight - 30).with(ui.c('Menu.HintDisplay')).hidden(),
  ],
  components: [ui.c('Menu.TutorialPopups', {
    _control: '.',
    _home: 'Windows/Home',
    _homeScreen: 'Screens/HomeScreen',
    _hubScreen: 'Screens/HubScreen',
    _arsenalScreen: 'Screens/ArsenalScreen',
    _missionsScreen: 'Screens/MapScreen',
    _upgradesScreen: 'Screens/UpgradesScreen',
    _arsenal: 'Windows/Arsenal',
    _missions: 'Windows/Missions',
    _upgrades: 'Windows/Upgrades',
    _backButton: 'Chrome/Back',
    _dialogPopup: 'Popups/Dialog',
    _dailyBonusPopup: 'Popups/DailyBonus',
    _buttonDialogPopup: 'Popups/ButtonDialog',
    _buyWeaponThanks: 'Popups/WeaponThanks',
    _buyThanks: 'Popups/WeaponThanks',
    _goMissionsHint: 'Windows/Hub/Missions/GoHint',
    _goUpgradesHint: 'Windows/Hub/Places/Row/Upgrades/GoHint',
    _moreCurrenciesHint: 'Overlays/CoinsHint',
    _goArsenalHint: 'Windows/Hub/Places/Row/Arsenal/GoHint',
    _optionsScreen: 'Popups/Options',
    _missionsDialogText: 'DialogMissionsTutorial',
    _multiKillDialogText: 'DialogMultiKillTutorial',
    _specOpsDialogText: 'DialogSpecOpsTutorial',
    _missionsScreenTip: 'Windows/Missions/Map/Tip',
    _labelMissionsScreenTip: 'Windows/Missions/Map/Tip/Label',
    _repetitionMissionsPin: page0 + 'MainRepetition/Pin',
    _specialMissionsPin: page0 + 'Special/Pin',
    _multiKillMissionsPin: page0 + 'SecondaryRepetition/Pin',
    _dailyMissionsPin: page0 + 'DailyMission/Pin',
    // The map's one arena pin stands for the arena of whichever region is centred.
    _mapPVPPins: ['Windows/Missions/Map/Arena' for region in regions],
    _startMissionHint: 'Windows/Missions/Browser/StartHint',
    _repetitionDialogText: 'DialogRepetitionTutorial',
    _specialDialogText: 'DialogSpecialTutorial',
    _regionUnlockTexts: ['DialogRegionUnlockDunmara', 'DialogRegionUnlockNorvask', 'DialogRegionUnlockLumen', 'DialogRegionUnlockUncharted'],
    _dailyDialogText: 'DialogDailyTutorial',
    _startMissionButton: 'Windows/Missions/Browser/Start',
    _specialMissionsHint: 'Windows/Missions/Map/SpecialHint',
    _normalMissionsHint: 'Windows/Missions/Map/NormalHint',
    _repetitionMissionsHint: 'Windows/Missions/Map/RepetitionHint',
    _dailyMissionsHint: 'Windows/Missions/Map/DailyHint',
    _hintRepetitionAggressive: 'Windows/Missions/Map/RepetitionAggressiveHint',
    _selectWeaponHint: 'Windows/Arsenal/Strip/SelectHint',
    _buyWeaponHint: 'Windows/Arsenal/Actions/BuyHint',
    _backButtonHint: 'Overlays/BackHint',
    _selectUpgradeHint: 'Windows/Upgrades/Strip/SelectHint',
    _buyUpgradeHint: 'Windows/Upgrades/Actions/BuyArea/BuyHint',
  })],
}
