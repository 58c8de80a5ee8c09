// One row of a list of friends. The game has no such list.
local ui = import 'ui.libsonnet';

local buttonSize = [170, 52];
local button(name, look) = ui.button(name, 'Friends' + name, ui.call('FriendCell', 'OnPressed' + name), look, buttonSize);

// A box over the button takes the press, so that a disabled button can still say why it is disabled.
local timedButton(name, look) = ui.clickable(ui.box(name, buttonSize, [
  ui.button('Face', 'Friends' + name, ui.call('FriendCell', 'OnPressed' + name), look, buttonSize),
  ui.iconLabel('Timer', 'IconClock', '', [130, 30]).hidden(),
  ui.label('Alert', '', 'caption', [180, 24]).at(0, -40).hidden(),
]), ui.call('FriendCell', 'OnPressed' + name)).with(ui.c('FriendsCellButton', {
  _button: './Face',
  _label: './Face/Label',
  _groupTimer: './Timer',
  _labelTimeLeft: './Timer/Label',
  _labelSent: './Alert',
}));

ui.card('FriendCell', [820, 112], [
  ui.picture('Picture', 'Interface/Mark', [80, 80]).left(16),
  ui.label('Name', '', 'heading', [300, 40]).alignLeft().left(112),
  timedButton('Request', 'secondary').right(206),
  button('Collect', 'buy').right(206).hidden(),
  timedButton('Give', 'primary').right(20),
  ui.badge().topRight(10, 18),
]).with(ui.c('FriendCell', {
  labelName: 'Name',
  texturePicture: 'Picture',
  requestButton: 'Request',
  giveButton: 'Give',
  collectButton: 'Collect',
  badge: 'Badge',
  _giveButtonSprite: 'Give/Face',
}))
