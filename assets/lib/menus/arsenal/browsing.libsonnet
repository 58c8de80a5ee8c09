// The arsenal's categories, its list of weapons and the weapon books.
local buying = import 'buying.libsonnet';
local layout = import 'layout.libsonnet';
local menus = import 'menus/menus.libsonnet';
local ui = import 'ui.libsonnet';
local models = import 'weapons/models.libsonnet';

local Column = layout.columnWidth;
local isSpecial(category) = category.id == 'None';
local nameOf(category) = if isSpecial(category) then 'Special' else category.id;
local everyCategory = layout.categories + [layout.special];

local categoryCard(category) = ui.clickable(ui.card(nameOf(category), [404, 176], look=if isSpecial(category) then 'Gold' else ''), null).add([
  ui.sprite('Glow', 'Glow', [380, 150], ui.alpha(ui.color.info, 0.22)).top(-2),
  ui.picture('Picture', models.assets(category.picture).thumbnail, if category.id == 'Pistol' then [250, 125] else [340, 170]).at(0, 18),
  ui.iconLabel('Caption', category.icon, layout.caption(category), [360, 28], 'button', ui.color.accent).bottomLeft(18, 12),
  ui.tag('Sale').topRight(12, 12).hidden(),
  ui.badge('Ready').topLeft(10, 10),
  ui.box('Advised', children=ui.sprite('Frame', 'Outline', [10, 10], ui.color.accent).fill().with(ui.blink())).fill().hidden(),
  ui.pointer('Tip').at(0, 60),
]).with(ui.c('Menu.ArsenalCategoryButton', { _category: category.id, _isSpecial: isSpecial(category), _ordersReady: './Ready', selectTip: './Tip' }));

local featured = ui.panel('Featured', [384, 552], [
  ui.box('Plain', children=[
    ui.glow(340).top(70),
    ui.picture('Picture', models.assets('Sovereign').thumbnail, [380, 190]).turn(24).top(140),
    ui.label('Text', 'ArsenalNoSale', size=[320, 100]).bottom(70),
  ]).fill(),
  ui.box('Shine', children=ui.rays(360).at(0, 70)).fill().hidden(),
  ui.box('Offer', children=[
    ui.tag('Heading', 'ArsenalFeatured', ui.color.accent, [220, 34]).top(20),
    ui.picture('Model', null, [380, 240]).top(84).with(ui.c('CameraPicture', { camera: 'Showcase/FeaturedCamera', pixels: [760, 480] })),
    ui.label('Name', '', 'heading', [344, 40]).set({ maxLines: 1 }).bottom(184),
    buying.prices('Price', ui.call('Featured', 'OnSelectWeapon')).bottom(100),
    ui.button('View', 'ArsenalView', ui.call('Featured', 'OnSelectWeapon'), size=[344, 64]).bottom(20),
  ]).fill().hidden(),
]).with(ui.c('Menu.FeaturedWeapon', {
  _weaponTitle: 'Offer/Name',
  _featuredGroup: './Offer',
  _fade: './Shine',
  _bg: './Plain',
  _buyPanel: 'Offer/Price',
  _rifleView: 'Showcase',
  _featuredWeaponCamera: 'Showcase/FeaturedCamera',
  _weaponAngle: -118,
  _control: 'Menus',
  _arsenal: 'Windows/Arsenal',
  _arsenalScreen: 'Screens/ArsenalScreen',
}));

local ofEachCategory(path) = ['Cards/%s/%s' % [category.id, path] for category in layout.categories];
local categories = ui.window('ArsenalCategories', ui.c('Menu.ArsenalCategories', {
  _arsenal: 'Windows/Arsenal',
  _control: 'Menus',
  _arsenalScreen: 'Screens/ArsenalScreen',
  _categoryDiscounts: ofEachCategory('Sale'),
  _categoryDiscountLabels: ofEachCategory('Sale/Label'),
  _categoryRecommendEffects: ofEachCategory('Advised'),
  _discountText: 'ArsenalDiscount',
  _specialCategory: 'Page/Special',
}), [
  menus.backdrop('Workshop'),
  ui.screenTitle('ArsenalTitle'),
  ui.box('Page', [1232, 552], [
    ui.grid('Cards', [416, 188], std.map(categoryCard, layout.categories), 2, [0, 1]).at(-414, 188),
    categoryCard(layout.special).sized(820, 176).bottomLeft(),
    featured.right(),
  ]).at(0, -62).with(ui.slideIn(0, -40)),
]);

