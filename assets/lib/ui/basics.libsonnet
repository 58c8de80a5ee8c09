// The theme, and what is drawn. `family` maps toolkit type names to those of the family in use.
local element = import 'element.libsonnet';
local palette = import 'palette.libsonnet';
local s = import 'scene.libsonnet';

local hex(byte) = '0123456789abcdef'[std.floor(byte / 16)] + '0123456789abcdef'[byte % 16];
local style(size, color, more={}) = { fontSize: size, color: color } + more;
local strong = { bold: true };
local capitals = { bold: true, uppercase: true, spacing: 1 };
local display = { font: 'Display', bold: true, uppercase: true, spacing: 1 };

{
  local ui = self,

  color:: palette,
  alpha(color, opacity):: color + hex(std.floor(opacity * 255)),
  margin:: 24,
  topBarHeight:: 64,
  headerHeight:: 60,
  styles:: {
    hero: style(64, palette.text, display),
    title: style(40, palette.text, display),
    heading: style(28, palette.text, capitals),
    button: style(26, palette.text, capitals),
    number: style(26, palette.text, strong),
    strong: style(22, palette.text, strong),
    body: style(22, palette.soft, { lineSpacing: 1.08 }),
    caption: style(17, palette.dim, capitals),
    small: style(18, palette.soft),
  },

  c:: s.c,
  call:: s.call,
  // A caption that is not a text key.
  raw(text):: { text: text },

  group(name, children=[]):: element(name, null).add(children),
  box(name, size=[100, 100], children=[]):: element(name, ui.family.Widget, { size: size }).add(children),
  sprite(name, sprite, size, color=palette.white):: element(name, ui.family.Sprite, { sprite: sprite, size: size, color: color }),
  rect(name, color, size=[100, 100]):: self.sprite(name, 'White', size, color),
  icon(name, sprite, size=32, color=palette.white):: self.sprite(name, sprite, [size, size], color).set({ keepAspect: true }),
  picture(name, texture, size):: element(name, ui.family.TextureWidget, { size: size, keepAspect: true, [if texture != null then 'texture']: texture }),
  // A picture that is stretched over the whole screen.
  overlay(name, texture, color=palette.white):: self.picture(name, texture, [100, 100]).set({ keepAspect: false }).tint(color).fill(),
  // Covers the screen at any shape, cropping its sides.
  backdrop(picture='Night', name='Backdrop')::
    self.picture(name, 'Interface/Backdrops/' + picture, [4000, 720]).set({ anchors: { bottom: [-0.03, 0], top: [1.03, 0] } }),

  // `caption` is a text key, `raw(text)`, or '' for a label that code fills.
  label(name, caption='', style='body', size=null)::
    local look = ui.styles[style];
    local localized = std.isString(caption) && caption != '';
    element(name, ui.family.Label, look {
      size: if size == null then [300, std.ceil(look.fontSize * 1.4)] else size,
      text: if std.isObject(caption) then caption.text else '',
    })
    .with(if localized then s.c('Localize', { key: caption }))
    + {
      // For text that lies over the game or a picture.
      shadowed():: ui.family.shadowed(self),
    },

  panel(name, size, children=[]):: self.sprite(name, 'Panel', size).blocking().add(children),
  card(name, size, children=[], look=''):: self.sprite(name, 'Card' + look, size).add(children),
  inset(name, size, children=[]):: self.sprite(name, 'Inset', size).add(children),
  glass(name, size, children=[]):: self.sprite(name, 'Glass', size).add(children),
  divider(width, name='Divider'):: self.sprite(name, 'FadeSides', [width, 2], palette.edge),
  glow(size, color=palette.accent, name='Glow'):: self.sprite(name, 'Glow', [size, size], ui.alpha(color, 0.5)),
  rays(size, color=palette.accent, name='Rays')::
    self.group(name, self.picture('Beams', 'Interface/Rays', [size, size]).tint(ui.alpha(color, 0.6)).with(ui.spin(24))),
  spinner(size=56, name='Spinner'):: self.group(name, self.icon('Wheel', 'Spinner', size, palette.accent).with(ui.spin(1.1))),

  // An icon with `Label` to its right.
  iconLabel(name, icon, caption='', size=[150, 36], style='number', iconColor=palette.white):: self.box(name, size, [
    ui.icon('Icon', icon, size[1], iconColor).left(),
    ui.label('Label', caption, style).alignLeft().fill(size[1] + 8, 0, 0, 0),
  ]),
  // An amount of Coin, Diamond, Energy...
  price(name, currency, size=[150, 36]):: self.iconLabel(name, currency, '', size),
  // A slanted tag: NEW, -30%, BEST VALUE.
  tag(name, caption='', color=palette.bad, size=[96, 28]):: self.sprite(name, 'Slant', size, color).add(
    self.label('Label', caption, 'caption').tint(if color == palette.accent then palette.ink else palette.white).fill(10, 1)
  ),
  // The red dot that asks for attention; it shows "!" unless code fills its `Label`.
  badge(name='Badge', size=28):: self.sprite(name, 'Circle', [size, size], palette.bad).add(self.label('Label', ui.raw('!'), 'strong').font(size * 0.7).fill()),
  keycap(name, caption, width=34):: self.sprite(name, 'Key', [width, 30]).add(self.label('Label', caption, 'caption').tint(palette.night).font(15).fill(4, 2, 4, 5)),
  // A bobbing arrow whose tip is at its position; `turn` it to point elsewhere than down.
  pointer(name='Pointer'):: self.group(name, self.group('Bob', self.sprite('Arrow', 'Pointer', [48, 56]).at(0, 28)).with(ui.bob())),
  // A tutorial text in an accent frame.
  callout(name, caption='', size=[360, 72]):: self.sprite(name, 'CardSelected', size).add(self.label('Label', caption, 'strong').fill(16, 8)),
  // A reward: `Icon` above `Label`.
  itemCell(name, icon='Coin', size=[132, 148]):: self.card(name, size, [
    ui.glow(size[0]).top(-4),
    ui.icon('Icon', icon, size[0] * 0.56).top(22),
    ui.label('Label', '', 'number').wide(6).bottom(8),
  ]),
}
