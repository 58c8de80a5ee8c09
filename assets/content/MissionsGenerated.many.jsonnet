// The generated missions of the repeatable levels, the templates that their spots draw from, and their texts.
local anim = import 'animation.libsonnet';
local mission = import 'mission.libsonnet';
local generated = import 'missions/generated.libsonnet';
local range = import 'missions/range.libsonnet';

local t(english, chinese) = mission.text(english, chinese);
local common = {
  LostTip: t('Check the photo before you fire.', '开枪之前先核对照片。'),
  LostTip2: t('Take your time: the seed stays the same until you win.', '别着急：赢下之前，任务不会变。'),
  Lost: t('Mission failed', '任务失败'),
};

local missions = [
  generated.define('GenWanted', 'Wanted', common {
    Title: t('Most Wanted', '头号通缉'),
    BriefMenus: t('Find the face from the photo in the crowd.', '在人群中找出照片上的人。'),
    Brief: t('Eliminate the {0}', '击杀{0}'),
    Briefs: t('Eliminate the {0} {1}s', '击杀{0}名{1}'),
    BriefsFull: t('Somebody in the crowd below has a price on his head. Compare every face with the photo, and fire only when you are sure.', '下方人群中有个人被悬赏通缉。把每张脸都和照片对比，确认无误再开枪。'),
    Win: t('The bounty is yours', '赏金到手'),
    Lost: t('The {0} got away', '{0}逃走了'),
  }),
  generated.define('GenRescue', 'Rescue', common {
    Title: t('Hostage Square', '广场人质'),
    BriefMenus: t('Free the hostage without a scratch.', '毫发无伤地救出人质。'),
    // Written in capitals, as the other kinds' objectives are shown; this one is used as it stands.
    Brief: t('FREE THE HOSTAGE', '解救人质'),
    BriefFull: t('Armed men hold a hostage in the open below you. Take down every captor, and keep your sights off the hostage.', '武装分子在你下方的空地上扣押了一名人质。解决所有绑匪，千万别误伤人质。'),
    Win: t('The hostage is safe', '人质安全了'),
    LostTip: t('The hostage wears the coloured hat. Never aim at it.', '戴彩色帽子的是人质，绝不要瞄准。'),
    LostTip2: t('Start with the captor furthest from the hostage.', '先打离人质最远的绑匪。'),
  }),
  generated.define('GenPrisonBreak', 'PrisonBreak', common {
    Title: t('Breakout', '越狱'),
    BriefMenus: t('Escaped convicts are hiding among the crowd.', '逃犯混在人群之中。'),
    Brief: t('Stop {0} convicts in {1} sec', '{1}秒内拦下{0}名逃犯'),
    BriefFull: t('The convicts who broke out last night are meeting in the crowd below. Stop {0} of them within {1} seconds, before they scatter.', '昨晚越狱的逃犯正混在下方的人群里碰头。在他们四散之前，{1}秒内拦下其中{0}人。'),
    Win: t('Back behind bars', '重回牢笼'),
  }),
  generated.define('GenShootingRange', 'ShootingRange', common {
    Title: t('Live Practice', '实弹演练'),
    BriefMenus: t('A timed round on the pop-up targets of the shooting ground.', '在靶场上对弹出式靶子进行限时射击。'),
    Brief: t('Drop {0} targets in {1} sec', '{1}秒内击倒{0}个靶子'),
    BriefFull: t('The instructor raises his targets a few at a time, some of them on rails. Drop {0} of them within {1} seconds: a head or a chest knocks one down, the legs take two.', '教官每次升起几个靶子，有些还会在轨道上移动。{1}秒内击倒其中{0}个：命中头部或胸部一枪即倒，打腿要两枪。'),
    Win: t('Top of the class', '成绩第一'),
    LostTip: t('The next targets rise only when the last one is down. Finish each wave quickly.', '上一批靶子全部倒下后，下一批才会升起。每一批都要尽快解决。'),
    LostTip2: t('Moving targets slow down at the end of their rail. Fire there.', '移动靶在轨道尽头会减速，在那里开枪。'),
  }),
  generated.define('GenHeadShooter', 'HeadShooter', common {
    Title: t('Clean Work', '干净利落'),
    BriefMenus: t('Only head shots count.', '只有爆头才算数。'),
    Brief: t('{0} head shots in {1} sec', '{1}秒内爆头{0}次'),
    BriefFull: t('The client wants it quiet: a {0} and his friends. You have {1} seconds, and only {2} head shots will do.', '委托人要求安静利落：一名{0}和他的同伙。你有{1}秒，必须爆头{2}次。'),
    Win: t('Not a sound', '悄无声息'),
    LostTip: t('Wait until the head is still, then squeeze.', '等头部静止再扣扳机。'),
    TargetTypes: t('smuggler|fence|loan shark', '走私犯|销赃人|高利贷'),
  }),
  generated.define('GenBomberMen', 'BomberMen', common {
    Title: t('Bomb Squad', '拆弹行动'),
    BriefMenus: t('Bombers are coming for the crowd.', '炸弹客正冲向人群。'),
    Brief: t('Stop the bombers', '拦下炸弹客'),
    BriefFull: t('{0} bombers will come out one after another. None of them may reach the crowd.', '{0}名炸弹客会陆续出现。不能让任何一人靠近人群。'),
    Win: t('The crowd is safe', '人群安全了'),
    LostTip2: t('They come from the streets at the corners. Watch those first.', '他们从街角的路口出现，先盯住那里。'),
  }),
  generated.define('GenMultiKill', 'MultiKill', common {
    Title: t('Clean Sweep', '一网打尽'),
    BriefMenus: t('Several of them, one after another.', '一个接一个，全部解决。'),
    Brief: t('Eliminate the {0}', '击杀{0}'),
    Briefs: t('Eliminate {0} {1}s', '击杀{0}名{1}'),
    // Right for any count: the number stands alone. The kind that this line is given is drawn apart from the short
    // briefing's, so it is left out rather than contradict it.
    BriefsFull: t('Targets {2}: {0}. Fire the moment one shows itself.', '{0}名目标将出现在{2}。来一个解决一个。'),
    Win: t('Nobody left {0}', '{0}已被清空'),
    LostTip2: t('The {0}s never stay long. Fire as soon as one stops.', '{0}不会久留，一停下就开枪。'),
    // Each takes a plain "s" in the plural ("Eliminate {0} {1}s").
    TargetTypes: t('shooter|courier|lookout', '枪手|信使|望风者'),
  }),
  generated.define('GenBarrelShoot', 'BarrelShoot', common {
    Title: t('Short Fuse', '引线'),
    BriefMenus: t('One barrel, one shot.', '一个油桶，一枪。'),
    Brief: t('Blow up the {0}s in {1} sec', '{1}秒内炸掉{0}'),
    BriefFull: t('Two {0}s are waiting by a {1} below you. You have {2} seconds before they move on.', '两名{0}正守在你下方的{1}旁。他们{2}秒后就会离开。'),
    Win: t('Up in smoke', '灰飞烟灭'),
    LostTip: t('The barrel is in the photo. One hit sets it off.', '照片上就是油桶，一枪就能引爆。'),
    TargetTypes: t('arms dealer|fixer', '军火商|掮客'),
    Props: t('fuel drum|petrol drum', '燃料桶|汽油桶'),
  }),
];

