// The layers of a mission scene. The game's code fixes 9, 10, 12, 15, 20 and 23.
{
  scenery: 0,
  // Trigger volumes, which rays pass through.
  sensors: 2,
  interface: 5,
  // The collider that a person stands and bumps with. Shots must not see it, or it would hide the head.
  walkers: 8,
  // The player's weapon and the kill camera's bullet.
  weapon: 9,
  // Whoever the kill camera is about to show.
  victim: 10,
  // Background cars, which only each other's sensors touch.
  traffic: 11,
  // What only loose things touch: a dead body's limbs, and the deep water that takes what falls into the sea.
  limbs: 12,
  people: 15,
  scope: 20,
  // What can be shot to pieces.
  props: 23,

  mask(layers):: std.foldl(function(bits, layer) bits | (1 << layer), layers, 0),
  shot:: self.mask([self.scenery, self.victim, self.people, self.props]),
  // All that the player's eyes see.
  world:: 4294967295 - self.mask([self.interface, self.weapon, self.scope]),
}
