// The weapon offers: the discounted weapon at the end of a mission (also in the missions' interface).
local menus = import 'menus/menus.libsonnet';
local pages = import 'menus/pages.libsonnet';
local buy = import 'menus/store/buy-panel.libsonnet';
local pieces = import 'menus/store/pieces.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local ui = import 'ui.libsonnet';

local StageSize = [620, 250];

// A discounted weapon with its 3D view, its notes and the buy widget. `type` is the popup's component and `fields` its
// own; `middle` lies between the weapon's line and its notes, `height` pixels of it from `stageHeight` + 46.
local weaponOffer(name, type, fields, title, stage, stageHeight=StageSize[1], middle=[], height=0) =
  local popupHeight = 560 - StageSize[1] + stageHeight + height;
  local bodyHeight = popupHeight - ui.headerHeight - 44;
  ui.popup(name, [
    ui.c('AudioSource'),
    ui.c(type, {
      _discount: 'Body/Flag/Label',
      _content: 'Body/Content',
      _extraInfo: 'Body/Extra',
      _minViewTime: 1,
      _openSound: menus.sound('Open'),
      _okSound: menus.sound('Confirm'),
      _buyPanel: 'Row/Buy',
      _weaponShowUI: 'Body/' + stage,
      _weaponCamera: stage + '/Stage/Lens',
    } + fields),
  ], title, [860, popupHeight], [
    ui.rays(300).at(0, (bodyHeight - stageHeight) / 2 + 7),
    showcase.turning(stage, [StageSize[0], stageHeight]).top(0),
    ui.tag('Flag', '', ui.color.bad, [150, 44]).edit('Label', function(label) label.font(28)).topLeft(0, 8),
    ui.label('Content', '', 'heading', [800, 36]).set({ maxLines: 1 }).top(stageHeight + 8),
    middle,
    ui.label('Extra', '', 'small', [800, 52]).tint(ui.color.soft).top(stageHeight + 46 + height).hidden(),
    ui.buttonRow([
      ui.button('More', 'OfferMoreInfo', ui.call(name, 'OnGoToArsenal'), 'secondary', [240, 64], 'IconInfo'),
      // Paying never counts as turning the offer down.
      buy.panel('Buy', ['Soft', 'Hard'], {
        Soft: [ui.call(name, 'OnClickToConfirm'), ui.call('../..', 'BuySoftCurrency')],
        Hard: [ui.call(name, 'OnClickToConfirm'), ui.call('../..', 'BuyHardCurrency')],
      }, [380, 64]),
    ], 340),
  ], close='OnClickToClose');

local oneTimeOffer = weaponOffer('OneTimeOffer', 'Menu.OneTimeOfferPopup', {}, 'OfferWeaponTitle', 'OfferWeapon') + menus.shared;

// Diamonds first, then coins, as the video's reward lines are.
local rewardCell(name, icon) = ui.card(name, [200, 170], [
  ui.icon('Icon', icon, 96).top(16),
  ui.label('Amount', '', 'number', [180, 44]).font(40).bottom(12),
]);

local videoBonus = ui.popup('VideoBonus', ui.c('Menu.VideoBonusPopup', {
  _rewardDiamondLabel: 'Rewards/Diamonds/Amount',
  _rewardCoinLabel: 'Rewards/Coins/Amount',
  rewardGrid: 'Rewards',
  _rewardList: ['Rewards/Diamonds', 'Rewards/Coins'],
}), 'VideoBonusTitle', [640, 460], [
  ui.label('Note', 'VideoBonusNote', 'body', [560, 60]).tint(ui.color.soft).top(0),
  ui.grid('Rewards', [216, 170], [rewardCell('Diamonds', 'Diamond'), rewardCell('Coins', 'Coin')]).at(0, 10),
  ui.buttonRow([pieces.videoButton(ui.call('VideoBonus', 'OnWatchVideo'), 'VideoBonusWatch').key('Return')]),
  // Waits for a reward of its own; hidden while nothing pays for it.
  pieces.videoButton(ui.call('DiamondVideo', 'OnWatchVideo'), 'VideoBonusWatch', 'DiamondVideo').hidden()
  .with(ui.c('Menu.VideoCurrency', { _watchButton: '.', _currencyData: '@Items/Diamond', _hideWhenNotAvailable: true })),
], close='OnClickToClose') + menus.registered('giftVideoPop') + menus.shared;

