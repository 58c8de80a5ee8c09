{ baker: 'atlas', output: 'Atlases/Skin', scale: 2, width: 2048, drawings: import 'art/interface/sprites.libsonnet' }