local photoHand = anim.controller(generated.folder + 'PhotoHand', parameters=anim.triggers(['Show', 'Hide']), states=[
  anim.state('Lowered', anim.clip('PhotoHandLowered', tracks=[anim.position('Card', [[0, [0, -0.3, 0]]])]), [anim.to('Raised', when=[anim.is('Show')], fade=0)]),
  anim.state('Raised', anim.clip('PhotoHandRaise', tracks=[anim.position('Card', [[0, [0, -0.3, 0]], [0.35, [0, 0, 0]]], ease='Smooth')]), [
    anim.to('Lowering', when=[anim.is('Hide')], fade=0),
  ]),
  anim.state('Lowering', anim.clip('PhotoHandLower', tracks=[anim.position('Card', [[0, [0, 0, 0]], [0.35, [0, -0.3, 0]]], ease='Smooth')]), [
    anim.to('Raised', when=[anim.is('Show')], fade=0),
  ]),
]);

mission.files('Generated', missions)
+ { [generated.folder + name + '.template']: generated.templates[name] for name in std.objectFields(generated.templates) }
+ { [generated.folder + 'PhotoHand.asset']: photoHand }
+ range.files
+ {
  'Texts/Missions/GeneratedLists.json': {
    LocationTypes: t('in the open|below you|in the crowd', '空地上|你脚下|人群中'),
    IdentifyTargetTypes: t('courier|informer|forger', '信使|线人|伪造者'),
    TargetsLeftHud: t('Targets ', '目标 '),
    HeadshotsLeftHud: t('Head shots ', '爆头 '),
    GeneratedTimeUp: t('Out of time', '时间到了'),
    GeneratedDeadlineHud: t('Hostage ', '人质 '),
    GeneratedHostageLost: t('The captors ran out of patience', '绑匪失去了耐心'),
    SkipName: t('Skip', '跳过'),
    DailyMissionPopupTitleDefault: t('Lent weapon', '借用武器'),
    DailyMissionEndTitleDefault: t('Daily mission won', '每日任务完成'),
    DailyMissionPopUpPlayerTimeFormat: t('{0} sec to spare', '剩余{0}秒'),
    DailyMissionPopUpDiscountFormat: t('{0}% off', '{0}% 折扣'),
    DailyMissionPopUpMaxTierFormat: t('{0} sec or more left', '剩余{0}秒或以上'),
    DailyMissionPopUpMidTierFormat: t('{0} to {1} sec left', '剩余{0}至{1}秒'),
    DailyMissionPopUpMinTierFormat: t('{0} sec or less left', '剩余{0}秒或以下'),
    DailyMissionPopupTitle: t('Daily mission: day {0}', '每日任务：第{0}天'),
    DailyMissionPopupContent1: t("Today's job calls for this one. It is yours until the end of the mission.", '今天的任务需要这把枪，任务结束前归你使用。'),
    DailyMissionPopupContent2: t("Try it out on today's job. Win fast and it may be offered to you cheaply.", '在今天的任务里试试它。赢得越快，之后的折扣可能越大。'),
    DailyMissionPopupContent3: t('The client insists on this weapon. Make it count.', '委托人指定了这把武器，别浪费。'),
  },
}
