// Which mission each level plays, by city. A mission is { scene, code } and may add:
//   light ('sunny', 'cloudy', 'dusk', 'night'), weapon ('shotgun', 'pistol', 'assault'), picture, info (further fields
//   of its mission record).
// A list that is shorter than its levels starts over; the first city's story does so after its three tutorials.
local standIn = { scene: 'EmptyScene', code: 'Contract' };

local avelin = {
  story: import 'missions/avelin.libsonnet',
  special: [standIn],
  // Two repeatable levels, each drawing from its own list.
  repeatable: [[standIn], [standIn]],
  daily: [standIn],
  arena: [standIn],
};

{
  avelin: avelin { event: avelin.repeatable },
  dunmara: avelin { story: avelin.story[3:], tournament: [avelin.repeatable[0]] },
  norvask: avelin { story: avelin.story[3:] },
  lumen: avelin { story: avelin.story[3:] },
}
