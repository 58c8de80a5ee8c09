// Which built files go into which bundle; see docs/content/bundles.md. The game asks for bundles by these names.
local bundle(name, fields) = { baker: 'bundle', name: name } + fields;
local remote = { remote: true };
local scenes = { scenes: true };

[
  // The menus show these before a weapon is downloaded, so they always stay in the game.
  bundle('WeaponPictures', { files: ['Weapons/*Thumbnail.png'] }),
  bundle('WeaponParts', remote { files: ['Weapons/Parts/*', 'Weapons/Hands/*', 'Weapons/Rounds/*'] }),
  bundle('Weapon*', remote { each: 'Weapons' }),

  bundle('CityKit', { files: ['Cities/Shared/*'] }),
  // Missions of several regions take place on the shooting ground, and no region's group names it.
  bundle('SceneryRange', { files: ['Cities/Range/*.glb', 'Cities/Range/*.flat.png', 'Cities/Range/*.navmesh'] }),
  bundle('SceneryScenesRange', scenes { files: ['Cities/Range/*'] }),
  bundle('Scenery*', remote { each: 'Cities', files: ['*.glb', '*.flat.png', '*.navmesh'] }),
  bundle('SceneryScenes*', remote + scenes { each: 'Cities' }),
  // These are small, and one region may play another's scenes, so they always stay in the game.
  bundle('RegionScenes*_Missions', scenes { each: 'Missions' }),

  bundle('MostWantedCharacters', { files: ['People/Portraits/*'] }),
  // The game asks the bundles for these by name, so each must be listed in one.
  bundle('Pictures', { files: ['Cities/*.png', 'Missions/*.png', 'Interface/Backdrops/*'] }),
]
