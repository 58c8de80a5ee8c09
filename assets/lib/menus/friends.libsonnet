// The announcement of invited friends. Nothing in the game opens it.
local ui = import 'ui.libsonnet';

{
  popups: [
    ui.popup('FriendJoined', ui.c('FriendJoinedPopup', { _labelJoinedFriends: 'Message', _labelCollect: 'Buttons/Row/Collect/Label' }), 'FriendsJoinedTitle', [600, 420], [
      ui.glow(220).top(-30),
      ui.icon('Friends', 'IconPeople', 120, ui.color.accent).top(20),
      ui.label('Message', '', 'strong', [520, 64]).top(156),
      ui.buttonRow([ui.button('Collect', 'FriendsCollect', ui.call('FriendJoined', 'OnCollectPressed')).key('Return')]),
    ]),
  ],
}
