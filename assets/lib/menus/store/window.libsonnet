// The store's own window. It leaves the top bar free, so that the balances can be seen.
local menus = import 'menus/menus.libsonnet';
local pages = import 'menus/pages.libsonnet';
local buy = import 'menus/store/buy-panel.libsonnet';
local pieces = import 'menus/store/pieces.libsonnet';
local showcase = import 'menus/weapon-showcase.libsonnet';
local ui = import 'ui.libsonnet';

local call(method) = ui.call('Popups/Store', method);
local openPack = ui.call('../..', 'OnClickToBuy');
local page(name, children) = ui.box(name, [1232, 486], children).with([ui.c('Panel'), ui.fadeIn(0.12), ui.c('Menu.Window')]).hidden();

local giftCell(name, look, color, isDaily=false) = pieces.cell(name, [234, 470], [
  ui.label('Title', 'Pack' + name, 'heading', [210, 70]).font(26).top(16),
  pieces.art(name, 214, color).top(100),
  ui.label('Note', 'StoreAbout' + name, 'body', [206, 90]).font(20).top(272),
  if isDaily then ui.iconLabel('Time', 'IconClock', '', [110, 22], 'small', ui.color.soft).bottom(82),
], onClick=openPack, look=look, fields=if isDaily then { _limitTime: './Time', _limitTimeLabel: './Time/Label' } else {});

local packs = page('Packs', ui.grid('Cells', [249, 470], [
  giftCell('Starter', 'Blue', ui.color.info),
  giftCell('Mid', 'Red', ui.color.bad),
  giftCell('Sniper', 'Gold', ui.color.accent),
  giftCell('DailyDiamonds', '', ui.color.diamond, true),
  giftCell('DailyCoins', '', ui.color.coin, true),
]));

// A saving is worked out from prices cut to whole numbers, so the cheapest pack makes a poor `reference`.
local currencyCell(name, reference, size, children, look='', fields={}) =
  pieces.cell(name, size, children, look=look, fields={ _currencyAmountLabel: './Amount', _referenceData: pieces.pack(reference) } + fields);
local tallCell(name, reference, color, look='', extra=[], fields={}) = currencyCell(name, reference, [195, 400], [
  ui.label('Title', 'Pack' + name, 'caption', [171, 48]).tint(ui.color.soft).top(18),
  pieces.art(name, 184, color).top(88),
  ui.label('Amount', '', 'title').font(38).tint(color).wide(10).bottom(92),
  extra,
], look, fields);
local coinCell(name) = tallCell(name,
                                'Coins3',
                                ui.color.coin,
                                if name == 'Coins6' then 'Gold' else '',
                                if name == 'Coins6' then ui.tag('Best', 'StoreBestValue', ui.color.accent, [150, 28]).top(-14) else []);
// Each place sells one size of diamonds: doubled until its first purchase, plain from then on. The doubled pack's
// owned state is the plain pack beside it, so that no size is offered twice.
local diamondsPlace(size) =
  local plain = 'Diamonds%d' % size;
  local doubled = 'Double' + plain;
  ui.box('Place%d' % size, [195, 400], [
    tallCell(plain, 'Diamonds3', ui.color.diamond).hidden(),
    tallCell(doubled,
             plain,
             ui.color.diamond,
             'Blue',
             ui.tag('Once', 'StoreFirstDouble', size=[150, 28]).top(-14),
             { _hasBuy: '../' + plain, _buyShow: '.' }),
  ]);
local diamondsPlaces = std.range(1, 6);

local video(method, icon) = pieces.videoButton(call(method), 'StoreFreeVideo', size=[340, 52]).bottomRight(0, -68)
                            .edit('Label', function(label) label.alignLeft().wide(52, 130)).add(ui.price('Amount', icon, [116, 30]).right(8, 1));

local coins = page('Coins', [
  ui.grid('Cells', [207, 400], std.map(coinCell, pieces.sizesOf('Coins'))),
  video('OnClickToWatchVideoByCoins', 'Coin'),
]);
local diamonds = page('Diamonds', [
  ui.grid('Cells', [207, 400], std.map(diamondsPlace, diamondsPlaces)),
  video('OnClickToWatchVideoByDiamond', 'Diamond'),
]);