local videoWeapon = ui.popup('VideoWeapon', ui.c('Menu.WatchVideoWeaponPopup', {
  watchProgressTipStr: 'VideoWeaponProgress',
  watchExtraTipStr: 'VideoWeaponExtra',
  watchProgressTip: 'Body/Progress',
  watchExtraTip: 'Body/Extra',
  watchProgressNum: 'Bar/Count',
  watchProgressBar: 'Body/Bar',
  _weaponShow: 'Body/VideoWeaponStage',
}), 'VideoWeaponTitle', [820, 560], [
  ui.rays(280).at(0, 100),
  showcase.turning('VideoWeaponStage', [600, 230]).top(0),
  ui.progressBar('Bar', [520, 30], ui.color.info).top(250).add(ui.label('Count', '', 'strong', [200, 30])),
  ui.label('Progress', '', 'heading', [740, 36]).top(292),
  ui.label('Extra', '', 'small', [740, 30]).tint(ui.color.soft).top(332),
  ui.buttonRow([pieces.videoButton(ui.call('VideoWeapon', 'OnClickToWatchVideo'), 'VideoBonusWatch').key('Return')]),
], close='OnClickToClose') + menus.registered('watchVideoWeaponPopup');

local videoOffer = ui.popup('VideoOffer', ui.c('Menu.VideoOfferPopup', { _reward: 'Body/Reward/Label' }), 'VideoOfferTitle', [600, 400], [
  ui.label('Note', 'VideoOfferNote', 'body', [520, 60]).tint(ui.color.soft).top(0),
  ui.price('Reward', 'Coin', [300, 70]).edit('Label', function(label) label.font(48)).at(0, 20),
  ui.buttonRow([
    ui.button('Skip', 'VideoOfferSkip', ui.call('VideoOffer', 'OnCancelPressed'), 'secondary'),
    pieces.videoButton(ui.call('VideoOffer', 'OnWatchPressed'), 'VideoBonusWatch').key('Return'),
  ]),
], close='OnCancelPressed') + menus.shared;

// The start-up banners: one view per kind, each with its own art and two answers.
local BannerSize = [900, 460];
local answers(view, accept) = ui.buttonRow([
  ui.button('Decline', 'BannerLater', ui.call(view, 'OnDecline'), 'secondary'),
  ui.button('Accept', accept, ui.call(view, 'OnAccept'), 'buy').key('Return'),
]).bottom(24);
local bannerFields = { _parentPopup: 'Popups/StartupBanners' };
local bannerCard(name, look, children) = ui.card(name, BannerSize, children, look).hidden();
local headline(caption) = ui.label('Headline', caption, 'title', [820, 50]).top(20);

local currencyBanner = bannerCard('CurrencyBanner', 'Blue', [
  headline('BannerCurrencyHeadline'),
  ui.box('Thumbnails', [300, 225], [
    pieces.art('Diamonds2', 300, ui.color.diamond).named('Small'),
    pieces.art('Diamonds4', 300, ui.color.diamond).named('Large').hidden(),
  ]).left(40, 10),
  ui.label('Title', '', 'heading', [460, 40]).alignLeft().topRight(40, 100),
  ui.box('Amounts', [460, 120], [
    ui.label('Caption', 'BannerUsually', 'body', [200, 30]).alignLeft().topLeft(),
    ui.price('Before', 'Diamond', [200, 40]).topLeft(0, 32),
    ui.label('Now', 'BannerNow', 'body', [200, 30]).alignLeft().topLeft(230),
    ui.price('After', 'Diamond', [220, 60]).edit('Label', function(label) label.font(48)).topLeft(230, 32),
  ]).topRight(40, 150),
  answers('CurrencyBanner', 'BannerBuy'),
]).with(ui.c('Menu.CurrencyBanner', bannerFields {
  _offers: [
    { PackData: '@Items/Packs/Diamonds2', Thumbnail: 'Thumbnails/Small' },
    { PackData: '@Items/Packs/Diamonds4', Thumbnail: 'Thumbnails/Large' },
  ],
  _packageTitle: 'CurrencyBanner/Title',
  _originalAmount: 'Amounts/Before/Label',
  _offerAmount: 'Amounts/After/Label',
  _buythanks: 'Popups/Thanks',
}));

