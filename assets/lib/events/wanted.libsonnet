// The most-wanted card and its targets, and where they hide in the city missions.
local people = import 'people.libsonnet';
local models = import 'people/models.libsonnet';

local step(hint, chance, minutes, reveal=false) = { _targetHintText: hint, _targetShowChance: chance, _investigationTime: minutes, _revealPhoto: reveal };

// Each step is a lead, and makes the target likelier to turn up in a mission. The boss keeps away until someone has
// looked for him, which the board allows once his lieutenants are gone.
local lieutenant(id, look) = { id: id, look: look, boss: false, start: 0.25, steps: [
  step('Wanted%s1' % id, 0.6, 10),
  step('Wanted%s2' % id, 0.85, 30, true),
  step('Wanted%s3' % id, 1, 60),
] };
local boss(id, look) = { id: id, look: look, boss: true, start: 0, steps: [
  step('Wanted%s1' % id, 0.6, 60, true),
  step('Wanted%s2' % id, 1, 120),
] };

local targets = [lieutenant('Varga', 'Biker'), lieutenant('Kestrel', 'Agent'), lieutenant('Moss', 'Robber'), boss('Marrow', 'WhiteSuit')];

{
  targets: targets,
  path(id):: 'Wanted/Targets/' + id,
  card: 'Wanted/Cards/Syndicate',
  prize: 'Items/Weapons/Jade',

  target(target):: {
    '$type': 'Wanted.WantedTargetData',
    _name: 'Wanted' + target.id,
    _uniqueId: target.id,
    _isBoss: target.boss,
    _investigations: target.steps,
    _startingShowChance: target.start,
    // The models are built in; only the photos come with the most-wanted bundle.
    _includeInBuild: true,
    _characterPrefabName: models.path(target.look),
    _photoName: 'People/Portraits/' + target.look,
    _photoLockedName: 'People/Portraits/%sUnknown' % target.look,
  },

  cardAsset:: {
    '$type': 'Wanted.WantedCardData',
    _title: 'SyndicateTitle',
    _description: 'SyndicateDescription',
    _targets: [$.path(target.id) for target in targets],
    _regions: ['Regions/Dunmara'],
    _prize: $.prize,
  },

  // Between two spots of a place, facing its middle.
  hidingIn(place, id, a, b):: $.hideout(id, [(place.spots[a][i] + place.spots[b][i]) / 2 for i in [0, 1, 2]], place.centre),

  // A wanted person standing at a point, facing a point or a bearing; it flees a loud shot like anyone else.
  hideout(id, position, facing)::
    local target = [t for t in targets if t.id == id][0];
    local person = people.person('Wanted' + id, target.look, position, facing).fleeing();
    person {
      components: [
        if component['$type'] == 'Person.Person' then component { '$type': 'Wanted.WantedPerson', _wantedDataId: id } else component
        for component in super.components
      ],
    },
}
