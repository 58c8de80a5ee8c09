local pictures = import 'art/interface/pictures.libsonnet';

pictures('Interface/Backdrops', import 'art/interface/backdrops.libsonnet', 1.5)
