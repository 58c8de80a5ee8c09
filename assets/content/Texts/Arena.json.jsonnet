// The arena: grades, levels, countries and the match.
local text(english, chinese) = { English: english, Chinese: chinese };

local tiers = [
  ['Bronze', '青铜'],
  ['Silver', '白银'],
  ['Gold', '黄金'],
  ['Platinum', '白金'],
  ['Diamond', '钻石'],
  ['Elite', '精英'],
  ['Master', '大师'],
  ['King', '王者'],
];
local levels = [
  ['Recruit', '新兵'],
  ['Private', '列兵'],
  ['Corporal', '下士'],
  ['Sergeant', '中士'],
  ['Staff Sergeant', '上士'],
  ['Warrant Officer', '准尉'],
  ['Second Lieutenant', '少尉'],
  ['Lieutenant', '中尉'],
  ['Captain', '上尉'],
  ['Major', '少校'],
  ['Lieutenant Colonel', '中校'],
  ['Colonel', '上校'],
  ['Senior Colonel', '大校'],
  ['Brigadier', '准将'],
  ['Major General', '少将'],
  ['Lieutenant General', '中将'],
  ['General', '上将'],
  ['Marshal', '元帅'],
];
local countries = {
  CN: ['China', '中国'],
  GB: ['United Kingdom', '英国'],
  DE: ['Germany', '德国'],
  FR: ['France', '法国'],
  ES: ['Spain', '西班牙'],
  IT: ['Italy', '意大利'],
  JP: ['Japan', '日本'],
  KR: ['Korea', '韩国'],
  BR: ['Brazil', '巴西'],
  CA: ['Canada', '加拿大'],
  AU: ['Australia', '澳大利亚'],
  IN: ['India', '印度'],
  SE: ['Sweden', '瑞典'],
  TR: ['Turkey', '土耳其'],
  MX: ['Mexico', '墨西哥'],
  RU: ['Russia', '俄罗斯'],
};

{ ['PVPTier' + k]: text(tiers[k][0] + ' ', tiers[k][1]) for k in std.range(0, 7) }
+ { ['PVPLevel' + lv]: text(levels[lv][0], levels[lv][1]) for lv in std.range(0, 17) }
+ { ['Country_' + code]: text(countries[code][0], countries[code][1]) for code in std.objectFields(countries) }
+ {
  PVPGradeName1: text('Unranked', '未定级'),
}
