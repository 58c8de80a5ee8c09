// The offers for a player who is short of coins, diamonds or energy.
local menus = import 'menus/menus.libsonnet';
local pages = import 'menus/pages.libsonnet';
local buy = import 'menus/store/buy-panel.libsonnet';
local pieces = import 'menus/store/pieces.libsonnet';
local ui = import 'ui.libsonnet';

local currencyPacks = { _softStoreItemPackDatas: pieces.packsOf('Coins'), _hardStoreItemPackDatas: pieces.packsOf('Diamonds') };
local packPanel(name='Buy') = buy.panel(name, ['Iap']);

local money = ui.popup('BuyMoney', ui.c('Menu.BuyMoney', currencyPacks {
  _context: 'Body/Text',
  _packPicture: 'Art/Picture',
  _softName: 'StoreCoinsWord',
  _hardName: 'StoreDiamondsWord',
  _priceName: 'ShortagePriceName',
  _moneyBuyMassage: 'ShortageOffer',
  _watchAndBuyContent: 'Body/WatchOrBuy',
  _onlyBuyContent: 'Body/OnlyBuy',
  _buyPanel: 'WatchOrBuy/Buy',
  _buyPanelOnly: 'Body/OnlyBuy',
  _btnWatchDiamons: 'WatchOrBuy/ForDiamonds',
  _btnWatchCoins: 'WatchOrBuy/ForCoins',
}), 'ShortageTitle', [700, 400], [
  pieces.art(null, 270).topLeft(4, 4),
  ui.label('Text', '', 'body', [350, 190]).font(25).alignLeft().topRight(4, 8),
  ui.box('WatchOrBuy', [580, 64], [
    pieces.videoButton(ui.call('BuyMoney', 'OnClickToWatchVideoByDiamond'), name='ForDiamonds').left(),
    pieces.videoButton(ui.call('BuyMoney', 'OnClickToWatchVideoByCoins'), name='ForCoins').left(),
    packPanel().right(),
  ]).bottom(),
  packPanel('OnlyBuy').bottom(),
], close='OnClickToClose');

local cardTitle(name, caption='') = ui.label(name, caption, 'heading').font(26).set({ maxLines: 1 }).wide(14).top(16);
local monthly = ui.popup('BuyMoneyByMonthly', ui.c('Menu.BuyMoneyByMonthly', currencyPacks {
  _dailyDiamondsPackData: pieces.pack('DailyDiamonds'),
  _dailyCoinsPackData: pieces.pack('DailyCoins'),
  _poorChoiceDailyContent: 'Pack/Today',
  _poorChoiceDailyTitle: 'Today/Title',
  _poorChoiceDailyReward: 'Today/Contents',
  _poorChoiceDailyLimitTime: 'Today/Time/Label',
  _poorChoiceDailyCoinsTexture: 'Today/Coins',
  _poorChoiceDailyDiamondsTexture: 'Today/Diamonds',
  _poorChoiceNomalContent: 'Pack/Plain',
  _poorChoiceNomalTitle: 'Plain/Title',
  _poorChoiceNomalTexture: 'Plain/Art/Picture',
  _buyPanel: 'Pack/Buy',
  _discountFlag: 'Pack/Doubled',
  _discountContent: 'Pack/Usually',
  _discountNum: 'Usually/Amount',
  _monthlyCardFirstRewardDiamonds: pieces.termsFields._firstHardCount,
  _monthlyCardFirstRewardCoins: pieces.termsFields._firstSoftCount,
  _monthlyCardDailyRewardDiamonds: pieces.termsFields._dailyHardCount,
  _monthlyCardDailyRewardCoins: pieces.termsFields._dailySoftCount,
  _buyPanelByMonthly: 'Card/Buy',
}), 'ShortageTitle', [1020, 500], [
  ui.card('Pack', [320, 396], [
    ui.box('Today', children=[
      cardTitle('Title'),
      pieces.art('DailyCoins', 230).named('Coins').top(60),
      pieces.art('DailyDiamonds', 230, ui.color.diamond).named('Diamonds').top(60),
      ui.label('Contents', '', 'number').wide(14).top(232),
      ui.iconLabel('Time', 'IconClock', '', [120, 22], 'small', ui.color.soft).top(276),
    ]).fill(),
    ui.box('Plain', children=[cardTitle('Title'), pieces.art(null, 270).top(66)]).fill(),
    ui.tag('Doubled', 'StoreDouble', size=[130, 30]).topLeft(-8, 58),
    ui.box('Usually', [290, 28], [
      ui.label('Caption', 'StoreUsually', 'small', [100, 28]).alignRight().left(),
      ui.label('Amount', '', 'small', [182, 28]).alignLeft().right(),
    ]).top(276),
    buy.money(ui.call('BuyMoneyByMonthly', 'OnClickToBuy'), size=[288, 64], fields={}).bottom(16),
  ]).left(),
  ui.card('Card', [636, 396], look='Gold').right().add([
    cardTitle('Title', 'PackMonthly'),
    ui.tag('Best', 'StoreBestValue', ui.color.accent, [150, 30]).topRight(-8, 16),
    pieces.art('Monthly', 250).topLeft(14, 80),
    pieces.terms(340).topRight(16, 76),
    buy.money(ui.call('BuyMoneyByMonthly', 'OnClickToBuyMonthlyCard'), size=[340, 64]).bottomRight(16, 16),
  ]),
], close='OnClickToClose');

