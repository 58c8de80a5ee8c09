local emblems = import 'art/interface/emblems.libsonnet';
local insignia = import 'art/interface/insignia.libsonnet';
local overlays = import 'art/interface/overlays.libsonnet';
local pictures = import 'art/interface/pictures.libsonnet';
local svg = import 'art/interface/svg.libsonnet';

pictures('Interface', overlays, 2)
+ pictures('Interface/Items', std.mapWithKey(function(name, art) svg.drawing(64, 64, art), emblems.icons), 4)
+ pictures('Interface/Packs', import 'art/interface/packs.libsonnet', 2)
+ pictures('Interface/Arena', insignia.grades + insignia.levels, 2)
+ pictures('Interface/Flags', import 'art/interface/flags.libsonnet', 3)
