// The cities, in the order that the campaign visits them.
[import 'avelin.libsonnet', import 'dunmara.libsonnet', import 'norvask.libsonnet', import 'lumen.libsonnet']
