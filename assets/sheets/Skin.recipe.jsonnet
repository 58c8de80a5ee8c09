local insignia = import 'art/interface/insignia.libsonnet';
local sheet(name, scale, drawings) = { baker: 'drawing-sheet', output: name, scale: scale, width: 1920, background: '#222b38', drawings: drawings };

[
  sheet('SkinSprites', 1.5, import 'art/interface/sprites.libsonnet'),
  sheet('SkinPictures', 1, (import 'art/interface/packs.libsonnet') + insignia.grades + insignia.levels + (import 'art/interface/flags.libsonnet')),
  sheet('SkinScreens', 0.58, (import 'art/interface/backdrops.libsonnet') + (import 'art/interface/overlays.libsonnet')),
]
