// The time-limited events. The remote configuration's section "TimeLimitedEvent" picks one by its id, switches it on
// and may move its sub-events' expiries, which are local dates. Each sub-event plays one of the first city's event
// levels and gives its prize rifle, which is limited and so on sale only while the event runs.
local s = import 'scene.libsonnet';

local level(index) = '@Regions/City2#Avelin_Event_%d' % index;
local prize(id) = '@Items/Weapons/' + id;
local subevent(index, weapon, expiresAt) = { _levelData: level(index), _prizeWeapon: prize(weapon), _expiresAt: expiresAt };

local event(id, stem, color, subevents) = {
  [id + '.asset']: s.asset('TimeLimitedEventData', {
    _eventId: id,
    _pinTitle: stem + 'Pin',
    _pinTitleColor: color,
    _pinTexture: 'Interface/Events/' + stem,
    _levelTexture: 'Cities/Avelin/Preview',
    _levelBrief: stem + 'Brief',
    _screenTitle: stem + 'Title',
    _tierRequirement: 1,
    _subevents: subevents,
  }),
};

// The default, and a single stage.
event('4thOfJuly2016', 'HarbourLights', [1, 0.84, 0.45, 1], [subevent(0, 'Ocelot', '2016-07-11 00:00:00')])
// Read from the saves of the older seasonal event. Two weekly stages, in the order of their expiries.
+ event('Christmas', 'WinterWatch', [0.62, 0.86, 1, 1], [
  subevent(0, 'Ember', '2016-12-26 00:00:00'),
  subevent(1, 'Jade', '2017-01-02 00:00:00'),
])
