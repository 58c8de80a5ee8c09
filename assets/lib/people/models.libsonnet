// What scenes and templates need to know of people's models; see docs/content/people.md.
local looks = import 'looks.libsonnet';
local s = import 'scene.libsonnet';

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
      Head: { children: [s.object(
        'HeadHit', { position: [0, 0.095, 0.005] }, [s.c('SphereCollider', { radius: 0.135 }), s.c('TagHead')]
      )] },
      Chest: { children: [s.object(
        'HeartHit', { position: [-0.03, 0.05, 0.02] }, [s.c('SphereCollider', { radius: 0.075 }), s.c('TagHeart')]
      )] },
      Hips: { children: [s.object(
        'BodyHit', { position: [0, 0.15, 0] }, [s.c('BoxCollider', { center: [0, -0.35, 0], size: [0.47, 1.5, 0.3] })]
      )] },
    },
  }),
}
