// What scenes and templates need to know of people's models; see docs/content/people.md.
local layers = import 'layers.libsonnet';
local looks = import 'looks.libsonnet';
local s = import 'scene.libsonnet';
local skeleton = import 'skeleton.libsonnet';

// A falling body's limbs push aside the things that it drops, and any others that lie where it comes down: each bone
// to the next, as a capsule a little under the clothed model's thickness, in metres as it is modelled. They wait
// switched off; the body switches them on when it dies, and a body brought back to life switches them off again.
local limbs = [
  ['Hips', 'Chest', 0.12],
  ['Chest', 'Neck', 0.11],
  ['Neck', 'Head', 0.05],
  ['Head', null, 0.1],
] + std.flattenArrays([
  [
    [side + 'UpperArm', side + 'Forearm', 0.045],
    [side + 'Forearm', side + 'Hand', 0.04],
    [side + 'Thigh', side + 'Shin', 0.07],
    [side + 'Shin', side + 'Foot', 0.05],
  ]
  for side in ['Right', 'Left']
]);
local at = { [bone.name]: bone.at for bone in skeleton.bones(skeleton.shoulder.man) };
// The head is a ball above its bone.
local headAbove = 0.1;
local limb(from, to, radius) =
  local length = if to == null then 0 else std.abs(at[to][1] - at[from][1]);
  local middle = if to == null then headAbove else (at[to][1] - at[from][1]) / 2;
  s.object('Limb', { active: false, layer: layers.limbs }, [
    s.c('RigidBody', { isKinematic: true, useGravity: false }),
    s.c('CapsuleCollider', {
      center: [0, middle, 0],
      radius: radius,
      height: length + 2 * radius,
      touches: layers.mask([layers.sensors, layers.victim]),
      // So that what it presses on slides out from under it, rather than being held down.
      friction: 0,
    }),
    s.c('Person.FallingLimb', {}),
  ]);
local limbsOn(bone) = [limb(entry[0], entry[1], entry[2]) for entry in limbs if entry[0] == bone];

{
  ids: std.objectFields(looks),
  men: [id for id in self.ids if !looks[id].woman],
  women: [id for id in self.ids if looks[id].woman],
  // Those to whom a hat can be given.
  bareheaded: [id for id in self.ids if looks[id].hat == null && !('mask' in looks[id])],
  described(id):: looks[id].described,

  // The game tells a woman by the name of her template, and falls back on the man in the white hat.
  path(id):: if id == 'WhiteHat' then 'new_man/大衣白帽黑人男' else 'People/' + id + (if looks[id].woman then '女' else ''),

  controllers: {
    man: '一般男性',
    woman: '一般女性',
    rifleman: 'Rifleman',
    umbrella: 'UmbrellaCarrier',
    briefcase: 'BriefcaseCarrier',
    caller: 'Caller',
    talker: 'Talker',
    listener: 'Listener',
    seated: 'Seated',
    driver: 'Driver',
    abseiler: 'Abseiler',
  },

  // In world units, at the usual scale of 1.2.
  height: 1.88,
  headHeight: 1.75,
  heartHeight: 1.38,

  // The template that belongs at `path(id)`.
  template(id):: s.instance('People/Models/' + id, {
    name: std.split($.path(id), '/')[1],
    components: [
      s.c('Animator', { controller: '@' + $.controllers.man }),
      s.c('PersonModel', {
        _head: 'HeadSlot',
        _body: 'BodySlot',
        _Belly: 'BellySlot',
        _leftHand: 'LeftHandSlot',
        _rightHand: 'RightHandSlot',
        _headHitCollider: 'HeadHit',
        _heartHitCollider: 'HeartHit',
        _bodyHitCollider: 'BodyHit',
        _hair: ['People/Hair/%s-%s' % [id, style] for style in looks[id].hair.variants],
      }),
    ],
    overrides: {
      [entry[0]]: { children: limbsOn(entry[0]) }
      for entry in limbs
      if !std.member(['Head', 'Chest', 'Hips'], entry[0])
    } + {
      Head: { children: [s.object(
        'HeadHit', { position: [0, 0.095, 0.005] }, [s.c('SphereCollider', { radius: 0.135 }), s.c('TagHead')]
      )] + limbsOn('Head') },
      Chest: { children: [s.object(
        'HeartHit', { position: [-0.03, 0.05, 0.02] }, [s.c('SphereCollider', { radius: 0.075 }), s.c('TagHeart')]
      )] + limbsOn('Chest') },
      Hips: { children: [s.object(
        'BodyHit', { position: [0, 0.15, 0] }, [s.c('BoxCollider', { center: [0, -0.35, 0], size: [0.47, 1.5, 0.3] })]
      )] + limbsOn('Hips') },
    },
  }),
}
