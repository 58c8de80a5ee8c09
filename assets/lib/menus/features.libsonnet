// Every feature of the menus, one to a line. Among popups of one level, a later feature's lie on top.
[
  import 'menus/home.libsonnet',
  import 'menus/arsenal/stand.libsonnet',
  import 'menus/arsenal/stats.libsonnet',
  import 'menus/hub.libsonnet',
  import 'menus/arsenal/browsing.libsonnet',
  import 'menus/arsenal/upgrades.libsonnet',
  import 'menus/store/window.libsonnet',
  import 'menus/store/dormant.libsonnet',
  import 'menus/store/gift-code.libsonnet',
  import 'menus/store/gifts.libsonnet',
  import 'menus/store/shortage.libsonnet',
  import 'menus/store/purchases.libsonnet',
  import 'menus/player.libsonnet',
  import 'menus/friends.libsonnet',
  import 'menus/dialogs.libsonnet',
  import 'menus/rewards.libsonnet',
]
