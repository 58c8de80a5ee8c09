// Everything that is sold for real money. The pay table and the store's product list are both made from this.
// A buyable's `BuyItemCost` names `item` with a count of 1; `title` is the text key on the payment sheet.
local product(charge, item, code, price, title, monthly=false) =
  { charge: charge, item: item, code: 'kelvora.' + code, price: price, title: title, monthly: monthly };

local tierPrices = ['1.99', '4.99', '9.99', '19.99', '49.99', '99.99'];
local tiers(firstCharge, firstItem, code, title) =
  [product(firstCharge + i, firstItem + i, code + (i + 1), tierPrices[i], title + (i + 1)) for i in std.range(0, 5)];

tiers(1, 101, 'coins', 'PackCoins')
+ tiers(7, 121, 'diamonds', 'PackDiamonds')
+ [
  product(13, 201, 'starter', '1.99', 'PackStarter'),
  product(14, 202, 'elite', '9.99', 'PackMid'),
  product(15, 203, 'sniper', '19.99', 'PackSniper'),
  product(16, 204, 'vip', '9.99', 'PackVip'),
  product(17, 220, 'daily.diamonds', '0.99', 'PackDailyDiamonds'),
  product(18, 221, 'daily.coins', '0.99', 'PackDailyCoins'),
  // The domestic editions label charge 19 with a price for each month.
  product(19, 230, 'monthly', '4.99', 'PackMonthly', true),
  product(20, 231, 'certificate', '7.99', 'PackCertificate', true),
  product(21, 107, 'coins.six', '5.99', 'PackCoinsSix'),
  product(22, 100, 'coins.eight', '7.99', 'PackCoinsEight'),
  product(23, 133, 'diamonds.six', '5.99', 'PackDiamondsSix'),
  product(24, 120, 'diamonds.eight', '7.99', 'PackDiamondsEight'),
]
+ tiers(31, 127, 'diamonds.double', 'PackDoubleDiamonds')
