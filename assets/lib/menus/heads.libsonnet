// The application's `_headIcons`.
[
  { _headNomalPic: 'Interface/Heads/' + name, _headBigPic: 'Interface/Heads/Big/' + name }
  for name in ['Rook', 'Wren', 'Ghost', 'Ember', 'Sarge', 'Lynx', 'Slate', 'Nova']
]
