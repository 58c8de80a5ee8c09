// Each thing is baked in its own colours and, where a mission may tint it, in white as well.
local belongings = import 'people/belongings.libsonnet';
local gear = import 'people/gear.libsonnet';
local wear = import 'people/headwear.libsonnet';
local recipes = import 'people/recipes.libsonnet';
local slots = (import 'people/skeleton.libsonnet').slots;

local hand = [0, 0, 0];
local one(name, thing, slot) = [recipes.attachment('People/Belongings/' + name, thing, slot)];
local tintable(name, thing, color, slot) = one(name, thing(color), slot) + one(name + 'White', thing('#f4f4f4'), slot);

std.flattenArrays([
  tintable('Fedora', wear.fedora, '#4a4644', slots.head),
  tintable('Cap', wear.cap, '#3c4a3c', slots.head),
  tintable('Beanie', wear.beanie, '#5a4a6a', slots.head),
  tintable('HardHat', wear.hardHat, '#f0801c', slots.head),
  tintable('Briefcase', belongings.briefcase, '#5a3620', hand),
  tintable('Handbag', belongings.handbag, '#9c3040', hand),
  tintable('Duffel', belongings.duffel, '#3a4a3a', hand),
  tintable('Umbrella', belongings.umbrella, '#2c3444', hand),
  tintable('Backpack', belongings.backpack, '#3c6080', slots.body),
  tintable('WaistBag', belongings.waistBag, '#b05a28', slots.belly),
  one('Glasses', wear.glasses(), slots.head),
  one('Sunglasses', wear.sunglasses(), slots.head),
  one('Phone', belongings.phone(), hand),
  one('PhoneDrop', gear.dropShapes.PhoneDrop, hand),
  one('Cup', belongings.cup(), hand),
  one('Pistol', belongings.pistol(), hand),
  one('PistolDrop', gear.dropShapes.PistolDrop, hand),
  one('Rifle', belongings.rifle(), hand),
])
