// The kinds of story mission; see docs/content/missions.md. Each takes a code, a vantage point and what it looks at,
// casts the mission, and words the objective from the same looks, so that the briefing and the scope cannot disagree.
local gazetteer = import 'cities/gazetteer.libsonnet';
local range = import 'cities/range.libsonnet';
local scenery = import 'cities/scenery.libsonnet';
local mission = import 'mission.libsonnet';
local killCams = import 'mission/kill-cams.libsonnet';
local people = import 'people.libsonnet';
local models = import 'people/models.libsonnet';
local s = import 'scene.libsonnet';
local script = import 'script.libsonnet';
local stage = import 'stage.libsonnet';

local weapons = { [weapon.id]: weapon.uniqueId for weapon in import 'campaign/weapons.libsonnet' };

// 'English | Chinese'.
local both(text) = local halves = std.split(text, '|'); mission.text(std.stripChars(halves[0], ' '), std.stripChars(halves[1], ' '));
local about(pattern, look) = { [language]: both(pattern)[language] % models.described(look)[language] for language in ['English', 'Chinese'] };
local counted(pattern, count) = { [language]: both(pattern)[language] % count for language in ['English', 'Chinese'] };
local one(pattern, look) = { Brief: about(pattern, look), TargetDesc: about('%s | %s', look) };
local several(brief, objective, count) = { Brief: both(brief), TargetDesc: counted(objective, count) };

local beside(point, x, z=0, y=0) = [point[0] + x, point[1] + y, point[2] + z];
local between(from, to, share) = [from[i] + (to[i] - from[i]) * share for i in [0, 1, 2]];
local numbered(looks, make) = std.mapWithIndex(function(i, look) make('Target%d' % (i + 1), look, i), looks);

local methods = {
  // Each is 'English | Chinese'.
  told(title, story, win, tip):: self + { texts+: { Title: both(title), BriefFull: both(story), Win: both(win), LostTip: both(tip) } },
  at(light):: self { light: light },
  // With bullet drop, and that much wind.
  ranged(wind=0):: self { drop: true, wind: wind },
  within(seconds):: self { cast+: [script.timer(seconds, script.fail())] },
  // Only that kind of weapon may be taken.
  needing(kind):: self { weapon: kind },
  lending(id):: self { info+: { _weaponOverrideId: weapons[id] }, controller+: { _overrideAlways: true, _overrideIsUpgraded: true } },
  adding(objects):: self { cast+: [objects] },
  teaching(powerup):: self {
    with+: [s.c('Player.Powerup.PowerupTutorial', { _powerupDataId: powerup, _showIntroTutorial: powerup == 'Precision' })],
    info+: { _recommendedPowerup: powerup },
  },
};

