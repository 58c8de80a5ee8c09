// Every feature of the menus, one to a line. Among popups of one level, a later feature's lie on top.
[
  import 'menus/home.libsonnet',
  import 'menus/hub.libsonnet',
  import 'menus/player.libsonnet',
  import 'menus/dialogs.libsonnet',
  import 'menus/rewards.libsonnet',
]
