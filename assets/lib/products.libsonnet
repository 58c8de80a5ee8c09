// Everything that is sold for real money. The pay table and the store's product list are both made from this.
// A buyable's `BuyItemCost` names `item` with a count of 1; `title` is the text key on the payment sheet.
local product(charge, item, code, price, title, monthly=false) =
  { charge: charge, item: item, code: 'kelvora.' + code, price: price, title: title, monthly: monthly };

local tierPrices = ['1.99', '4.99', '9.99', '19.99', '49.99', '99.99'];
local tiers(firstCharge, firstItem, code, title) =
  [product(firstCharge + i, firstItem + i, code + (i + 1), tierPrices[i], title) for i in std.range(0, 5)];

tiers(1, 101, 'coins', 'ProductCoins')
+ tiers(7, 121, 'diamonds', 'ProductDiamonds')
+ [
  product(13, 201, 'starter', '1.99', 'ProductStarter'),
  product(14, 202, 'elite', '9.99', 'ProductElite'),
  product(15, 203, 'sniper', '19.99', 'ProductSniper'),
  product(16, 204, 'vip', '9.99', 'ProductVip'),
  product(17, 220, 'daily.diamonds', '0.99', 'ProductDailyDiamonds'),
  product(18, 221, 'daily.coins', '0.99', 'ProductDailyCoins'),
  // The domestic editions label charge 19 with a price for each month.
  product(19, 230, 'monthly', '4.99', 'ProductMonthly', true),
  product(20, 231, 'certificate', '7.99', 'ProductCertificate', true),
  product(21, 211, 'monthly.diamonds', '4.99', 'ProductMonthly', true),
  product(22, 212, 'monthly.coins', '2.99', 'ProductMonthly', true),
  product(23, 107, 'coins.small', '0.99', 'ProductCoins'),
  product(24, 133, 'diamonds.small', '0.99', 'ProductDiamonds'),
  product(25, 206, 'energy', '0.99', 'ProductEnergy'),
]
+ tiers(31, 127, 'diamonds.double', 'ProductDoubleDiamonds')
