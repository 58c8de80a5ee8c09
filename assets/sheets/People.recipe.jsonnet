local clips = import 'people/clips.libsonnet';
local looks = import 'people/looks.libsonnet';
local sheet = (import 'sheet.libsonnet').sheet;

local person(id, clip, phase=0) = {
  model: 'People/Models/' + id,
  clip: 'People/Motions#' + clip,
  phase: phase,
  carries: [{ model: 'People/Hair/%s-%s' % [id, style], on: 'HeadSlot' } for style in looks[id].hair.variants[:1]],
};
local standing(id) = person(id, if looks[id].woman then 'IdleSlight' else 'Idle');
local ids = std.objectFields(looks);
local strips(name, names, frames, from) = sheet(name, [200, 190], 8, [
  { subjects: [person('BrownJacket', clip, frame / (frames - 1) * 0.99)], from: from, target: [0, 0.75, 0], fieldOfView: 12 }
  for clip in names
  for frame in std.range(0, frames - 1)
]);
local named(test) = [clip.name for clip in clips if test(clip)];
local isDeath(clip) = std.length(std.findSubstr('Dead', clip.name)) > 0;

local carrying(id, clip, thing, slot) = {
  subjects: [person(id, clip, 0.1) { carries: [{ model: 'People/Belongings/' + thing, on: slot + 'Slot' }] }],
  from: [5, 1.8, 3.5],
  target: [0, 1, 0],
  fieldOfView: 19,
};
local bones = {
  model: 'People/Xray/Bones',
  clip: 'People/Motions#Walk',
  carries: [{ model: 'People/Xray/Heart', on: 'BodySlot', at: [-0.025, 0.01, 0.022] }],
};

(import 'content/People/Models.recipe.jsonnet') + (import 'content/People/Belongings.recipe.jsonnet')
+ (import 'content/People/Xray.recipe.jsonnet') + [
  sheet('Belongings', [250, 380], 7, [
    carrying('BlackSuit', 'WalkCase', 'Briefcase', 'RightHand'),
    carrying('RedDress', 'WalkCase', 'Handbag', 'RightHand'),
    carrying('Robber', 'RunCase', 'Duffel', 'RightHand'),
    carrying('YellowCoat', 'WalkUmbrella', 'Umbrella', 'RightHand'),
    carrying('GreySuit', 'IdleCall', 'Phone', 'RightHand'),
    carrying('RedHoodie', 'Walk', 'Backpack', 'Body'),
    carrying('YellowTee', 'Walk', 'WaistBag', 'Belly'),
    carrying('BlueShirt', 'Idle', 'Beanie', 'Head'),
    carrying('Bodyguard', 'AimPistolLevel', 'Pistol', 'RightHand'),
    carrying('Police', 'AimPistolUp', 'Pistol', 'RightHand'),
    carrying('Soldier', 'WalkRifle', 'Rifle', 'RightHand'),
    carrying('Soldier', 'AimRifleLevel', 'Rifle', 'RightHand'),
    carrying('Mercenary', 'AimRifleUp', 'Rifle', 'RightHand'),
    carrying('NavySuit', 'IdleUmbrella', 'Cup', 'RightHand'),
  ]),
  sheet('Xray', [500, 640], 3, [
    { subjects: [bones], from: [-2, 1.4, 5], fill: 0.95 },
    { subjects: [bones], from: [-0.6, 1.4, 1.5], target: [0, 1.27, 0], fieldOfView: 24 },
    {
      subjects: [bones { carries+: [{ model: 'People/Xray/Fracture', on: 'HeadSlot' }] }],
      from: [1.2, 1.6, 0.8],
      target: [0, 1.35, 0],
      fieldOfView: 20,
    },
  ]),
  import 'content/People/Motions.recipe.jsonnet',
  sheet('Outfits', [180, 380], 11, [
    { subjects: [standing(id)], from: [-2.2, 1.6, 5], target: [0, 0.83, 0], fieldOfView: 18.5 }
    for id in ids
  ]),
  sheet('OutfitsFar', [90, 190], 11, [
    { subjects: [standing(id) { far: true }], from: [-2.2, 1.6, 5], target: [0, 0.83, 0], fieldOfView: 18.5 }
    for id in ids
  ]),
  sheet('Faces', [220, 260], 9, [
    { subjects: [standing(id)], from: [-0.6, 1.52, 1.4], target: [0.03, 1.47, 0], fieldOfView: 18 }
    for id in ids
  ]),
  strips('Gaits', ['Stroll', 'Walk', 'Stride', 'Jog', 'Run', 'Sprint'], 8, [9, 1, 0]),
  strips('Deaths', named(isDeath), 8, [7, 3, 7]),
  strips('Clips', named(function(clip) !('gait' in clip) && !isDeath(clip)), 2, [5, 1.6, 7]),
]