local cellText(name, style, color, size) = ui.label(name, '', style, size).tint(color).set({ maxLines: 1 });
local weaponCell = ui.card('WeaponCell', [204, 132], [
  ui.card('Selected', [204, 132], look='Selected'),
  ui.sprite('SaleGlow', 'Glow', [200, 110], ui.alpha(ui.color.bad, 0.35)).top(),
  ui.picture('Picture', null, [184, 92]).top(10),
  cellText('Name', 'strong', ui.color.accent, [124, 28]).alignLeft().bottomLeft(12, 6),
  cellText('PlainName', 'strong', ui.color.text, [124, 28]).alignLeft().bottomLeft(12, 6),
  cellText('Tier', 'caption', ui.color.text, [62, 22]).font(14).alignRight().bottomRight(12, 8),
  cellText('PlainTier', 'caption', ui.color.dim, [62, 22]).font(14).alignRight().bottomRight(12, 8),
  ui.icon('Owned', 'IconCheck', 22, ui.color.good).topRight(8, 8),
  ui.icon('PlainOwned', 'IconCheck', 22, ui.color.good).topRight(8, 8),
  ui.icon('Vip', 'Vip', 32).topLeft(8, 4),
  ui.tag('Sale', size=[72, 24]).topRight(6, 6),
  cellText('SaleTime', 'caption', ui.color.text, [120, 20]).font(14).alignRight().bottomRight(12, 32),
  ui.tag('Limited', 'ArsenalLimited', ui.color.accent, [92, 22]).bottomLeft(8, 34),
]).with([
  ui.c('Toggle'),
  ui.c('ClickSound', { clip: 'Audio/Click' }),
  ui.c('Menu.ArsenalWeaponToggle', {
    _titleLabel: './Name',
    _titleLabel_UnS: './PlainName',
    _thumbnail: './Picture',
    _tierLabel: './Tier',
    _tierLabel_UnS: './PlainTier',
    _tierText: 'ArsenalTier',
    _ownedObject: './PlainOwned',
    _ownedObject_Select: './Owned',
    _discountGroup: './Sale',
    _discountLabel: './Sale/Label',
    _discountText: 'ArsenalDiscount',
    _discountTimeLabel: './SaleTime',
    _discountBG: './SaleGlow',
    _limitedAvailabilityGroup: './Limited',
    _selectBG: './Selected',
    _vip: './Vip',
  }),
]).hidden();

local onArsenal(method) = ui.call('Windows/Arsenal', method);
local note(name, color) = ui.label(name, '', 'strong', [560, 56]).font(20).tint(color).alignLeft().alignTop().shadowed().hidden();
local arsenal = ui.window('Arsenal', ui.c('Menu.Arsenal', {
  _weaponInfo: 'Windows/WeaponInfo',
  _rifleView: 'Showcase',
  _control: 'Menus',
  _weaponsParent: 'List/Content',
  _weaponButtonPrefab: './WeaponCell',
  _selectedFrame: 'Strip/Marker',
  _buyAreasParent: 'Actions/BuyArea',
  _buyPanel: 'BuyArea/Buy',
  _buyWeaponLockedTier: 'Popups/LockedTier',
  _tierLock: 'Actions/Locked',
  _lockTier: 'Actions/Lock',
  _equipButton: 'Actions/Equip',
  _equippedPanel: 'Actions/Equipped',
  _vipButton: 'Actions/Vip',
  _additionalWeaponInfo: 'Actions/Note',
  _additionalContent: './Announcement',
  _extraInfo: './Usability',
  _watchVideoToTryBtn: './Try',
  _watchVideoToTryLastTime: './Trying',
  _buttonDialogPopup: 'Popups/ButtonDialog',
  _buttonDialogPopupText: 'DialogLeaveOffer',
}), [
  ui.screenTitle('ArsenalTitle'),
  ui.button('Books', 'ArsenalBooks', onArsenal('OnClickToWeaponBook'), 'secondary', [196, 52], 'IconBook').topRight(Column + 40, ui.topBarHeight + 18),
  note('Announcement', ui.color.accent).topLeft(ui.margin, 148),
  note('Usability', ui.color.text).topLeft(ui.margin, 148),
  ui.button('Try', 'ArsenalTry', onArsenal('OnClickToWatchVideo'), 'video', [196, 52], 'IconVideo').bottomRight(Column + 40, 180).hidden(),
  note('Trying', ui.color.info).alignRight().bottomRight(Column + 40, 160),
  layout.strip(ui.box('Strip', [100, 132], [
    ui.list('List', [832, 132], [216, 132], vertical=false).fill().edit('Content', function(content) content.with(ui.c('CenterOnChild', { springStrength: 10 }))),
    ui.icon('Marker', 'IconDown', 22, ui.color.accent).top(-22),
    ui.pointer('SelectHint').top(-40).with(ui.c('Menu.HintDisplay')).hidden(),
  ])).with(ui.slideIn(0, -180)),
  weaponCell,
  layout.actions([
    ui.icon('Lock', 'IconLock', 28, ui.color.bad).topLeft(4, 18).hidden(),
    ui.label('Note', '', 'small', [Column - 80, 64]).shadowed().top().hidden(),
    ui.box('BuyArea', [Column, 160], buying.weapon(
      'Buy', onArsenal('OnClickToBuyWeaponBySoft'), onArsenal('OnClickToBuyWeaponByHard'), onArsenal('OnClickToBuyWeaponIAP')
    ).bottom()).bottom().hidden(),
    ui.pointer('BuyHint').top(-20).with(ui.c('Menu.HintDisplay')).hidden(),
    ui.tag('Locked', 'ArsenalLocked', size=[120, 26]).bottomLeft(0, 72).hidden(),
    ui.button('Equip', 'ArsenalEquip', onArsenal('Equip'), size=[Column, 72]).change('ClickSound', { clip: 'Audio/Equip' }).bottom().hidden(),
    ui.button('Vip', 'ArsenalGetVip', onArsenal('OnClickToBuyWeaponVIP'), 'arena', [Column, 72], 'Vip').bottom().hidden(),
    ui.inset('Equipped', [Column, 72], [
      ui.icon('Icon', 'IconCheck', 32, ui.color.good).left(20),
      ui.label('Label', 'ArsenalEquipped', 'button').tint(ui.color.good).fill(56, 4),
    ]).bottom().hidden(),
  ]),
]);

