// Port Avelin: the smugglers' ring, from its street collectors up to the Commodore who runs it.
local city = import 'cities/avelin.libsonnet';
local people = import 'people.libsonnet';
local plot = (import 'plots.libsonnet')(city);
local wanted = import 'events/wanted.libsonnet';

{
  story: (import 'avelin-opening.libsonnet') + [
    plot.brawl('BackAlley', 'marketCorner', 'market', ['Punk', 'Biker'], 'shotgun').at('night').told(
      'After Closing | 收摊之后',
      'Two thugs have come back after dark to smash the stalls that would not pay. There is no roof to shoot from tonight. Take a shotgun and walk in. | 两个打手趁夜回来，要砸掉不肯交钱的摊位。今晚没有可用的屋顶，带上霰弹枪直接过去。',
      'The market opens as usual | 集市照常开张',
      'A shotgun forgives your aim, but not your slowness. | 霰弹枪不挑准头，但出手一定要快。',
    ),
    plot.blast('FillingUp', 'stationView', 'fuelStation', ['Mercenary', 'Biker', 'Robber']).told(
      'Filling Up | 加油站',
      'Three of the ring are waiting for a lorry at the filling station. They wear vests, and they will not stand still for three shots. They have also chosen to smoke beside a barrel of fuel. | 三名集团成员正在加油站等卡车。他们穿着防弹衣，也不会站着等你开三枪。偏偏他们选择在油桶旁边抽烟。',
      'No smoking | 严禁烟火',
      'Shoot the red barrel, not the men. | 打红色油桶，别打人。',
    ),
    plot.walker('LunchBreak', 'hotelRoof', 'promenade', 'PurpleSuit', [3, 2, 1], 'Cup').told(
      'Lunch Break | 午休时间',
      'The customs officer who never sees anything takes his coffee along the waterfront every noon. The purple suit was a present from the ring. | 那个总是“什么都没看见”的海关官员，每天中午都端着咖啡沿海滨散步。那身紫西装就是集团送的。',
      'Customs is open for inspection | 海关恢复检查',
      'He rests for a moment at every turn. | 他每到转弯处都会停一下。',
    ).adding(wanted.hidingIn(city.places.promenade, 'Varga', 4, 5)),
    plot.getaway('QuayRun', 'hotelRoof', 'CoupeRed', 'Robber', 'quayEastbound', 0.33, 0.66, ['square', 'oldTown', 'hotel']).told(
      'Quay Run | 码头飞车',
      'The post office has just been robbed. The red coupe is coming along the quay towards you, slowly, so as not to be noticed. Glass will not stop a bullet. | 邮局刚刚被抢。那辆红色跑车正沿着码头朝你开来，为了不引人注意而开得很慢。玻璃挡不住子弹。',
      'End of the road | 穷途末路',
      'Aim through the windscreen while it comes towards you. | 趁汽车迎面驶来时，透过挡风玻璃瞄准。',
    ),
    plot.pick('RoofParty', 'hotelRoof', 'roofTerrace', 'WhiteSuit', 'Phone').ranged().at('dusk').told(
      'Room with a View | 观景露台',
      'The landlord of half the old town lends his cellars to the ring. He is making calls on his roof terrace, right across the square. | 半个老城区的房东把地窖借给了集团。他正在广场对面的屋顶露台上打电话。',
      'The cellars are to let | 地窖重新招租',
      'It is further than it looks. Read the distance first. | 实际距离比看上去远，先读距离。',
    ),
    plot.gang('CarParkDeal', 'stationView', 'carPark', ['Biker', 'Punk', 'BlackSuit']).at('cloudy').told(
      'Long Stay | 长期停车',
      'Three dealers meet in the station car park whenever it rains and nobody is about. They will scatter at the first shot, one after another. | 每逢下雨没人的时候，三个毒贩就会在车站停车场碰头。枪声一响，他们就会相继逃散。',
      'Three spaces have come free | 空出了三个车位',
      'Take the one who runs first, then the next. | 先打最先跑的那个，再打下一个。',
    ),
    plot.boat('Outbound', 'lighthouse', 'GreySuit').told(
      'Outbound | 出港',
      'The ring’s lawyer has packed his files and hired a launch. He is standing on the deck. The man at the wheel is only a boatman. | 集团的律师收拾好文件，租了一艘快艇。他就站在甲板上，掌舵的只是个船夫。',
      'Case dismissed | 本案终结',
      'Follow the boat smoothly, and fire as you move. Miss him, and he goes below at the bend. | 平稳地跟随快艇，边移动边开火。一旦打偏，他会在转弯处躲进船舱。',
    ),
    plot.brawl('ContainerMaze', 'dockGate', 'docks', ['Robber', 'Biker', 'Punk'], 'shotgun').at('dusk').told(
      'Among the Containers | 集装箱之间',
      'Three men are breaking into a container of medicine. Between the stacks a rifle is only in the way. | 三个人正在撬一个装满药品的集装箱。在货堆之间，步枪只会碍事。',
      'The medicine goes to the clinic | 药品送到了诊所',
      'Start with the nearest. Pellets lose their force with distance. | 从最近的打起，霰弹的威力会随距离衰减。',
    ),
    plot.bomber('TownHallBomb', 'hotelRoof', 'townHall', 'Biker').told(
      'Order of Business | 议程',
      'The council votes on closing the free port today. A man in a red bandana has put a bomb down outside the town hall, and is dialling its number. | 议会今天要表决关闭自由港。一个系红头巾的男人把炸弹放在了市政厅门外，正在拨打引爆号码。',
      'The motion is carried | 议案获得通过',
      'Shoot the man, never the bomb. Miss twice, and he presses the button. | 打人，千万别打炸弹。打偏两次，他就会按下按钮。',
    ),
    plot.silent('NightWatch', 'siteView', 'site', ['Soldier', 'Mercenary']).at('night').told(
      'Night Watch | 守夜人',
      'The ring keeps its guns on the building site, behind two sentries. One shout and they are moved. We have left you a crossbow. | 集团把枪藏在建筑工地，由两名哨兵看守。只要有人喊一声，军火就会被转移。我们给你留了一把弩。',
      'Nobody heard a thing | 神不知鬼不觉',
      'Take first the one whom the other cannot see. | 先解决另一个人看不到的那个。',
    ),
    plot.crane('HeavyLoad', 'siteView', 200).told(
      'Heavy Load | 千钧一发',
      'The foreman talked to the police. Now somebody has taken over the crane, and is swinging a container towards the site hut. | 工头向警方告了密。现在有人抢了起重机，正把一个集装箱吊向工棚。',
      'Nothing fell | 有惊无险',
      'The driver sits behind the glass of the cab. | 司机就坐在驾驶室的玻璃后面。',
    ),
    plot.pick('Commuter', 'tower', 'carPark', 'BlackSuit', 'Briefcase', 2).ranged(-6).told(
      'From a Great Height | 居高临下',
      'The paymaster changes cars at the station every Friday. From the top of the tower he is a speck with a red tie. | 发薪人每周五都在车站换车。从塔顶望去，他只是一个系着红领带的小点。',
      'Pay day is cancelled | 发薪日取消',
      'The wind is from the right: use the marks on the left. | 风从右边吹来，用左侧的刻度。',
    ),
    plot.gang('ParkBench', 'parkside', 'park', ['Robber', 'Punk']).at('night').told(
      'After Dark | 入夜之后',
      'Two muggers have made the park their own. They stand close together, and a bullet goes through more than one man. | 两个劫匪霸占了公园。他们站得很近，而一颗子弹可以穿透不止一个人。',
      'The park is safe again | 公园又安全了',
      'Do not admire the first shot. Find the second man. | 别欣赏第一枪，快去找第二个人。',
    ),
    plot.train('SlowTrain', 'stationView', 'WhiteHat', 20, -70, 3).told(
      'Window Seat | 靠窗的座位',
      'The collector’s brother wears the same hat and has taken over the same round. His train does not stop here, but it does slow down. He is in the first coach. | 收账人的兄弟戴着同样的帽子，接手了同样的差事。他的火车不在本站停靠，但会减速。他在第一节车厢。',
      'All change | 终点站到了',
      'Find the hat in the first coach, then wait for a window. | 先在第一节车厢找到那顶帽子，再等他出现在窗口。',
    ),
    plot.assassin('CoffeeHouse', 'hotelRoof', 'square', 'Agent', 'Doctor').at('cloudy').told(
      'Second Opinion | 会诊',
      'The doctor has been counting what the ring’s pills do to his patients. A woman in black has come to the square to end the study. | 医生一直在统计集团的药丸对病人的危害。一个黑衣女人来到广场，要终结这项研究。',
      'The doctor will see you now | 医生可以继续坐诊了',
      'Look for the pistol in her hand. | 留意她手里的手枪。',
    ),
    plot.brawl('CafeBrawl', 'marketCorner', 'cafe', ['Bodyguard', 'Biker'], 'pistol').told(
      'Table for Two | 两位客人',
      'Two enforcers are waiting for the owner of the cafe. You cannot carry a rifle across the square by day. A pistol fits under a coat. | 两名打手正在等咖啡馆老板。大白天没法扛着步枪穿过广场，但手枪可以藏在大衣下。',
      'The bill is settled | 账已结清',
      'Raise the sights: a pistol has a little zoom too. | 举枪瞄准，手枪也能稍微放大。',
    ),
    plot.abseiler('WindowCleaner', 'clinicRoof', 'Robber', 0).at('dusk').told(
      'The Window Cleaner | 擦窗工',
      'The evidence against the ring was in a safe at the top of the office tower. Now it is in a burglar’s pocket, coming down the outside. | 指证集团的证据本来锁在写字楼顶层的保险柜里，现在它在一个窃贼的口袋里，正顺着外墙往下降。',
      'The evidence has landed | 证据落地了',
      'Aim just below him, and let him slide into the sights. | 瞄准他的正下方，等他滑进准星。',
    ),
    plot.guards('Scaffold', 'siteView', 'siteFloors', ['Mercenary', 'Soldier', 'Mercenary']).at('cloudy').told(
      'Open Plan | 开放式楼层',
      'Three riflemen have dug in on the floors of the unfinished building. They are watching the street, not your roof. Yet. | 三名步枪手盘踞在未完工大楼的各层。他们正盯着街道，暂时还没注意你的屋顶。',
      'Work resumes on Monday | 周一复工',
      'Find all three before you fire at any. | 开枪之前，先找齐三个人。',
    ),
    plot.raid('HoldTheDocks', 'warehouseRoof', 'docks', ['Robber', 'Punk', 'Biker', 'Bodyguard'], 4, 3, 0).told(
      'Bonded Goods | 保税货物',
      'The police have seized a crate of the ring’s ledgers, and the ring wants it back. Four men are coming for it across the docks. | 警方查获了一箱集团的账本，集团想把它夺回去。四个人正穿过码头冲向它。',
      'The crate stays sealed | 箱子原封未动',
      'Reload between one raider and the next. | 在两名袭击者之间的空当换弹。',
    ),
    plot.brawl('DockShift', 'dockGate', 'docks', ['Mercenary', 'Soldier', 'Biker'], 'shotgun').at('night').told(
      'Night Shift | 夜班',
      'The dockers have gone on strike, and the ring has sent armed men to do the unloading. Clock them off. | 码头工人罢工了，集团派来武装人员卸货。让他们提前下班吧。',
      'The strike holds | 罢工仍在继续',
      'Keep each man in the very middle: the edge of the spread is weak. | 把目标放在正中央，散布边缘的威力很弱。',
    ),
    plot.pick('AcrossTheBay', 'lighthouse', 'square', 'Agent', 'Phone', 5).ranged(9).told(
      'Across the Bay | 隔海一枪',
      'The Commodore’s secretary never stands within a hundred metres of a roof that she has not had searched. She forgot the lighthouse. | 准将的秘书从不靠近任何未经搜查的屋顶百米之内，可她忘了灯塔。',
      'No further appointments | 日程全部取消',
      'Read the distance on her, then move to the marks. | 先对准她读出距离，再移到相应刻度。',
    ).adding(people.passersBy('Strollers', city.walks.promenade, 5) + people.goneOnRetry(3)),
    plot.helicopter('AirTaxi', 'hotelRoof', 'Mercenary', [4, 19, -66], [-30, -30]).told(
      'Air Taxi | 空中的士',
      'The Commodore is flying his gold out. The helicopter will hang over the square while the winch runs. | 准将要把黄金空运出城。绞盘运转期间，直升机会悬停在广场上空。',
      'The gold stays in Port Avelin | 黄金留在了艾维林港',
      'Wait until it hovers, then shoot the pilot through the glass. | 等它悬停后，再透过玻璃射击飞行员。',
    ),
    plot.walker('LongPier', 'bankRoof', 'pier', 'Bodyguard', [0, 1, 2], 'Duffel', 1.6, 2).ranged(-5).at('cloudy').told(
      'A Short Walk | 长堤短路',
      'The Commodore’s bodyguard is carrying a bag of passports down the pier. Without them, nobody leaves. | 准将的保镖正提着一袋护照走向长堤。没有护照，谁都走不了。',
      'Departure delayed | 行程延误',
      'The distance changes as he walks. Read it again when he stops. | 他走动时距离会变，等他停下再读一次。',
    ),
    plot.blast('FuelDump', 'warehouseRoof', 'docks', ['Mercenary', 'Soldier', 'Mercenary', 'Biker']).at('night').told(
      'Bunkering | 补给燃料',
      'The crew of the Commodore’s yacht is fuelling for a long voyage. All four are standing round the last barrel. | 准将游艇的船员正在为远航加油，四个人都围在最后一桶燃料旁。',
      'The yacht is going nowhere | 游艇哪儿也去不了了',
      'Their armour will not help them against the barrel. | 防弹衣挡不住油桶的爆炸。',
    ),
    plot.guards('LastLine', 'lighthouse', 'marina', ['Mercenary', 'Soldier', 'Bodyguard']).ranged().at('dusk').told(
      'The Last Line | 最后防线',
      'All that is left of the ring is holding the jetties for their master. They are good shots, and they know about the lighthouse now. | 集团仅存的人手正替主子守着栈桥。他们枪法很好，而且现在已经知道灯塔的事了。',
      'The way is clear | 道路已经扫清',
      'Each stands at another distance. Read it for every shot. | 每个人的距离都不同，每一枪都要重新读数。',
    ),
    plot.pick('TheCommodore', 'tower', 'promenade', 'WhiteSuit', 'Umbrella', 4).ranged(11).at('cloudy').within(60).told(
      'The Commodore | 准将',
      'He has never been to sea. He is standing in the rain on the waterfront, in a white suit, waiting for a boat that will come in one minute. This is the longest shot in town. | 他从未出过海。此刻他穿着白西装站在雨中的海滨，等一艘一分钟后就到的船。这是全城最远的一枪。',
      'Port Avelin is free | 艾维林港自由了',
      'Zoom out a little if the marks you need are beyond the rim. | 如果需要的刻度超出了镜框，就把倍率调低一点。',
    ),
  ],

  special: [
    plot.pick('OperationNeedle', 'bankRoof', 'cafe', 'Agent', 'Cup').told(
      'Operation Needle | 银针行动',
      'A foreign agent sells the ring its police timetables. She takes her coffee across the square, among people who have done nothing. | 一名外国特工把警方的巡逻时间表卖给集团。她正在广场对面喝咖啡，周围都是无辜的人。',
      'Clean and precise | 干净利落',
      'Precision makes any hit a kill. | 使用精准射击，命中即可击杀。',
    ).teaching('Precision'),
    plot.guards('OperationLantern', 'siteView', 'siteFloors', ['Soldier', 'Mercenary']).at('night').told(
      'Operation Lantern | 提灯行动',
      'Two marksmen are hiding somewhere in the dark of the building site. Our spotter can show you where. | 两名枪手藏在漆黑的建筑工地里，我们的侦察员能告诉你他们的位置。',
      'Lights out | 灯灭了',
      'The spotter shows them through walls. | 侦察可以隔墙显示他们。',
    ).teaching('Spotter'),
    plot.gang('OperationHourglass', 'hotelRoof', 'square', ['Robber', 'Punk', 'Biker']).at('dusk').told(
      'Operation Hourglass | 沙漏行动',
      'Three couriers, three directions, a few seconds. You will need more time than there is. | 三名信使，三个方向，只有几秒钟。你需要的时间比现实给的更多。',
      'Time well spent | 分秒必争',
      'Slow motion works while the scope is up. | 慢动作只在开镜时生效。',
    ).teaching('SlowMo'),
    plot.skeet('OperationClay', 3, 5).told(
      'Operation Clay Pigeon | 飞碟行动',
      'The Commodore’s banker never misses the county clay shoot. Win it, and you will be invited to dinner. | 准将的银行家从不缺席郡里的飞碟射击赛。赢下比赛，你就能收到晚宴请柬。',
      'Dinner is at eight | 晚宴八点开始',
      'A clay is slowest at the top of its flight. | 飞碟在最高点时最慢。',
    ),
    plot.barrage('OperationHammer', 'stationView', 'carPark', ['Mercenary', 'Commando', 'Soldier', 'Sapper']).told(
      'Operation Hammer | 铁锤行动',
      'A squad of hired guns has come in on the morning train, in full armour. We have found you something heavier than a rifle. | 一队全副武装的雇佣兵乘早班火车抵达。我们给你找了件比步枪更重的家伙。',
      'Return tickets not needed | 不用买返程票了',
      'Aim at the ground in the middle of them. | 瞄准他们中间的地面。',
    ),
    plot.helicopter('OperationAlbatross', 'hotelRear', 'Agent', [82, 22, -22], [40, 10], 14).at('night').told(
      'Operation Albatross | 信天翁行动',
      'The woman who supplied the ring is leaving from the clinic roof, and flying herself. Her flight plan says Dunmara. | 给集团供货的女人正亲自驾机从诊所楼顶离开。她的飞行计划上写着：敦玛拉。',
      'The trail leads to Dunmara | 线索指向敦玛拉',
      'She hovers only briefly. Be aiming when she arrives. | 她只会悬停片刻，提前瞄好。',
    ),
  ],
}
