// The store applies a pack itself, so a row names nothing but its charge.
local products = import 'products.libsonnet';

{
  items: [{ itemId: std.toString(p.item), content: '1_1_0_0__0_0_%d_' % p.charge } for p in products],
  charges: [{ cId: std.toString(p.charge), money: p.price, desc: p.title, isGift: '0' } for p in products],
}
