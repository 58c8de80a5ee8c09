local rig = import 'mission/rig.libsonnet';

{
  'Player.template': rig(),
  'ArenaPlayer.template': rig('Player.PVPCharacterShooter'),
}
