// The alternate in-mission interface, with the canvas form of every widget that has one.
(import 'hud/game-ui.libsonnet')((import 'ui.libsonnet').canvas)