local discount(name, type, stem, icon, color) = ui.popup(name, ui.c(type, {
  _StoreItemPackDatas: pieces.packsOf(stem),
  _choicePackName: 'Body/Name',
  _choicePackAmount: 'Body/Amount/Label',
  _choicePackLastAmount: 'Doubled/Before',
  _choicePackTexture: 'Art/Picture',
  _discountAmount: 'Body/Flag',
  _discountDetails: 'Body/Doubled',
  _GiftDetails: 'Body/Plain',
  _buyPanel: 'Row/Buy',
  _btnWatchVideo: 'Row/Video',
  _btnExit: 'Frame/Close',
}), 'StoreSpecialOffer', [740, 440], [
  pieces.art(null, 310, color).topLeft(4, 8),
  ui.tag('Flag', 'StoreDouble', size=[130, 30]).topLeft(),
  ui.label('Name', '', 'heading', [340, 40]).alignLeft().set({ maxLines: 1 }).topRight(4, 20),
  ui.price('Amount', icon, [340, 60]).edit('Label', function(label) label.font(48)).topRight(4, 72),
  ui.label('Plain', 'ShortageJustEnough', 'body', [340, 90]).alignLeft().alignTop().topRight(4, 150),
  ui.box('Doubled', [340, 90], [
    ui.label('Caption', 'StoreUsually', 'body', [90, 30]).alignLeft().topLeft(),
    ui.label('Before', '', 'strong', [200, 30]).alignLeft().topLeft(92),
    ui.label('Note', 'StoreDoubleNote', 'body', [340, 58]).alignLeft().alignTop().top(34),
  ]).topRight(4, 150),
  ui.buttonRow([pieces.videoButton(ui.call(name, 'OnClickToWatchVideo')), packPanel()], 300),
], close='OnClickToClose');

local CardSize = [250, 340];
local refill(onClick=null) = pieces.cell('Energy', CardSize, [
  cardTitle('Title', 'PackEnergy'),
  pieces.art('Energy', 220, ui.color.energy).top(74),
], 'Hard', onClick, 'Gold');
local choice(name, caption, picture, note, button) = ui.card(name, CardSize, [
  cardTitle('Title', caption),
  picture.at(0, 50),
  ui.label('Note', note, 'small', [220, 56]).bottom(82),
  if button != null then button.bottom(12),
]);
local videoChoice(popup) = choice(
  'Watch',
  'EnergyFreeTitle',
  pieces.videoArt('Energy', 170),
  'EnergyVideoNote',
  pieces.videoButton(ui.call(popup, 'OnClickToWatchVideo'), 'StoreWatch', size=[226, 60])
);
local energyFields = { _energyPack: 'Choices/Energy', _buyPanel: 'Choices/Energy', _getRewardPops: 'Popups/Reward' };

