// Lumen: the Board, which has never touched a gun and has sold them all.
local city = import 'cities/lumen.libsonnet';
local people = import 'people.libsonnet';
local plot = (import 'plots.libsonnet')(city);

{
  story: [
    plot.pick('OpeningBell', 'exchangePodium', 'plaza', 'BlackSuit', 'Phone', 3).at('night').ranged().told(
      'The Opening Bell | 开盘钟声',
      'Smugglers, a bazaar, a factory: all of them belong to one Board. Its broker is under the screens, watching the price of a war go up. | 走私集团、军火集市、工厂，全都属于同一个董事会。它的经纪人正在大屏幕下看着一场战争的价格上涨。',
      'Trading is suspended | 暂停交易',
      'The red tie shows even under neon. | 霓虹灯下，红领带依然醒目。',
    ).adding(people.passersBy('Shoppers', city.walks.plaza, 4)),
    plot.walker('Blossom', 'lanesRoof', 'pond', 'Agent', [0, 3, 5], 'Umbrella').ranged(9).at('cloudy').told(
      'Blossom Rain | 落花雨',
      'The Board’s fixer never uses a telephone. She walks round the pond, and people happen to pass her. | 董事会的掮客从不用电话。她只是绕着池塘散步，而别人“恰好”路过。',
      'Nothing more gets fixed | 再也没人摆平麻烦了',
      'Her umbrella hides her head. Aim for the heart. | 雨伞挡住了她的头，瞄准心脏。',
    ),
    plot.brawl('Noodles', 'laneMouth', 'nightMarket', ['Bodyguard', 'Punk', 'Biker'], 'pistol').at('night').told(
      'Noodle Lane | 面摊小巷',
      'They know your face now. Three of them have followed you into the lane, and your rifle is at the hotel. | 他们已经认得你了。三个人跟着你进了小巷，而你的步枪还在酒店。',
      'Supper is still warm | 夜宵还是热的',
      'One shot each, and aim high. | 每人一枪，瞄高一点。',
    ),
    plot.guards('PoolParty', 'hotelTop', 'skyGarden', ['Mercenary', 'Bodyguard', 'Mercenary']).ranged(-12).at('dusk').told(
      'The Sky Garden | 空中花园',
      'The Board dines on the podium of the exchange tonight. Its advance guard is already there. | 董事会今晚在交易所的裙楼用餐，先遣护卫已经到了。',
      'Dinner is cancelled | 晚宴取消',
      'They are at nearly one distance. Learn the marks once. | 他们的距离几乎相同，记住一次刻度就够了。',
    ),
    plot.train('LastTram', 'storeRear', 'GreySuit', -20, 90, 3, 3.5).at('night').told(
      'The Last Tram | 末班电车',
      'The Board’s auditor thinks that nobody would look for him on a tram. First coach. | 董事会的审计师以为没人会去电车上找他。第一节车厢。',
      'The accounts are closed | 账目结清了',
      'From above, the roof hides him. Shoot while the tram is still far off. | 从上往下看车顶会挡住他，趁电车还远时开枪。',
    ),
    plot.assassin('Whistle', 'exchangeTop', 'forecourt', 'Bodyguard', 'DenimJacket', 16).ranged(10).told(
      'The Whistle | 吹哨人',
      'A junior clerk has walked out of the twin towers with everything on one card. Security has walked out after her. | 一名小职员把所有资料存在一张卡里，走出了双子塔。保安也跟着她走了出来。',
      'It is on every screen in town | 全城的屏幕都在播放',
      'The red-haired woman is the clerk. | 红头发的女人就是那名职员。',
    ),
    plot.boat('Regatta', 'lanesWest', 'PurpleSuit', 5).ranged(-8).told(
      'Regatta | 赛艇会',
      'The vice chairman has remembered an urgent appointment in international waters. | 副董事长突然想起，他在公海上有个紧急约会。',
      'Man overboard | 有人落水',
      'It is a fast boat. Keep the mark on him as you turn: after a miss, he goes below at the next bend. | 船很快，转动视角时让刻度一直跟着他。一旦打偏，他会在下一个转弯处躲进船舱。',
    ),
    plot.abseiler('GoldenParachute', 'storeRoof', 'BlackSuit', 90, 1.4).ranged(12).at('dusk').told(
      'Golden Parachute | 金色降落伞',
      'The police are in the lifts. The treasurer has found another way down. | 警察已经进了电梯，财务主管另找了一条下楼的路。',
      'Severance paid | 遣散费已付',
      'Twenty floors is less time than you think. | 二十层楼的时间比你想的短。',
    ),
    plot.gang('Quorum', 'exchangePodium', 'plaza', ['GreySuit', 'PurpleSuit', 'WhiteHat', 'Agent']).at('night').ranged().told(
      'Quorum | 法定人数',
      'Four members of the Board are waiting for their cars. They will never be in one place again. | 四名董事正在等车，他们再也不会同时出现在一个地方了。',
      'The Board is dissolved | 董事会解散',
      'Four shots, without a reload. | 四枪，中间不能换弹。',
    ),
    plot.pick('TheChairman', 'exchangeTop', 'helipad', 'WhiteSuit', 'Briefcase').ranged(22).at('night').within(45).told(
      'The Chairman | 董事长',
      'One man, on a roof on the far side of the city, with a gale in between. His helicopter is 45 seconds away. Everything since the fountain has led here. | 一个人，站在城市另一端的屋顶上，中间隔着狂风。他的直升机 45 秒后到达。从喷泉旁的那一枪开始，一切都是为了此刻。',
      'The contract is complete | 合约完成',
      'Breathe. Read the distance, read the wind, count the marks. | 深呼吸。读距离，读风力，数刻度。',
    ),
  ],

  special: [
    plot.silent('OperationVelvet', 'artsRoof', 'spireFoot', ['Bodyguard', 'Agent', 'Bodyguard']).at('night').told(
      'Operation Velvet | 丝绒行动',
      'The Board’s servers are under the spire. Our technician needs the door unwatched, and no alarm. | 董事会的服务器就在尖塔下。我们的技术员需要门口没人，警报也不能响。',
      'Access granted | 访问已授权',
      'The crossbow is slow to reload. Choose the order well. | 弩装填很慢，想好先后顺序。',
    ),
    plot.raid('OperationFirewall', 'storeRoof', 'plaza', ['Mercenary', 'Agent', 'Bodyguard', 'Trooper', 'BlackSuit', 'Sapper'], 7, 0, 5, spread=4).at('cloudy').told(
      'Operation Firewall | 防火墙行动',
      'The copied disks are in a crate on the plaza until our van comes. Seven people would like them back. | 复制的硬盘装在广场上的箱子里，等我们的车来取。有七个人想把它们拿回去。',
      'The van has come | 车来了',
      'Never let the clip run empty with one of them running. | 有人在跑的时候，千万别让弹匣打空。',
    ),
    plot.skeet('OperationComet', 5, 8).told(
      'Operation Comet | 彗星行动',
      'The Chairman presents the cup at the charity shoot. Nobody has a photograph of him. Win, and we shall. | 董事长会在慈善射击赛上颁奖。没人有他的照片，只要你夺冠，我们就有了。',
      'Smile for the camera | 对着镜头笑一个',
      'These clays are fast. Use little zoom. | 这些飞碟很快，倍率调低一些。',
    ),
    plot.guards('OperationEclipse', 'exchangeTop', 'poolDeck', ['Mercenary', 'Soldier', 'Agent', 'Mercenary']).ranged(15).at('dusk').told(
      'Operation Eclipse | 日蚀行动',
      'The Board has hired the four best marksmen that money can buy, and put them up at one hotel. | 董事会雇了金钱能买到的四名最好的狙击手，并把他们安排在同一家酒店。',
      'There is one left | 现在只剩你一个了',
      'Four targets, and they all shoot back. A powerup is no disgrace. | 四个目标都会还击，用个道具并不丢人。',
    ),
    plot.helicopter('OperationDaybreak', 'lanesRoof', 'WhiteSuit', [-10, 28, 12], [-50, 10], 10).ranged(-16).told(
      'Operation Daybreak | 破晓行动',
      'The Chairman had a twin, and the twin has a pilot’s licence. After him there is nobody. | 董事长有个孪生兄弟，而且会开直升机。在他之后，就再也没有别人了。',
      'It is over | 一切都结束了',
      'Read the distance on the helicopter itself, not on the sky. | 对准直升机本身读距离，别对着天空。',
    ),
  ],
}
