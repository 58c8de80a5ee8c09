// Norvask: the tractor works that makes no tractors, and the Director who owns the town.
local city = import 'cities/norvask.libsonnet';
local plot = (import 'plots.libsonnet')(city);

{
  story: [
    plot.pick('WinterMarket', 'worksOffice', 'market', 'GreySuit', 'Cup', 5).ranged().at('dusk').told(
      'Mulled Wine | 热红酒',
      'The works has not built a tractor in ten years. The inspector who signs that it has is warming his hands at the winter market. | 这家工厂十年没造过一台拖拉机。年年签字作证的那位检查员，正在冬季集市上暖手。',
      'Inspection overdue | 该重新检查了',
      'He is across the river. Allow for the drop. | 他在河对岸，注意弹道下坠。',
    ),
    plot.walker('ThinIce', 'towerBlock', 'rink', 'Punk', [0, 1, 2, 3], [], 2.2, 1).told(
      'Thin Ice | 如履薄冰',
      'The Director’s son recruits children for the night shift. He finds them at the rink. | 厂长的儿子专门招童工上夜班，他总在溜冰场物色人选。',
      'The rink is for skating | 溜冰场只用来溜冰',
      'He goes round and comes back. Pick a spot and wait. | 他会绕一圈再回来，选好位置等着。',
    ),
    plot.blast('TankFarm', 'officeRoof', 'tankFarm', ['Mercenary', 'Soldier', 'Mercenary', 'Soldier']).at('cloudy').told(
      'Cold Start | 冷启动',
      'Four guards are trying to thaw a barrel of fuel among the tanks. Help them. | 四名守卫正在油罐区给一桶燃料解冻，帮他们一把。',
      'Thawed | 解冻完毕',
      'One shot, at the barrel. | 只需一枪，打油桶。',
    ),
    plot.brawl('ClockingIn', 'yardGate', 'worksYard', ['Soldier', 'Mercenary', 'Bodyguard'], 'shotgun').at('night').told(
      'Clocking In | 打卡上班',
      'You are through the gate in a worker’s coat. The three men in the yard want to see your pass. | 你穿着工装混进了大门，院子里的三个人要查你的通行证。',
      'Pass accepted | 准予通行',
      'Do not wait to be asked twice. | 别等他们问第二遍。',
    ),
    plot.assassin('ShopSteward', 'guildhall', 'townHall', 'Agent', 'Worker', 18).ranged(-7).told(
      'The Shop Steward | 工会代表',
      'The steward is about to call a strike from the town hall steps. The Director has sent a woman in black to answer him. | 工会代表即将在市政厅台阶上宣布罢工，厂长派了一个黑衣女人去“答复”他。',
      'Everybody out | 全体罢工',
      'The man in the hard hat is the one to save. | 戴安全帽的是你要保护的人。',
    ),
    plot.train('Freight', 'millRear', 'BlackSuit', 0, -100, 4, 3.2).at('cloudy').told(
      'Way Bill | 运货单',
      'The shipping clerk rides with every consignment, and knows every customer by heart. He is in the first coach. | 发货员每批货都亲自押运，所有客户他都记在心里。他在第一节车厢。',
      'Lost in transit | 途中遗失',
      'The train comes nearer. So does the end of the yard. | 火车越来越近，货场的尽头也是。',
    ),
    plot.silent('SouthQuay', 'worksOffice', 'southQuay', ['Soldier', 'Mercenary', 'Soldier']).at('night').told(
      'Silent Night | 寂静之夜',
      'Our divers are under the loading quay. Three sentries are on top of it, and snow carries sound a long way. | 我们的潜水员就在装卸码头下面，上面有三名哨兵。雪夜里，声音会传得很远。',
      'All is calm | 万籁俱寂',
      'Begin with the one who can see the others. | 先解决能看见其他人的那个。',
    ),
    plot.abseiler('FireEscape', 'guildhall', 'Robber', 90, 0.9).ranged(10).at('dusk').told(
      'Fire Escape | 逃生通道',
      'An arsonist has been clearing the tower block of strikers’ families. He is leaving by rope. | 一个纵火犯正在把罢工者的家人赶出公寓楼，他正顺着绳索离开。',
      'The fire is out | 火灭了',
      'Hold the right mark just under him. | 把正确的刻度放在他正下方。',
    ),
    plot.raid('PicketLine', 'worksGate', 'worksYard', ['Mercenary', 'Bodyguard', 'Biker', 'Robber', 'Sapper'], 6, 4, 0, spread=4).told(
      'The Picket Line | 纠察线',
      'The strikers have carried the order books into the yard. Six strike-breakers are coming to take them back. | 罢工者把订货簿搬到了院子里，六个工贼正赶来抢夺。',
      'The line holds | 防线守住了',
      'Shoot early, and reload while the yard is empty. | 尽早开枪，趁院子里没人时换弹。',
    ),
    plot.pick('TheDirector', 'guildhall', 'estate', 'WhiteSuit', 'Phone', 1).ranged(18).at('cloudy').within(50).told(
      'The Director | 厂长',
      'He has come to the estate to watch the evictions, in white, in a snowstorm. It is very nearly camouflage. | 他亲自来住宅区观看强制搬迁，在暴雪里穿着一身白，简直像伪装。',
      'The works will build tractors | 工厂要造拖拉机了',
      'Look for the one who is on the telephone. | 找那个正在打电话的人。',
    ),
  ],

  special: [
    plot.guards('OperationFrostbite', 'guildhallCorner', 'westBridge', ['Soldier', 'Mercenary', 'Soldier']).ranged().told(
      'Operation Frostbite | 冻伤行动',
      'The Director’s men have closed the west bridge, and the old town is running out of coal. | 厂长的手下封锁了西桥，老城区的煤快烧完了。',
      'The bridge is open | 大桥恢复通行',
      'They stand in a row. Work along it. | 他们站成一排，依次解决。',
    ),
    plot.boat('OperationIcebreaker', 'worksOffice', 'Mercenary', 3, 1).at('dusk').ranged().told(
      'Operation Icebreaker | 破冰行动',
      'A prototype is leaving by river, with its designer standing guard over it. | 一件样品正从河上运走，它的设计师亲自在船上看守。',
      'Back to the drawing board | 回去重画图纸吧',
      'The boat crosses only once. | 快艇只会经过一次。',
    ),
    plot.barrage('OperationAvalanche', 'guildhallCorner', 'lumberYard', ['Mercenary', 'Sapper', 'Trooper', 'Soldier']).at('night').told(
      'Operation Avalanche | 雪崩行动',
      'A riot squad is gathering in the lumber yard to break the strike at dawn. | 一支防暴队正在木料场集结，准备黎明时镇压罢工。',
      'Dawn is quiet | 黎明静悄悄',
      'Put the rocket between them. | 把火箭弹打到他们中间。',
    ),
    plot.bomber('OperationTinsel', 'guildhallCorner', 'rink', 'Robber', 20).ranged(-12).at('night').told(
      'Operation Tinsel | 彩灯行动',
      'A bomb on the rink, to be blamed on the strikers. You have twenty seconds and a cross wind. | 溜冰场上有一枚炸弹，事后会栽赃给罢工者。你只有二十秒，还有侧风。',
      'The lights stay on | 彩灯依旧亮着',
      'A short shot hits the bomb. Count the marks: a second miss, and he sets it off. | 打低了会击中炸弹，数清刻度。再打偏一次，他就会引爆。',
    ),
    plot.helicopter('OperationAurora', 'worksOffice', 'Bodyguard', [0, 22, -4], [50, 0], 12).at('night').told(
      'Operation Aurora | 极光行动',
      'The real owners have sent a helicopter for the accounts. Its registration is from Lumen. | 真正的老板派直升机来取账目，它的注册地是流明城。',
      'The money leads to Lumen | 资金流向了流明城',
      'Twelve seconds over the river. No more. | 它只在河面上停十二秒。',
    ),
  ],
}
