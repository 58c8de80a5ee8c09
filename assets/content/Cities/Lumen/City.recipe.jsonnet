local kit = import 'art/city/kit.libsonnet';
local look = import 'styles.libsonnet';

kit.recipe(import 'cities/lumen.libsonnet', import 'layout.libsonnet', look.styles, look.props)
