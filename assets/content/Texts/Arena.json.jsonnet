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
  BR: ['Brazil', '巴西'],
  CA: ['Canada', '加拿大'],
  IN: ['India', '印度'],
  SE: ['Sweden', '瑞典'],
  TR: ['Turkey', '土耳其'],
  RU: ['Russia', '俄罗斯'],
  US: ['United States', '美国'],
  NL: ['Netherlands', '荷兰'],
  PL: ['Poland', '波兰'],
  NO: ['Norway', '挪威'],
  FI: ['Finland', '芬兰'],
  DK: ['Denmark', '丹麦'],
  IE: ['Ireland', '爱尔兰'],
  AT: ['Austria', '奥地利'],
  CH: ['Switzerland', '瑞士'],
  BE: ['Belgium', '比利时'],
  AR: ['Argentina', '阿根廷'],
  ID: ['Indonesia', '印度尼西亚'],
  TH: ['Thailand', '泰国'],
  VN: ['Vietnam', '越南'],
  UA: ['Ukraine', '乌克兰'],
  NG: ['Nigeria', '尼日利亚'],
};

{ ['PVPTier' + k]: text(tiers[k][0] + ' ', tiers[k][1]) for k in std.range(0, 7) }
+ { ['PVPLevel' + lv]: text(levels[lv][0], levels[lv][1]) for lv in std.range(0, 17) }
+ { ['Country_' + code]: text(countries[code][0], countries[code][1]) for code in std.objectFields(countries) }
+ {
  PVPGradeName1: text('Unranked', '未定级'),
  PVPBriefingTitle: text('Arena match', '竞技场对决'),
  PVPBriefingHint: text('Seven rivals. Most points when the clock runs out wins.', '七名对手，时间结束时得分最高者获胜。'),
  HUDKillDownTip1: text('{0} took down {1}  +{2}', '{0} 击倒了 {1}  +{2}'),
  HUDKillDownTip2: text('{0} took you down  +{1}', '{0} 击倒了你  +{1}'),
  HUDKillDownTip3: text('You took down {0}  +{1}{2}', '你击倒了 {0}  +{1}{2}'),
  HUDKillDownTip4: text('  Revenge!', '  复仇！'),
}
