local heads = import 'art/interface/heads.libsonnet';
local pictures = import 'art/interface/pictures.libsonnet';

pictures('Interface/Heads', heads, 2) + pictures('Interface/Heads/Big', heads, 4)
