(import 'hud/game-ui.libsonnet')(import 'ui.libsonnet')
