// Dunmara: the Vizier's arms bazaar, which supplied the smugglers of Port Avelin.
local city = import 'cities/dunmara.libsonnet';
local people = import 'people.libsonnet';
local plot = (import 'plots.libsonnet')(city);
local wanted = import 'events/wanted.libsonnet';

{
  story: [
    plot.pick('MintTea', 'hotelRoof', 'teaHouse', 'WhiteHat', 'Cup', 1).told(
      'Mint Tea | 薄荷茶',
      'Every gun in Port Avelin came from this bazaar. The man who greets foreign buyers is at the tea tents, under a white hat. | 艾维林港的每一支枪都来自这座集市。负责接待外国买家的人正戴着白帽子待在茶棚旁。',
      'Welcome to Dunmara | 欢迎来到敦玛拉',
      'He is the only one in a white hat. | 只有他戴着白帽子。',
    ),
    plot.walker('Haggler', 'innRoof', 'bazaar', 'PurpleSuit', [0, 2, 5], 'Briefcase').told(
      'The Haggler | 讨价还价',
      'A buyer in a purple suit goes from stall to stall, asking the price of things that are not on display. | 一个穿紫西装的买家挨个摊位打听那些没摆出来的货。',
      'No sale | 买卖没做成',
      'Let him reach a stall and stand. | 等他走到摊位前站定。',
    ).adding([wanted.hidingIn(city.places.bazaar, id[0], id[1], id[2]) for id in [['Varga', 1, 3], ['Kestrel', 6, 7], ['Moss', 1, 4]]]),
    plot.guards('Caravanserai', 'innGallery', 'innYard', ['Soldier', 'Mercenary']).at('dusk').told(
      'No Vacancies | 客满',
      'The Vizier’s escort has taken over the inn. Two of them are on watch in the yard, right below you. | 维齐尔的护卫占了整间客栈，其中两人正在你脚下的院子里放哨。',
      'Two rooms are free | 空出了两间房',
      'They are close. Too much zoom will only slow you. | 距离很近，倍率太高反而碍事。',
    ),
    plot.blast('LorryPark', 'depotView', 'depot', ['Soldier', 'Biker', 'Mercenary']).told(
      'Hazardous Cargo | 危险货物',
      'Three drivers are waiting to take a load of mines north. One barrel has been left in the sun. | 三名司机正等着把一批地雷运往北方，有一只油桶被丢在了太阳底下。',
      'Delivery cancelled | 送货取消',
      'The barrel is in the middle of them. | 油桶就在他们中间。',
    ),
    plot.pick('StillWater', 'hotelRear', 'garden', 'GreySuit', 'Phone', 4).ranged(5).told(
      'The Palm Garden | 棕榈园',
      'The man who forges the export papers does his business at the far end of the garden, where nobody can listen. | 伪造出口文件的人总在花园最深处谈生意，那里没人能偷听。',
      'Permit revoked | 许可已吊销',
      'There is a breeze off the river. | 河上有微风吹来。',
    ).adding(wanted.hidingIn(city.places.garden, 'Marrow', 0, 1)),
    plot.assassin('TheEnvoy', 'hotelRoof', 'palaceDoor', 'Bodyguard', 'NavySuit', 20).told(
      'The Envoy | 特使',
      'An envoy has come to talk about peace, which would be very bad for trade. One of her own bodyguards has been paid. | 一位特使前来和谈，而和平对军火生意极为不利。她的一名保镖已被收买。',
      'The talks go ahead | 和谈如期举行',
      'He is the bald one with a pistol drawn. | 他就是那个拔出手枪的光头。',
    ),
    plot.boat('RiverTraffic', 'riverside', 'Soldier', 4).at('dusk').told(
      'River Traffic | 河上交通',
      'A deserter in a red beret is taking his army’s code books up the river. Spare the boatman. | 一个戴红色贝雷帽的逃兵正带着军队的密码本逆流而上。别伤到船夫。',
      'The codes are safe | 密码保住了',
      'The best moment is when the boat passes your house. Miss him, and he goes below at the next bend. | 快艇从楼前经过时是最佳时机。一旦打偏，他会在下一个转弯处躲进船舱。',
    ),
    plot.brawl('SpiceRow', 'bazaarGate', 'bazaar', ['Biker', 'Soldier', 'Robber'], 'shotgun').at('night').told(
      'Closing Time | 打烊时分',
      'After dark the real market opens. Three dealers are laying out their wares by the well. | 天黑之后，真正的集市才开张。三名军火贩正在井边摆货。',
      'The night market is closed | 夜市关门了',
      'Nearest first. | 先打最近的。',
    ),
    plot.bomber('AtTheGate', 'rampart', 'gate', 'Punk', 25).told(
      'The North Gate | 北门',
      'The gate has stood for nine hundred years. A young man with green hair has been paid to bring it down on the morning crowd. | 这座城门已屹立九百年。一个绿头发的年轻人收了钱，要让它砸向早晨的人群。',
      'Nine hundred and one | 第九百零一年',
      'Mind the bomb at his feet. A second miss, and he sets it off. | 当心他脚边的炸弹。再打偏一次，他就会引爆。',
    ),
    plot.getaway('DesertRoad', 'depotView', 'OffroaderBlack', 'Mercenary', 'haltEastbound', 0.42, 0.85, std.objectFields(city.blocks), 5).told(
      'The Desert Road | 沙漠公路',
      'A black off-roader is leaving with the week’s takings. Once it is past the halt there is only sand. | 一辆黑色越野车正带着本周的货款离开。过了车站，前面就只剩黄沙了。',
      'The money stays in town | 钱留在了城里',
      'Shoot while it is still coming towards you. | 趁它还在迎面驶来时开火。',
    ),
    plot.gang('PoolSide', 'hotelRoof', 'pool', ['BlackSuit', 'PurpleSuit', 'GreySuit']).ranged().told(
      'Reflections | 倒影',
      'Three brokers are dividing up a war beside the palace pool. None of them is a brave man. | 三名掮客正在王宫水池边瓜分一场战争，他们都不是什么勇敢的人。',
      'The war is postponed | 战争延期了',
      'They run one after another. Take them in that order. | 他们会先后逃跑，按这个顺序打。',
    ),
    plot.silent('QuietYard', 'innGallery', 'innYard', ['Mercenary', 'Soldier', 'Mercenary']).at('night').told(
      'Do Not Disturb | 请勿打扰',
      'A hostage is locked in the inn’s cellar. If any of the three sentries calls out, she dies. Use the crossbow. | 一名人质被锁在客栈的地窖里。三名哨兵只要有一个出声，她就没命了。用弩。',
      'She walks out at dawn | 黎明时，她走了出来',
      'A sentry who finds a body takes a while to raise the alarm. | 哨兵发现尸体后，要过一会儿才会报警。',
    ),
    plot.train('TheHalt', 'depotView', 'WhiteSuit', -10, 90, 3, 3).at('dusk').told(
      'First Class | 头等车厢',
      'The Vizier’s banker is arriving for the auction. He must not get off. First coach, white suit. | 维齐尔的银行家要来参加拍卖，绝不能让他下车。第一节车厢，白西装。',
      'The cheque will not clear | 支票无法兑现了',
      'There are other passengers in the second coach. | 第二节车厢里还有别的乘客。',
    ),
    plot.walker('Corniche', 'riverside', 'corniche', 'Agent', [1, 2, 3], [], 2.4, 1.2).told(
      'Morning Run | 晨跑',
      'The Vizier’s chief of security hurries along the river every morning. It is the only time she is alone. | 维齐尔的安保主管每天清晨都沿河快走，那是她唯一独处的时候。',
      'Security has been relaxed | 安保松懈了',
      'She is quick, and hardly stops. Move with her. | 她走得很快，几乎不停，跟着她移动准星。',
    ),
    plot.crane('Unloading', 'bazaarGate', 20, 'Biker', 16).at('cloudy').told(
      'Unloading | 卸货',
      'A container of shells is being swung over the lorry park by a man who has been told to drop it. | 一个奉命要把集装箱摔下去的人，正吊着满箱炮弹掠过停车场。',
      'Set down gently | 轻拿轻放',
      'The cab turns with the arm. Shoot early. | 驾驶室会随吊臂转动，尽早开枪。',
    ),
    plot.brawl('DepotDuel', 'depotGate', 'depot', ['Bodyguard', 'Soldier'], 'pistol').at('dusk').told(
      'Short Notice | 临时约见',
      'You were to meet an informer here. His two friends with pistols came instead. | 你本来约了线人在这里见面，来的却是他两个带枪的朋友。',
      'Meeting adjourned | 会面结束',
      'A head shot ends it at once. | 爆头可以立刻解决。',
    ),
    plot.abseiler('RoomService', 'innRoof', 'Agent', 90, 0.6).ranged().at('night').told(
      'Room Service | 客房服务',
      'Somebody is coming down the hotel wall towards your window. It is lucky that you are not in. | 有人正顺着酒店外墙朝你的窗口降下来，幸好你不在房里。',
      'You may keep the room | 房间可以续住了',
      'Read the distance on the wall beside her. | 对准她旁边的墙面读距离。',
    ),
    plot.raid('Granary', 'hotelCorner', 'bazaar', ['Soldier', 'Mercenary', 'Commando', 'Sapper', 'Trooper'], 5, 0, 6, spread=4).told(
      'Relief Supplies | 救援物资',
      'A crate of vaccine is waiting in the bazaar for the relief lorry. Five men have been sent to burn it. | 一箱疫苗正在集市里等救援卡车，五个人奉命前来烧毁它。',
      'The lorry leaves on time | 卡车准时出发',
      'They all come from the same side. | 他们都从同一侧过来。',
    ),
    plot.guards('HighGround', 'hotelRoof', 'roofTerrace', ['Mercenary', 'Mercenary']).ranged(-8).told(
      'Counter-Sniper | 反狙击',
      'Two marksmen have been posted on the far side of the bazaar with your photograph. | 两名狙击手带着你的照片，埋伏在集市的另一头。',
      'The photograph was a good one | 照片拍得还不错',
      'Work out the marks before the first shot. They serve for both. | 第一枪之前先算好刻度，两人通用。',
    ),
    plot.helicopter('MagicCarpet', 'hotelCorner', 'Soldier', [10, 20, -6], [-40, 20], 16).at('dusk').told(
      'Flying Carpet | 飞毯',
      'The star lot of the auction is a gunship, and it is being shown off over the bazaar. | 拍卖会的压轴货是一架武装直升机，正在集市上空展示。',
      'Lot withdrawn | 拍品撤回',
      'The pilot sits on the left, behind glass. | 飞行员坐在左侧的玻璃后面。',
    ),
    plot.pick('TheVizier', 'depotView', 'palaceDoor', 'PurpleSuit', [], 0).ranged(-14).within(50).told(
      'The Vizier | 维齐尔',
      'He comes to the palace door once a day, to be seen. From the lorry park it is the whole length of the city. | 他每天只在王宫门口露一次面。从停车场到那里，隔着整整一座城。',
      'The bazaar sells spices again | 集市又开始卖香料了',
      'A strong wind, and a long drop. Take the time to count the marks. | 风大，下坠也大，花点时间数清刻度。',
    ).adding(people.passersBy('Courtiers', city.walks.aroundWell, 4)),
  ],

  special: [
    plot.gang('OperationMirage', 'innRoof', 'bazaar', ['WhiteHat', 'WhiteHat', 'WhiteHat']).told(
      'Operation Mirage | 海市蜃楼行动',
      'The paymaster goes about with two doubles, all in the same hat. Both doubles are murderers too. | 发薪人总带着两个替身，三人戴着同样的帽子。两个替身也都是杀人犯。',
      'One of them was real | 总有一个是真的',
      'Slow motion buys the time for three shots. | 慢动作能为三枪争取时间。',
    ),
    plot.guards('OperationScorpion', 'hotelRear', 'helipad', ['Mercenary', 'Soldier', 'Bodyguard']).at('night').ranged().told(
      'Operation Scorpion | 毒蝎行动',
      'The Vizier’s way out is the helipad behind the hotel. Three of his best keep it open. | 酒店后面的停机坪是维齐尔的退路，由他最好的三名手下把守。',
      'The back door is shut | 后门关上了',
      'A full clip, and no misses. | 装满弹匣，一枪都别打偏。',
    ),
    plot.barrage('OperationSandstorm', 'dyersTower', 'depot', ['Soldier', 'Commando', 'Mercenary', 'Trooper']).at('cloudy').told(
      'Operation Sandstorm | 沙暴行动',
      'A demonstration team is showing buyers a new kind of body armour. Show them its limits. | 一支演示小队正在向买家展示新型防弹衣，让他们见识一下它的极限。',
      'Test failed | 测试不合格',
      'The rocket needs something to hit. Aim at their feet. | 火箭弹要有落点，瞄准他们的脚下。',
    ),
    plot.skeet('OperationFalcon', 4, 6.5).told(
      'Operation Falcon | 猎鹰行动',
      'The Vizier hires whoever wins his shooting match. It is the only way to learn his habits. | 维齐尔会雇用射击比赛的冠军，这是摸清他习惯的唯一办法。',
      'You have the job | 你被录用了',
      'The clays come from left and right in turn. | 飞碟会左右交替飞出。',
    ),
    plot.assassin('OperationOasis', 'dyersTower', 'teaHouse', 'Mercenary', 'Worker', 16).ranged(8).at('dusk').told(
      'Operation Oasis | 绿洲行动',
      'An engineer has fled from the factory where the guns are made. He will tell us where it is, if he lives through his tea. | 一名工程师从造枪的工厂逃了出来。只要他能活着喝完这杯茶，就会告诉我们工厂在哪里。',
      'The factory is in Norvask | 工厂在诺瓦斯克',
      'There is time for one careful shot. | 时间只够稳稳地开一枪。',
    ),
  ],
}
