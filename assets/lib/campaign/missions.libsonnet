// Which mission each level plays, by city. A mission is { scene, code } and may add:
//   light ('sunny', 'cloudy', 'dusk', 'night'), weapon ('shotgun', 'pistol', 'assault'), picture, info (further fields
//   of its mission record).
// A list that is shorter than its levels starts over; the first city's story does so after its three tutorials.
local standIn = { scene: 'EmptyScene', code: 'Contract' };

local made(code) = { scene: code, code: code };
local generated = {
  // Two repeatable levels, each drawing from its own list of generated missions.
  repeatable: [
    [made('GenWanted'), made('GenRescue'), made('GenPrisonBreak'), made('GenShootingRange') { info: { _sceneryDetached: true } }],
    [made('GenHeadShooter'), made('GenBomberMen'), made('GenMultiKill'), made('GenBarrelShoot')],
  ],
  // One a day, in turn. A row may name the weapon categories that it lends from (`lending`, rifles by default).
  daily: [made('GenHeadShooter'), made('GenPrisonBreak')],
  arena: [{ scene: 'Arena', code: 'Arena', info: { _sceneryDetached: true } }],
};

{
  avelin: (import 'missions/avelin.libsonnet') + generated { event: generated.repeatable },
  dunmara: (import 'missions/dunmara.libsonnet') + generated { tournament: [generated.repeatable[0]] },
  norvask: (import 'missions/norvask.libsonnet') + generated,
  lumen: (import 'missions/lumen.libsonnet') + generated,
}
