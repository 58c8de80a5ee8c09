// The kinds of rewarded video: how many a day (or, for a weapon, how many earn it) and what each one pays.
local coins(count) = { itemId: 'Coin', count: count };
local diamonds(count) = { itemId: 'Diamond', count: count };
local energy(count) = { itemId: 'Energy', count: count };
local arenaEnergy(count) = { itemId: 'PVPEnergy', count: count };

local video(label, type, limit, lines, more={}) = {
  watchVideo: label,
  watchType: type,
  MaxShowTimes: limit,
  rewardItemDatas: lines,
} + more;

[
  video('free diamonds', '免费钻石', 5, [diamonds(5)]),
  video('free coins', '免费金币', 5, [coins(300)], { beSoftMulByLevel: true }),
  // The win screen doubles the mission's coins itself.
  video('double coins', '结算双倍金币', 8, []),
  video('home diamonds', '封面钻石', 3, [diamonds(3)]),
  video('energy', '补充能量', 5, [energy(1)]),
  // Diamonds first, then coins: the video bonus popup shows them in that order.
  video('video bonus', '主界面弹出视频', 4, [diamonds(4), coins(400)], { beSoftMulByLevel: true }),
  video('first video weapon', '武器_SSG_69', 5, [diamonds(2)], { _weaponData: '@Items/Weapons/Stoat' }),
  video('second video weapon', '武器_FlintLock', 8, [diamonds(3)], { _weaponData: '@Items/Weapons/Fennec' }),
  video('store diamonds', '商店免费钻石', 5, [diamonds(5)]),
  video('store coins', '商店免费金币', 5, [coins(300)], { beSoftMulByLevel: true }),
  video('coins after an interstitial', '插屏金币', -1, [coins(150)]),
  video('diamonds after an interstitial', '插屏钻石', -1, [diamonds(2)]),
  video('arena energy', '补充能量PVP', 5, [arenaEnergy(1)]),
]
