// The person controller. Its variants differ only in the clips they are given.
local anim = import 'animation.libsonnet';
local gaits = import 'gaits.libsonnet';

local motion(name) = 'People/Motions#' + name;
local is = anim.is, not = anim.not, to = anim.to;
local still = anim.less('Speed', 0.25), moving = anim.greater('Speed', 0.35);
local outOfStep = { offsetParameter: 'RandomNumber' };

local variations = ['Idle1', 'Idle2', 'Idle3', 'Idle4'];
// States that stay until code plays another or the person moves off.
local poses = ['Photo1', 'Photo2', 'Photo3', 'Sit', 'HandsUp', 'Cower'];

local parameters =
  anim.floats(['Speed', 'SpeedY', 'RandomNumber', 'AimAngle', 'Dir'])
  + anim.ints(['DeadType', 'HeadType'])
  + anim.bools(['IdleLoop', 'Aim', 'Caution', 'LookAround', 'Talk', 'Listen', 'Call', 'Briefcase', 'HadTarget'])
  + anim.triggers(['HitHead', 'HitBody', 'KillHead', 'KillBody', 'Shoot'] + variations + poses);

local locomotion(name, idle, manner, transitions) = anim.blend(
  name, 'Speed', [[0.1, motion(idle)]] + [[pace[0], motion(pace[1])] for pace in gaits.of(manner)], transitions
) + outOfStep;

local alarms = [
  to('Shoot', [is('Shoot')], fade=0.15),
  to('Aim', [is('Aim')], fade=0.3),
  to('Engage', [is('HadTarget')], fade=0.3),
];
local until(flag) = alarms + [to('Normal', [not(flag)], fade=0.3)];
local standing(flag) = anim.state(flag, motion(flag), until(flag) + [to('Normal', [moving])]) + outOfStep;

// `AimAngle` is in degrees upwards; the arena's `Dir` runs from -1, below, to 1, above.
local aiming(name, verb, gun, parameter, transitions) =
  local pitches = if parameter == 'Dir' then [-3, 0, 4] else [-30, 0, 45];
  anim.blend(name, parameter, [[pitches[i], motion(verb + gun + ['Down', 'Level', 'Up'][i])] for i in [0, 1, 2]], transitions);

// Only an arena opponent reaches the states that aim by `Dir`; they find it for the match.
local arena = { behaviours: ['PVPKillerAnimAction'] };

local death(name, clip=name) = anim.state(name, motion(clip)) { final: true };
local deathsBy(trigger, kind, prefix, count) =
  [
    to(prefix + n, [is(trigger), anim.equals(kind, n)], fade=0.08)
    for n in std.range(2, count)
  ] + [to(prefix + 1, [is(trigger)], fade=0.08)];

{
  // `fidget`, when given, stands in for the idle variations of someone whose hands are full.
  onFoot(name, idle='Idle', manner='', gun='Pistol', fidget=null):: anim.controller(
    name,
    parameters=parameters,
    states=[
             locomotion('Normal', idle, manner, alarms + [to('LookAround', [is('LookAround'), still], fade=0.3)]
                                                + [to(flag, [is(flag)], fade=0.35) for flag in ['Caution', 'Call', 'Briefcase']]
                                                + [
                                                  to(flag, [is(flag), still], fade=0.4)
                                                  for flag in ['Talk', 'Listen'] + variations + poses
                                                ]),
             locomotion(
               'Caution', if fidget == null then 'IdleWary' else fidget, if fidget == null then 'Wary' else manner, until('Caution')
             ),
             locomotion('Call', 'IdleCall', 'Call', until('Call') + [to('Caution', [is('Caution')])]),
             locomotion('Briefcase', 'IdleCase', 'Case', until('Briefcase')),
             standing('LookAround'),
             standing('Talk') { transitions+: [to('Caution', [is('Caution')])] },
             standing('Listen') { transitions+: [to('Caution', [is('Caution')])] },
             aiming('Aim', 'Aim', gun, 'AimAngle', [to('Shoot', [is('Shoot')], fade=0.03), to('Normal', [not('Aim')], fade=0.4)]),
             aiming('Shoot', 'Shoot', gun, 'AimAngle', [to('Aim', after=1, fade=0.05)]),
             aiming(
               'Engage', 'Aim', gun, 'Dir', [to('Fire', [is('Shoot')], fade=0.03), to('Normal', [not('HadTarget')], fade=0.4)]
             ) + arena,
             aiming('Fire', 'Shoot', gun, 'Dir', [to('Engage', after=0.6, fade=0.05)]) + arena,
           ] + [
             anim.state(variation, motion(if fidget == null then variation else fidget), alarms + [
               to('Normal', [moving]),
               to(variation, [is('IdleLoop')], after=1),
               to('Normal', after=1, fade=0.4),
             ])
             for variation in variations
           ] + [anim.state(pose, motion(pose), alarms + [to('Normal', [moving])]) for pose in poses]
           + [anim.state(hit, motion(hit), [to('Normal', after=0.85)]) for hit in ['HitHead', 'HitBody']]
           + [death('Dead' + n) for n in std.range(1, 5)] + [death('HeadDead' + n) for n in std.range(1, 3)],
    anyState=deathsBy('KillHead', 'HeadType', 'HeadDead', 3) + deathsBy('KillBody', 'DeadType', 'Dead', 5)
             + [to(hit, [is(hit)], fade=0.06) for hit in ['HitHead', 'HitBody']],
  ),

  // For someone who is carried along, whatever their speed, and dies where they are.
  inPlace(name, clip, deathClip):: anim.controller(
    name,
    parameters=parameters,
    states=[anim.state('Normal', motion(clip)) + outOfStep, death('Dead', deathClip)],
    anyState=[to('Dead', [is(trigger)], fade=0.08) for trigger in ['KillHead', 'KillBody']],
  ),
}