local bookTab(category) =
  local face(name, selected) = ui.tabFace(name, layout.caption(category), selected, [236, 52], category.icon);
  ui.box(nameOf(category), [236, 52], [face('Plain', false), face('Chosen', true)]).with([
    ui.c('Toggle', { onChange: [ui.call('Windows/WeaponBooks', 'ToggleValueChanged')] }),
    ui.c('ClickSound', { clip: 'Audio/Click' }),
    ui.c('WeaponBookCategory', { _category: category.id, _beSpecial: isSpecial(category), _label: './Plain', _labelSelect: './Chosen' }),
  ]);
local bookCell = ui.clickable(ui.card('BookCell', [296, 196]), ui.call('.', 'OnClickToGet')).add([
  ui.sprite('Glow', 'Glow', [290, 150], ui.alpha(ui.color.info, 0.2)).top(6),
  ui.picture('Picture', null, [272, 136]).top(16),
  ui.label('TierCaption', 'RequirementTierShort', 'caption', [44, 22]).font(15).alignLeft().topLeft(14, 10),
  ui.label('Tier', '', 'strong', [50, 22]).font(17).alignLeft().topLeft(56, 10),
  cellText('Name', 'button', ui.color.text, [168, 34]).font(23).alignLeft().bottomLeft(14, 10),
  ui.tag('Get', 'ArsenalGet', ui.color.accent).bottomRight(10, 13),
  ui.tag('Owned', 'ArsenalOwned', '#2f8a3c').bottomRight(10, 13),
]).with(ui.c('ArsenalBook', { _weaponBook: './Picture', _titleLabel: './Name', _tierLabel: './Tier', _ownedObject: './Get', _ownedObject_Select: './Owned' })).hidden();

local books = ui.window('WeaponBooks', ui.c('Menu.WeaponBooks', {
  _weaponBookCategorys: ['Tabs/' + nameOf(category) for category in everyCategory],
  _weaponsScroll: './Pages',
  _weaponsParent: './Pages/Content',
  _weaponArsenalBook: './BookCell',
  _menuControl: 'Menus',
  _arsenal: 'Windows/Arsenal',
  _dialogPopup: 'Popups/Dialog',
}), [
  menus.backdrop('Workshop'),
  ui.screenTitle('ArsenalBooks'),
  ui.box('Header', [1232, 52], ui.row('Tabs', 246, std.map(bookTab, everyCategory))).top(148),
  ui.list('Pages', [1232, 496], [308, 208], columns=4).tall(210, 0),
  bookCell,
]);

{
  windows: [categories + menus.registered('arsenalCategories'), arsenal + menus.controlled('_arsenal'), books],
  screens: [
    menus.screen('ArsenalCategories', ['ArsenalCategories']) + menus.controlled('_arsenalCategoriesScreen'),
    menus.screen('Arsenal', ['WeaponStand', 'WeaponInfo', 'Arsenal']) + menus.controlled('_arsenalScreen'),
    menus.screen('WeaponBooks', ['WeaponBooks']) + menus.registered('_weaponBookScreen'),
  ],
}