local weaponStage = showcase.stage('WeaponBanner', BannerSize);
// The card lies behind the weapon's picture.
local weaponBanner = (weaponStage { below: [[ui.card('Back', BannerSize, [], 'Red')]] + super.below }).hidden()
                     .add([
  headline('BannerWeaponHeadline'),
  ui.tag('SaleTag', '', ui.color.bad, [190, 44]).edit('Label', function(label) label.font(28)).topLeft(24, 80),
  ui.label('Title', '', 'heading', [820, 40]).bottom(110),
  answers('WeaponBanner', 'BannerSeeArsenal'),
]).with([showcase.entrance, ui.c('Menu.WeaponBanner', bannerFields {
  _weaponSlot: 'Stage/Slot',
  _weaponCamera: 'Stage/Lens',
  _weaponDownloadStatus: './Download',
  _popupsManager: 'Popups',
  _discountLabel: 'SaleTag/Label',
  _weaponTitle: 'WeaponBanner/Title',
  _control: 'Menus',
  _arsenalScreen: 'Screens/ArsenalScreen',
})]);

local regionBanner = bannerCard('RegionBanner', 'Gold', [
  headline('BannerRegionHeadline'),
  ui.icon('Icon', 'IconCity', 130, ui.color.accent).at(0, 62),
  ui.label('Number', '', 'strong', [600, 30]).tint(ui.color.soft).at(0, -35),
  ui.label('Name', '', 'hero', [700, 70]).at(0, -78),
  answers('RegionBanner', 'BannerGoThere'),
]).with(ui.c('Menu.RegionBanner', bannerFields {
  _control: 'Menus',
  _region: '@Regions/Dunmara',
  _regionNumberLabel: 'RegionBanner/Number',
  _regionNameLabel: 'RegionBanner/Name',
}));

local monthlyBanner = bannerCard('MonthlyBanner', 'Purple', [
  headline('PackMonthly'),
  pieces.art('Monthly', 300).left(40, 10),
  ui.label('Title', 'PackMonthly', 'heading', [460, 40]).alignLeft().topRight(40, 110),
  ui.label('Note', 'BannerMonthlyNote', 'body', [460, 90]).alignLeft().alignTop().topRight(40, 160),
  answers('MonthlyBanner', 'BannerBuy'),
]).with(ui.c('Menu.MonthlyBanner', bannerFields {
  _packageTitle: 'MonthlyBanner/Title',
  _buythanks: 'Popups/Thanks',
  _currentOfferData: '@Items/Packs/Monthly',
}));

local startupBanners = ui.modal('StartupBanners', ui.c('Menu.StartupBannersPopup', {
  _banners: ['CurrencyBanner', 'WeaponBanner', 'RegionBanner', 'MonthlyBanner'],
}), [
  ui.veil(0.7),
  currencyBanner,
  weaponBanner,
  regionBanner,
  monthlyBanner,
]);

// An ordinary window over the menus: its corner button takes the player back.
local news = ui.window('News', ui.c('Menu.News', { _newsLabel: 'Panel/Body/Text', _emptyText: 'NewsEmpty' }), [
  ui.veil(0.78),
  ui.frame('Panel', 'NewsTitle', [760, 420], [
    ui.label('Text', '', 'body', [680, 300]).alignTop().top(10),
  ], ui.call('News', 'Dismiss')).with(ui.popIn()),
], 6);

// The running promotions of the arsenal's sale, as panels on the home screen; only the remote configuration has any.
local offerPanel(index) = ui.card('SpecialOffer' + index, [300, 150], [
  ui.label('Title', '', 'strong', [270, 30]).set({ maxLines: 1 }).top(12),
  ui.tag('Discount', '', ui.color.bad, [120, 36]).topLeft(-6, 50),
  ui.label('TimeLeft', '', 'small', [130, 30]).alignLeft().topRight(12, 54).add(ui.icon('Clock', 'IconClock', 26).left(-32)),
  ui.button('GetIt', 'SpecialOfferGetIt', [ui.call('SpecialOffer' + index, 'OnGetItPressed'), menus.goTo('Arsenal')], 'buy', [200, 48]).bottom(10),
], 'Red').hidden().with(ui.c('SpecialOfferView', {
  _labelTitle: 'SpecialOffer%d/Title' % index,
  _labelDiscount: 'SpecialOffer%d/Discount/Label' % index,
  _labelTimeLeft: 'SpecialOffer%d/TimeLeft' % index,
  _arsenal: 'Windows/Arsenal',
  _location: 'home_' + index,
}));

{
  weaponOffer:: weaponOffer,
  popups: [pages.tracked(oneTimeOffer), videoBonus, videoWeapon, videoOffer, pages.tracked(startupBanners)],
  windows: [news],
  specialOffers:: ui.row('SpecialOffers', 316, [offerPanel(0), offerPanel(1)])
                  .with(ui.c('SpecialOfferHomeController', { views: ['SpecialOffers/SpecialOffer0', 'SpecialOffers/SpecialOffer1'] })),
}
