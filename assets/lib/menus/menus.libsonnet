// The words in which a feature adds itself to the menus; see docs/content/screens.md.
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

{
  // Marks, added to a window, popup or screen with `+`.
  registered(field):: { registryField:: field },
  controlled(field):: { controlField:: field },
  shared:: { isShared:: true },
  stacked(level):: { stackLevel:: level },
  // Popups of a higher level lie over those of a lower one; the default is 0.
  level:: { confirmation: 10, thanks: 20, reward: 30, dialog: 40, loading: 50 },

  screen(name, windows):: ui.group(name + 'Screen').with(s.c('Menu.Screen', { _windows: ['Windows/' + w for w in windows] })),
  // Bindings.
  goTo(screen):: s.call('Menus', 'ShowScreenByName', screen + 'Screen'),
  goBack:: s.call('Menus', 'GoBack'),
  open(popup):: s.call('Popups/' + popup, 'Show'),

  // Draws an element before the cameras of 3D stands, which take the depths 1 to 9.
  behind(element, depth=1):: element.with(s.c('Panel', { camera: 'BackCamera', depth: depth })),
  backdrop(picture):: self.behind(ui.backdrop(picture)),

  // An `AudioClipInfo`.
  sound(name, volume=1):: { _clip: 'Audio/' + name, _volume: volume, clipName: name },
}