local membership = pieces.cell('Vip', [1060, 470], [
  ui.label('Title', 'PackVip', 'title', [400, 56]).alignLeft().topRight(30, 30),
  ui.rays(440).at(-230, 10),
  ui.icon('Crest', 'Vip', 96).topLeft(20, 16),
  showcase.turning('StoreVipWeapon', [560, 260]).at(-230, 0),
  pieces.vipPerks(400).topRight(30, 110),
  pieces.link('Privacy', 'StorePrivacy', ui.call('..', 'OnClickPrivacyPolicyBtn')).bottomLeft(10, 20),
], onClick=openPack, look='Purple', panel=buy.quiet, fields={ _vipWeaponShow: './StoreVipWeapon' })
                   .edit('StoreVipWeapon', function(stage) stage.change('Menu.WeaponShowUI', { _weapon: '@Items/Weapons/Sovereign' }))
                   .edit('Offer', function(offer) offer.sized(400, 60).bottom(30, 300).edit('Buy', function(button) button.sized(400, 60)))
                   .edit('Owned', function(owned) owned.sized(400, 60).bottom(30, 300));
local members = page('Members', [
  membership,
  ui.card('Certificate', [1060, 470], look='Gold').hidden().add([
    ui.label('Title', 'PackCertificate', 'title').wide(30).top(16),
    pieces.certificate('Offer', [900, 366]).bottom(24),
  ]),
  ui.iconButton('Previous', 'IconBack', call('OnClickToGiftLeft'), 64).left(),
  ui.iconButton('Next', 'IconNext', call('OnClickToGiftRight'), 64).right(),
]);

// In the order of `PacksStore::Category`.
local tabs = [['Packs', 'Gift'], ['Coins', 'Coin'], ['Diamonds', 'Diamond'], ['Members', 'Vip']];
local tab(index) = ui.tab(tabs[index][0] + 'Tab', 'Store' + tabs[index][0], 1, call('ToggleValueChanged'), icon=tabs[index][1])
                   .with(ui.c('Menu.PacksCategory', { _category: index }));

local store = ui.window('Store', [
  ui.c('Menu.PacksStore', {
    _windowManager: './Pages',
    _packagesWindow: 'Pages/Packs',
    _softCurrencyWindow: 'Pages/Coins',
    _hardCurrencyWindow: 'Pages/Diamonds',
    _vipWindow: 'Pages/Members',
    _packagesToggle: 'PacksTab',
    _softCurrencyToggle: 'CoinsTab',
    _hardCurrencyToggle: 'DiamondsTab',
    _vipToggle: 'MembersTab',
    _packagesGrid: 'Pages/Packs/Cells',
    _softCurrencyGrids: ['Pages/Coins/Cells'],
    _hardCurrencyGrids: ['Pages/Diamonds/Cells'],
    _freeCoinsWatchVideo: 'Pages/Coins/Video/Amount/Label',
    _freeDiamonsWatchVideo: 'Pages/Diamonds/Video/Amount/Label',
    _btnGiftLeft: 'Members/Previous',
    _btnGiftRight: 'Members/Next',
    _vipGift: 'Members/Vip',
    _sniperCertificateGift: 'Members/Certificate',
  }),
  // The older store sells no doubled diamonds.
  ui.c('StoreUIChooser', {
    _storeV1Objects: ['Place%d/Diamonds%d' % [size, size] for size in diamondsPlaces],
    _storeV2Objects: ['Place%d/DoubleDiamonds%d' % [size, size] for size in diamondsPlaces],
  }),
], [
  ui.rect('Ground', ui.color.white).set({ color: ui.color.panel, shade: '#667088' }).fill(0, ui.topBarHeight, 0, 0).blocking(),
  ui.iconButton('Close', 'IconBack', call('Dismiss')).change('ClickSound', { clip: 'Audio/Back' }).topLeft(ui.margin, ui.topBarHeight + 16),
  ui.screenTitle('StoreTitle').sized(300, 56),
  ui.box('Tabs', [796, 52], ui.row('Row', 202, std.map(tab, std.range(0, 3)))).topRight(ui.margin, ui.topBarHeight + 18),
  ui.group('Pages', [packs, coins, diamonds, members]).at(0, -36).with(ui.c('Menu.WindowManager')),
  ui.button('Restore', 'StoreRestore', call('RestorePurchases'), 'secondary', [260, 44], 'IconRetry').bottomLeft(ui.margin, 16),
], 6).change('Panel', { sortingOrder: 6 });

{ popups: [pages.tracked(store) + menus.registered('_packStore') + menus.shared] }
