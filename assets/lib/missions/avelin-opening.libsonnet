// The first missions of Port Avelin, which teach the game.
local city = import 'cities/avelin.libsonnet';
local mission = import 'mission.libsonnet';
local people = import 'people.libsonnet';
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';

local t = mission.text, at = city.places, from = city.vantages;
local define(code, fields) = mission.define(code, { city: city } + fields);
// The player owns no weapon yet.
local withLentRifle = { info: { _weaponOverrideId: '5b1e07c4' } };

[
  define('FirstContract', withLentRifle {
    vantage: from.hotelRoof,
    with: [s.c('Tutorial', { _targetArrow: 'Arrow' })],
    controller: { _showAimHelper: true },
    cast: [
      people.target('Target', 'WhiteHat', at.square.spots[2], 100).oblivious()
      .add(s.instance('Prefab/TargetArrow', { name: 'Arrow', active: false })),
      people.crowd('Shoppers', at.market.spots[:4] + at.townHall.spots[1:3]),
      people.exits(city, at.square.centre),
    ],
    texts: {
      Title: t('First Contract', '第一份合约'),
      Brief: t('Eliminate the man in the white hat', '击杀戴白帽子的男人'),
      BriefFull: t(
        'Welcome to Port Avelin. A ring of smugglers owns this town, and every stall on the square pays them. Their collector is waiting by the fountain, in a white hat. Take your time: he has no idea that you are here.',
        '欢迎来到艾维林港。一个走私集团控制着这座小城，广场上的每个摊位都得向他们交钱。收账人正在喷泉旁等候，戴着一顶白帽子。不用着急，他并不知道你在这里。',
      ),
      TargetDesc: t('The man in the white hat', '戴白帽子的男人'),
      Win: t('The stalls keep their takings today', '今天，摊主们保住了血汗钱'),
      LostTip: t('Raise the scope, and fire when the dot turns green.', '打开瞄准镜，圆点变绿时再开火。'),
    },
  }),

  define('MarketDay', withLentRifle {
    vantage: from.bankRoof,
    with: [s.c('TutorialZoom')],
    cast: [
      people.fugitive('Target', 'BlackSuit', at.square.spots[1], 250).carrying('Phone'),
      people.crowd('Shoppers', at.cafe.spots + [at.square.spots[i] for i in [2, 4, 5]]),
      people.exits(city, at.square.centre),
    ],
    texts: {
      Title: t('Market Day', '集市日'),
      Brief: t('Find the man with the red tie', '找出系红领带的男人'),
      BriefFull: t(
        'The ring has sent its bookkeeper to find out where the money went. He is on the telephone in the square: black suit, red tie. Zoom in and be sure of him. Everyone else is only here to shop.',
        '集团派账房来追查钱的下落。他正在广场上打电话：黑西装，红领带。放大瞄准镜确认目标，其他人都只是来买东西的。',
      ),
      TargetDesc: t('The man with the red tie', '系红领带的男人'),
      Win: t('The books are closed', '账本永远合上了'),
      LostTip: t('Zoom all the way in before you choose. One miss, and he runs.', '先把瞄准镜放到最大再确认目标。一旦打偏，他就会逃跑。'),
    },
  }),

  define('TheCourier', withLentRifle {
    vantage: from.parkside,
    light: 'dusk',
    // The loan's end speaks of the pay, so it waits for the win screen, which comes 2 s after the kill camera.
    with: [s.c('TutorialBuyWeapon', { _showDialogDelay: 2.5 })],
    cast: [
      people.fugitive('Target', 'GreySuit', [-54, 0, 24], 270).carrying('Briefcase')
      .walking([people.stop(at.park.spots[1], 4), people.stop(at.park.spots[0], 6), people.stop(at.park.spots[4], 4), [-71, 0, 50]], speed=0.9, atEnd=script.fail()),
      people.crowd('Visitors', [at.park.spots[i] for i in [2, 3, 5, 6]]),
      people.exits(city, at.park.centre),
    ],
    texts: {
      Title: t('The Courier', '信使'),
      Brief: t('Stop the courier before he leaves the park', '在信使离开公园前阻止他'),
      BriefFull: t(
        'A grey-haired man in a grey suit is carrying the names of everyone who refused to pay. He crosses the park every evening and stops now and then to look behind him. That is your moment.',
        '一个灰发、灰西装的男人带着所有拒绝交钱者的名单。他每天傍晚都会穿过公园，并不时停下来回头张望。那就是你的机会。',
      ),
      TargetDesc: t('The man with the briefcase', '提公文包的男人'),
      Win: t('The list never arrived', '名单永远送不到了'),
      LostTip: t('Wait until he stops, then fire.', '等他停下来再开火。'),
    },
  }),

  define('Handover', {
    vantage: from.warehouseRoof,
    cast: [
      people.fugitive('Seller', 'Biker', at.docks.spots[1], at.docks.spots[4]).acting('talker'),
      people.fugitive('Buyer', 'PurpleSuit', [93.6, 0, -123.2], at.docks.spots[1]).carrying('Briefcase'),
      people.crowd('Dockers', [at.docks.spots[3], at.docks.spots[5]], ['Worker']),
      people.escapeRoute('Getaway', [[78, 0, -120], [60, 0, -99], [20, 0, -99]]),
    ],
    texts: {
      Title: t('The Handover', '交货'),
      Brief: t('Eliminate both smugglers', '击杀两名走私犯'),
      BriefFull: t(
        'Two of the ring are closing a deal between the containers: a bearded man in a red bandana, and his buyer in a purple suit. When the first one falls the other will run, so plan your second shot before you fire the first. Leave the dockers alone.',
        '两名集团成员正在集装箱之间交易：一个系红头巾的大胡子，和穿紫西装的买家。第一个人倒下后，另一个就会逃跑，所以开第一枪之前就要想好第二枪。不要伤及码头工人。',
      ),
      TargetDesc: t('The two smugglers', '两名走私犯'),
      Win: t('The deal is off', '交易告吹'),
      LostTip: t('Zoom out a little, so that you can follow the one who runs.', '把倍率调低一些，才跟得上逃跑的那个人。'),
    },
  }),

  define('Overwatch', {
    vantage: from.hotelRear,
    light: 'dusk',
    cast: [
      // He shows what he is at once: the man who brought his money knew too much.
      people.guard('Target', 'Mercenary', at.helipad.spots[0], 20, aim=3.5).withComponent(s.c('KillerOfPerson')),
      people.person('Paymaster', 'BrownJacket', at.helipad.spots[2], at.helipad.spots[0]).carrying('Briefcase'),
      script.when(script.start, script.after(2.5, [
        script.animate('Shoot', target='Target'),
        script.call('KillerOfPerson', 'KillTarget', script.object('Paymaster'), target='Target'),
      ])),
    ],
    texts: {
      Title: t('Overwatch', '制高点'),
      Brief: t('Eliminate the gunman on the clinic roof', '击杀诊所楼顶的枪手'),
      BriefFull: t(
        'The ring has noticed you, and has hired a marksman of its own. He is on the helipad of the clinic with his back half turned. If you miss, he will find you, and he does not miss.',
        '集团已经注意到你，并雇来了一名神枪手。他就在诊所的停机坪上，半背对着你。如果你打偏了，他就会发现你，而他从不失手。',
      ),
      TargetDesc: t('The gunman in the black helmet', '戴黑头盔的枪手'),
      Win: t('The rooftops are yours again', '屋顶重新归你所有'),
      LostTip: t('Aim for the head. If you miss, shoot again before he does.', '瞄准头部。万一打偏，要抢在他之前再开一枪。'),
    },
  }),

  define('LongWayDown', {
    vantage: from.lighthouse,
    drop: true,
    with: [s.c('TutorialDistance')],
    controller: { _highlightWindDistance: true },
    cast: [
      people.fugitive('Target', 'WhiteSuit', at.marina.spots[1], 230).carrying('Phone'),
      people.crowd('Strollers', at.promenade.spots[:4]),
      people.exits(city, at.marina.centre),
    ],
    texts: {
      Title: t('A Long Way Down', '远程射击'),
      Brief: t('Allow for bullet drop', '修正弹道下坠'),
      BriefFull: t(
        'The harbour master takes a cut of every cargo. He is waiting for his yacht at the end of the jetty, in a white suit. From the lighthouse your bullet will drop: read the distance in the scope, and aim with the mark that carries that number.',
        '港务长从每一批货里抽成。他穿着白西装，正在栈桥尽头等他的游艇。从灯塔射击，子弹会下坠：读出瞄准镜里的距离，再用对应的刻度瞄准。',
      ),
      TargetDesc: t('The heavy man in the white suit', '穿白西装的胖子'),
      Win: t('The harbour needs a new master', '港口需要一位新港务长了'),
      LostTip: t('Aim with the mark below the centre that matches the distance.', '用中心下方与距离相符的刻度瞄准。'),
    },
  }),

  define('LastTrain', {
    vantage: from.stationView,
    light: 'cloudy',
    time: 40,
    cast: [
      // It only shows the time: the controller's own limit ends the mission.
      script.timer(40, []),
      people.fugitive('Target', 'Punk', at.platform.spots[1], 200),
      people.crowd('Travellers', [at.platform.spots[i] for i in [0, 2, 3]] + at.carPark.spots[1:4]),
      people.exits(city, at.platform.centre),
    ],
    texts: {
      Title: t('The Last Train', '末班车'),
      Brief: t('You have 40 seconds', '你只有 40 秒'),
      BriefFull: t(
        'The man who set fire to the bakery is leaving town. His train is due in 40 seconds. He is on the platform, and with that green mohawk he should not be hard to find.',
        '放火烧毁面包店的人正准备离城，他的火车 40 秒后进站。他就在站台上，顶着那个绿色莫西干发型，应该不难找。',
      ),
      TargetDesc: t('The man with the green mohawk', '留绿色莫西干发型的男人'),
      Win: t('He missed his train', '他没赶上火车'),
      LostTip: t('Search the platform at low zoom first.', '先用低倍率搜索站台。'),
    },
  }),

  define('TheWitness', {
    vantage: from.clinicRoof,
    light: 'night',
    cast: [
      people.person('Witness', 'RedDress', at.plaza.spots[1], 150).carrying('Phone').protected(),
      people.target('Target', 'Bodyguard', at.plaza.spots[3], at.plaza.spots[1]).carrying('Pistol').assassinating('Witness', 25),
      people.crowd('Clerks', [at.plaza.spots[0], at.plaza.spots[2]]),
      people.exits(city, at.plaza.centre),
    ],
    texts: {
      Title: t('The Witness', '证人'),
      Brief: t('Stop the assassin', '阻止刺客'),
      BriefFull: t(
        'The woman in the red dress testifies against the ring tomorrow. Tonight a bald man in sunglasses has followed her to the office tower, and he has a gun in his hand. Get him before he raises it.',
        '穿红裙的女人明天将出庭指证集团。今晚，一个戴墨镜的光头跟着她来到了写字楼，手里握着枪。在他举枪之前解决他。',
      ),
      TargetDesc: t('The bald man in sunglasses', '戴墨镜的光头'),
      Win: t('She will have her day in court', '她可以安全出庭了'),
      LostTip: t('He stands behind her, and he will not wait long.', '他就站在她身后，而且不会等太久。'),
    },
  }),

  define('SeaBreeze', {
    vantage: from.lighthouse,
    light: 'dusk',
    drop: true,
    wind: 7,
    with: [s.c('TutorialWind')],
    controller: { _highlightWindDistance: true },
    cast: [
      people.fugitive('Target', 'Agent', at.promenade.spots[0], 190),
      people.crowd('Strollers', at.promenade.spots[2:]),
      people.exits(city, at.promenade.centre),
    ],
    texts: {
      Title: t('Sea Breeze', '海风'),
      Brief: t('Allow for the wind', '修正风偏'),
      BriefFull: t(
        'The ring’s lookout signals its boats from the promenade: a woman in black, with sunglasses. The evening wind will push your bullet sideways. Read its strength, and aim where the marks for wind and distance cross.',
        '集团的望风人在海滨步道上给船只打信号：一个戴墨镜的黑衣女人。晚风会把子弹吹偏。读出风力，再用风力刻度与距离刻度的交点瞄准。',
      ),
      TargetDesc: t('The woman in black', '黑衣女人'),
      Win: t('The boats wait for a signal that never comes', '船只再也等不到信号了'),
      LostTip: t('The wind carries the bullet the way the arrow points.', '风会把子弹吹向箭头所指的方向。'),
    },
  }),
]