function(city) {
  local staged(code, vantage, focus, texts, cast, fields={}) =
    local eye = city.vantages[vantage].eye;
    mission.define(code, methods { city: city, vantage: { eye: eye, rotation: gazetteer.look(eye, beside(focus, 0, 0, 1)) }, texts: texts, cast: cast } + fields),

  // The place must be one that the bake has checked from there.
  local seen(vantage, name) =
    assert std.member(city.vantages[vantage].sees, name) : '%s does not see %s' % [vantage, name];
    city.places[name],
  local isOnGround(place) = place.centre[1] < 1,
  local facingPlayer(vantage) = city.vantages[vantage].eye,
  // People on the spots from `first` on, none of them looking like anyone in `apart`, and their ways out.
  local onlookers(place, first, apart=[]) = if isOnGround(place) then [
    people.crowd('Onlookers', place.spots[first:], [look for look in people.civilians if !std.member(apart, look)]),
    people.exits(city, place.centre),
  ] else [],
  // Somebody on a roof has nowhere to run but the stairs, across the roof from where they stand.
  local quarry(name, look, place, spot, facing) =
    if isOnGround(place) then people.fugitive(name, look, spot, facing)
    else people.target(name, look, spot, facing).bolting(speed=3.2, escaped=[script.hide(), script.fail()])
         .whenSpotting(script.call('Flee', 'Enable')),
  local stairs(place, from) = if isOnGround(place) then [] else
    local far = std.sort(place.spots, function(spot) -gazetteer.distance(spot, from))[0];
    [people.escapeRoute('Stairs', [far], radius=0.6)],
  // Shoppers who come and go between the spots, as many as the graphics allow.
  local browsing(place, apart) =
    if isOnGround(place) && std.length(place.spots) >= 3 then [people.extras(
      'Browsers',
      [between(place.spots[i], place.spots[i + 1], 0.5) for i in std.range(0, std.min(2, std.length(place.spots) - 2))],
      [look for look in people.civilians if !std.member(apart, look)],
    )] else [],

  // One described person among others.
  pick(code, vantage, placeName, look, carrying=[], spot=0)::
    local place = seen(vantage, placeName), spots = place.spots[spot:] + place.spots[:spot];
    staged(code, vantage, place.centre, one('Eliminate %s | 击杀%s', look), [
      quarry('Target', look, place, spots[0], facingPlayer(vantage)).carrying(carrying),
      stairs(place, spots[0]),
      onlookers(place { spots: spots }, 1, [look]),
      browsing(place, [look]),
    ]),

  // They walk from spot to spot, rest for a moment on each, and are gone after the last.
  walker(code, vantage, placeName, look, route, carrying=[], speed=1.2, rest=2.5)::
    local place = seen(vantage, placeName), points = [place.spots[i] for i in route];
    local others = [place.spots[i] for i in std.range(0, std.length(place.spots) - 1) if !std.member(route, i)];
    local walker = quarry('Target', look, place, points[0], points[1]).carrying(carrying)
                   .walking([people.stop(point, rest) for point in points[1:] + std.reverse(points)[1:]], speed, atEnd=[script.hide(), script.fail()]);
    staged(code, vantage, place.centre, one('Stop %s | 拦下%s', look), [
      // Once he runs, a few seconds out of sight are enough for him to be gone.
      if isOnGround(place) then walker.lostAfter(6, once=script.noise) else walker,
      stairs(place, points[0]),
      onlookers(place { spots: others }, 0, [look]),
      // Somebody who keeps losing him finds that he dawdles.
      script.whenRetried(2, script.start, script.call('FollowPath', 'SetSpeed', 0.75 * speed, target='Target')),
    ]),

  // Several, who scatter at the first shot.
  gang(code, vantage, placeName, looks)::
    local place = seen(vantage, placeName), count = std.length(looks);
    staged(code, vantage, place.centre, several('Let none of them get away | 一个都不能放走', 'The %d gang members | %d 名帮派成员', count), [
      numbered(looks, function(name, look, i) people.fugitive(name, look, place.spots[i], place.centre).fleeing(after=2 + 2 * i, speed=[2.6, 3.2])),
      people.exits(city, place.centre),
    ]),

  // Armed, and quick to answer a shot.
  guards(code, vantage, placeName, looks, gun='Rifle', secondsEach=1.5)::
    local place = seen(vantage, placeName);
    staged(code, vantage, place.centre, several('They will shoot back | 他们会还击', 'The %d gunmen | %d 名枪手', std.length(looks)), numbered(
      looks, function(name, look, i) people.guard(name, look, place.spots[i], place.centre, gun, aim=3.5 + secondsEach * std.length(looks))
    )),

  // At street level, for a shotgun or a pistol.
  brawl(code, vantage, placeName, looks, weapon):: self.guards(code, vantage, placeName, looks, 'Pistol', 2.5).needing(weapon),

  assassin(code, vantage, placeName, look, victim, seconds=22)::
    local place = seen(vantage, placeName);
    staged(code, vantage, place.centre, one('Stop %s in time | 及时阻止%s', look), [
      people.person('Victim', victim, place.spots[0], facingPlayer(vantage)).carrying('Phone').protected(),
      people.target('Target', look, place.spots[2], place.spots[0]).carrying('Pistol').assassinating('Victim', seconds),
      onlookers(place { spots: [place.spots[1]] + place.spots[3:] }, 0, [look, victim]),
    ]),

  bomber(code, vantage, placeName, look, seconds=30)::
    local place = seen(vantage, placeName);
    staged(code, vantage, place.centre, one('Stop %s before the bomb goes off | 在炸弹爆炸前击杀%s', look), [
      people.target('Target', look, place.spots[0], beside(place.spots[0], 1)).carrying('Phone').whenKilled(script.say('BomberDown')),
      stage.prop('Bomb', 'Bomb', beside(place.spots[0], 1)).explosive(5).whenDestroyed(script.fail('BombExploded')),
      script.timer(seconds, [script.fail('BombExploded'), stage.detonate('Bomb')]),
      // The first loud miss warns him; at the second he presses the button.
      script.whenAll([script.noise, script.noise], [script.fail('BombExploded'), stage.detonate('Bomb')], unless=[script.signal('BomberDown')] + script.ended),
      onlookers(place, 1, [look]),
    ]),

  // Sentries with their backs to each other, and a lent crossbow. One who finds a body raises the alarm.
  silent(code, vantage, placeName, looks)::
    local place = seen(vantage, placeName);
    local spots = place.spots[:std.length(looks)];
    local middle = [std.foldl(function(sum, spot) sum + spot[i], spots, 0) / std.length(spots) for i in [0, 1, 2]];
    local outwards(spot) = between(middle, spot, 2);
    // An inner one may see an outer one, and must go first.
    local posts = std.sort(spots, function(spot) gazetteer.distance(spot, middle));
    staged(code, vantage, place.centre, several('Do not let them raise the alarm | 别让他们拉响警报', 'The %d sentries | %d 名哨兵', std.length(looks)), numbered(
      looks, function(name, look, i)
        people.target(name, look, posts[i], outwards(posts[i])).carrying('Rifle').watching().whenSpotting(script.say('Alarm'))
    ) + [
      // The alarm ends it, unless a most-wanted man hides here: his hunt goes on whatever the sentries do.
      script.whenWanted(false, script.signal('Alarm'), script.fail('AlarmRaised')),
    ]).lending('Hush'),

  // In body armour, and standing far too near something that burns.
  blast(code, vantage, placeName, looks)::
    local place = seen(vantage, placeName), fuel = place.spots[0];
    // Across the line of fire and along it: nobody stands in the way.
    local round = [[1.8, 0.6], [-1.6, 1], [1.3, -1.4], [-1.4, -1.3]];
    local eye = facingPlayer(vantage), far = gazetteer.distance([eye[0], 0, eye[2]], [fuel[0], 0, fuel[2]]);
    local x = (fuel[0] - eye[0]) / far, z = (fuel[2] - eye[2]) / far;
    local stand(i) = beside(fuel, round[i][0] * z + round[i][1] * x, round[i][1] * z - round[i][0] * x);
    staged(code, vantage, fuel, several('One shot at the barrel will do | 一枪打爆油桶', 'The %d men by the barrel | 油桶旁的 %d 人', std.length(looks)), [
      stage.barrel('Weakness', fuel),
      numbered(looks, function(name, look, i) people.fugitive(name, look, stand(i), fuel).armoured().acting(if i == 0 then 'talker' else 'listener')),
      people.exits(city, place.centre),
    ]),

  // Bunched together, for the lent launcher.
  barrage(code, vantage, placeName, looks)::
    local place = seen(vantage, placeName), middle = place.spots[0];
    staged(code, vantage, middle, several('Use the rocket launcher | 使用火箭筒', 'The %d men of the squad | 小队的 %d 人', std.length(looks)), numbered(
      looks, function(name, look, i) people.guard(name, look, beside(middle, 1.2 * (i % 2), 1.2 * std.floor(i / 2)), beside(middle, 0.6, 0.6), aim=9).armoured()
    )).lending('Wyvern'),

  // They come one after another, and run for the far end of the place.
  raid(code, vantage, placeName, looks, count, from, to)::
    local place = seen(vantage, placeName);
    staged(code, vantage, place.centre, several('Hold them off | 挡住他们', 'All %d raiders | 全部 %d 名袭击者', count), [
      stage.prop('Stores', 'Crate', place.spots[to]),
      script.waves(
        count,
        // Three seconds at the stores, and they have what they came for.
        [people.target('Raider', looks).oblivious().seeking('Stores', on=[], speed=[1.6, 2])
         .withComponent(script.nearerThan(2.5, script.after(3, script.fail('StoresLost', 'Stores')), from='Stores'))],
        [place.spots[from]],
        every=5,
        caption='RaidersLeft',
        onSpawn=script.call('SeekTarget', 'Enable'),
      ),
    ], { controller: { _winOnTargetCountZero: false } }),

  // Along part of a through lane, which the other traffic leaves free.
  getaway(code, vantage, model, look, lane, from, to, closed, speed=4)::
    local ends = city.lanes[lane], start = between(ends[0], ends[1], from), finish = between(ends[0], ends[1], to);
    staged(code, vantage, between(start, finish, 0.25), { Brief: about('Stop the car driven by %s | 拦下%s驾驶的汽车', look), TargetDesc: both('The driver | 司机') }, [
      stage.car('Getaway', model, [start, between(start, finish, 0.5), finish], speed, atEnd=script.fail())
      .seating('DriverSeat', people.target('Target', look).riding().oblivious().whenKilled(stage.wreck('Getaway'))),
    ], { closed: [lane] + closed }),

  boat(code, vantage, look, speed=3.5, legs=2)::
    local bend(point) = people.stop(point, 0, script.say('Bend'));
    local course = [city.waterway[0]] + std.map(bend, city.waterway[1:legs]) + [people.stop(city.waterway[legs], 0, script.fail())];
    staged(code, vantage, between(city.waterway[0], city.waterway[1], 0.3), one('Eliminate %s on the boat | 击杀船上%s', look), [
      stage.boat('Launch', course, speed)
      .seating('DriverSeat', people.person('Helmsman', 'BlueCap').riding().protected())
      .seating('Deck', people.target('Target', look).riding('man').oblivious()),
      // Once a shot has missed him, he goes below at the next bend.
      script.whenReady(script.noise, script.signal('Bend'), [script.hide('Target'), script.fail()], unless=script.ended),
    ], { closed: ['waterway'] }),

  // It crawls through the station from x = `from` to x = `to`. Odd seats are on its left.
  train(code, vantage, look, from, to, seat, speed=2.5)::
    local rail = city.railway[0], at(x) = [x, rail[1], rail[2]];
    staged(code, vantage, at(from - std.sign(to - from) * 8), one('Eliminate %s on the train | 击杀火车上%s', look), [
      stage.train('Train', at(from), at(to), speed, atEnd=script.fail(), riders={
        ['Coach1/Seat%d' % seat]: people.target('Target', look).seated().oblivious(),
        ['Coach2/Seat%d' % seat]: people.person('Passenger', 'OldLady').seated().protected(),
        'Coach2/Seat9': people.person('Commuter', 'BlueShirt').seated().protected(),
      }),
    ], { closed: ['railway'], controller: { _killCam: killCams.aboard.other }, info: { randomKillCam: false, killCam: killCams.aboard.rifle } }),

  // It flies in, hovers for a while over `hover`, and leaves.
  helicopter(code, vantage, look, hover, arriving, seconds=25)::
    local start = beside(hover, arriving[0], arriving[1], 8), away = beside(hover, -3 * arriving[0], -3 * arriving[1], 40);
    staged(code, vantage, between(start, hover, 0.6), { Brief: both('Bring the helicopter down | 击落直升机'), TargetDesc: both('The pilot | 飞行员') }, [
      stage.helicopter('Helicopter', [start, people.stop(hover, seconds), people.stop(away, 0, script.fail())], speed=7)
      .seating('DriverSeat', people.target('Target', look).riding().oblivious().whenKilled(stage.shootDown('Helicopter'))),
    ]),

  crane(code, vantage, facing, look='Punk', seconds=20)::
    staged(code, vantage, city.craneStand, { Brief: both('Stop the crane | 阻止起重机'), TargetDesc: both('The crane driver | 起重机司机') }, [
      stage.crane('Crane', city.craneStand, facing, people.target('Target', look).riding().oblivious(), swing=35, seconds=seconds, dropped=script.fail('LoadDropped')),
    ]),

  // `wall` is the heading of the wall from the rope.
  abseiler(code, vantage, look, wall, speed=1)::
    local top = city.abseil[0], foot = city.abseil[1];
    staged(code, vantage, between(top, foot, 0.15), one('Stop %s on the rope | 击杀绳索上%s', look), [
      stage.abseil(people.target('Target', look).oblivious(), top, foot, wall, speed, landed=script.fail()),
    ]),

  // At the shooting ground outside town.
  skeet(code, rounds, speed)::
    local arc(side, depth) = [[-14 * side, 1, depth], [0, 11, depth + 5], [15 * side, 2, depth + 10]];
    mission.define(code, methods {
      city: range,
      vantage: range.vantages.firingLine,
      info: { _sceneryDetached: true },
      controller: { _winOnTargetCountZero: false, _disablePowerups: true },
      texts: { Brief: both('Break every clay | 击碎所有飞碟'), TargetDesc: counted('All %d clays | 全部 %d 个飞碟', rounds) },
      cast: [scenery.base(range, 0), stage.skeet([[arc(if i % 2 == 0 then 1 else -1, 26 + 3 * i)] for i in std.range(0, rounds - 1)], speed)],
    }),
}