local energy = ui.popup('NotEnoughEnergy', ui.c('Menu.NotEnoughEnergy', energyFields {
  _waitEnergyCostLabel: 'Wait/Cost/Label',
  _waitEnergyTimeLabel: 'Wait/Time',
  _waitEnergyLine: 'Wait',
  _waitEnergyTimeText: 'EnergyWait',
  _dialogPopup: 'Popups/Dialog',
  _dialogFirstOutOfEnergy: 'DialogFirstOutOfEnergy',
  _dialogFirstOutOfEnergyPaid: 'DialogFirstOutOfEnergyPaid',
  _popupRoot: './Frame',
  _vipBuyShow: 'Choices/Member',
  _watchVideo: 'Choices/Watch',
  _watchVideoContent: 'Watch/Hint',
  _btnExit: 'Frame/Close',
  _giftVIPPop: 'Popups/Vip',
}), 'EnergyTitle', [840, 510], [
  ui.inset('Wait', [782, 52], [
    ui.label('Caption', 'EnergyNeeded', 'body', [170, 30]).alignLeft().left(16),
    ui.price('Cost', 'Energy', [90, 32]).left(190),
    ui.label('Time', '', 'strong', [470, 30]).alignRight().right(16),
  ]).top(),
  ui.grid('Choices', [266, 340], [
    videoChoice('NotEnoughEnergy').add(ui.pointer('Hint').at(0, -96)),
    refill(ui.call('NotEnoughEnergy', 'OnClickToBuyEnergy')),
    choice('Member', 'PackVip', ui.icon('Icon', 'Vip', 130), 'VipEnergy', ui.button('More', 'StoreView', ui.call('NotEnoughEnergy', 'OnClickToVIP'), 'arena', [226, 60])),
  ]).at(0, -33),
], close='OnClickToClose');

// Nothing opens this one, and only a buy panel without `_beBuyMoney` opens the two after it.
local plainEnergy = ui.popup('BuyEnergy', ui.c('Menu.BuyEnergy', energyFields), 'EnergyTitle', [580, 444], ui.row('Choices', 266, [videoChoice('BuyEnergy'), refill()]));

local comparison(name, stem, color) =
  local cell(pack) = pieces.cell(pack, [240, 330], [
    ui.label('Amount', '', 'title').font(34).wide(12).top(16),
    pieces.art(pack, 200, color).top(66),
    ui.label('Note', '', 'small').tint(ui.color.good).wide(10).bottom(80),
    ui.tag('Best', 'StoreBestValue', ui.color.accent, [150, 28]).top(-14).hidden(),
  ], fields={ _currencyAmountLabel: './Amount', _referenceData: pieces.pack(stem + '3'), _bestValueObject: './Best', _noteLabel: './Note' });
  ui.popup(name, ui.c('Menu.BuyNotEnoughCurrency', {
    _defaultBestPack: 'Cells/%s3' % stem,
    _poorChoicePack: pieces.pack(stem + 'Six'),
    _valueFitsText: 'ShortageFits',
    _sidePackagesSize: 0.9,
    _doubleCardSpacing: 320,
    _boxHeight: 450,
    _popupWidth: { Min: 580, Max: 820 },
    _bg: './Frame',
  }), 'ShortageTitle', [820, 450], ui.grid('Cells', [256, 330], std.map(cell, pieces.sizesOf(stem))), close='OnClickToClose');

{
  popups: [
    pages.tracked(energy) + menus.registered('_notEnouthEnergy') + menus.shared,
    pages.tracked(plainEnergy),
    [
      pages.tracked(popup) + menus.stacked(menus.level.confirmation - 2)
      for popup in [
        money + menus.registered('_buyMoney') + menus.shared,
        monthly + menus.registered('_buyMoneyByMonthly') + menus.shared,
        discount('CoinOffer', 'Menu.GiftCoinDiscountPackPopup', 'Coins', 'Coin', ui.color.coin) + menus.registered('_giftCoinDiscountPack') + menus.shared,
        discount('DiamondOffer', 'Menu.GiftDiamondDiscountPackPopup', 'Diamonds', 'Diamond', ui.color.diamond) + menus.registered('_giftDiamondDiscountPack') + menus.shared,
        comparison('NotEnoughCoins', 'Coins', ui.color.coin),
        comparison('NotEnoughDiamonds', 'Diamonds', ui.color.diamond),
      ]
    ],
  ],
}
