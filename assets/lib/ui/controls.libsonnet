// Buttons, toggles, bars and lists.
local palette = import 'palette.libsonnet';
local s = import 'scene.libsonnet';

local looks = {
  primary: { sprite: 'ButtonOrange', text: palette.ink },
  secondary: { sprite: 'ButtonGray', text: palette.text },
  buy: { sprite: 'ButtonGreen', text: palette.white },
  video: { sprite: 'ButtonBlue', text: palette.white },
  danger: { sprite: 'ButtonRed', text: palette.white },
  arena: { sprite: 'ButtonPurple', text: palette.white },
};
local bindings(given) = s.flat([given]);
local sound(clip) = if clip != null then s.c('ClickSound', { clip: 'Audio/' + clip });
local isGlyph(icon) = std.substr(icon, 0, 4) == 'Icon';

{
  local ui = self,

  // Makes any rectangle a button. `onClick` is a binding, a list of them, or null.
  clickable(element, onClick, clip='Click', fields={}):: element.with([
    s.c(ui.family.Button, {
      onClick: bindings(onClick),
      hoverColor: '#e8e8e8',
      pressedColor: '#bdbdbd',
      disabledColor: '#8c8c8c',
      pressedScale: 0.96,
    } + fields),
    sound(clip),
  ]),

  // Children: `Label`, and `Icon` if it has one. A primary button is the main button of what it stands on: Enter
  // presses it when it is the only one that can be touched and no control there names Enter itself.
  button(name, caption, onClick=null, look='primary', size=[240, 64], icon=null)::
    local iconSize = std.floor(size[1] * 0.5), inset = std.floor(size[1] * 0.28);
    self.clickable(ui.sprite(name, looks[look].sprite, size), onClick).add([
      if icon != null then ui.icon('Icon', icon, iconSize, if isGlyph(icon) then looks[look].text else palette.white).left(inset, 1),
      ui.label('Label', caption, 'button').tint(looks[look].text).font(std.min(28, std.floor(size[1] * 0.41)))
      .set({ maxLines: 1 }).fill(if icon == null then 12 else inset + iconSize + 4, 2, 14, 5),
    ]).with(if look == 'primary' then s.c('KeyControl', { key: 'Return', implied: true })),
  // Code writes the amount into `Label`; a null currency is real money.
  priceButton(name, currency, onClick=null, size=[220, 60], look='buy'):: self.button(name, '', onClick, look, size, currency),
  iconButton(name, icon, onClick=null, size=56, look='secondary')::
    self.clickable(ui.sprite(name, looks[look].sprite, [size, size]), onClick)
    .add(ui.icon('Icon', icon, std.floor(size * 0.54), if isGlyph(icon) then looks[look].text else palette.white).at(0, 1)),
  roundButton(name, icon, onClick=null, size=72)::
    self.clickable(ui.sprite(name, 'ButtonRound', [size, size]), onClick).add(ui.icon('Icon', icon, std.floor(size * 0.5))),
  closeButton(onClick, name='Close')::
    self.clickable(ui.box(name, [56, 56], ui.icon('Icon', 'IconClose', 28, palette.soft)), onClick, 'Back').topRight(4, 2),
  // A hub tile: a card with a large `Icon` above `Label`.
  tile(name, caption, icon, onClick=null, size=[132, 120], look='')::
    self.clickable(ui.card(name, size, look=look), onClick).add([
      ui.icon('Icon', icon, size[1] * 0.46).top(size[1] * 0.13),
      ui.label('Label', caption, 'caption').tint(palette.text).sized(100, 36).wide(6).bottom(4),
    ]),

  // Shows its child `On` or `Off`; both fill it.
  toggle(name, size, on, off, onChange=null, group=0, value=false):: ui.box(name, size, [
    ui.box('Off', size, off).fill() { active: !value },
    ui.box('On', size, on).fill() { active: value },
  ]).with([
    s.c(ui.family.Toggle, { value: value, group: group, whenOn: ['./On'], whenOff: ['./Off'], onChange: bindings(onChange) }),
    sound('Click'),
  ]),
  switch(name, onChange=null, value=false)::
    self.toggle(name, [72, 36], ui.sprite('Face', 'SwitchOn', [72, 36]), ui.sprite('Face', 'SwitchOff', [72, 36]), onChange, 0, value),
  // The look of a tab, for code that swaps two objects itself.
  tabFace(name, caption, selected, size=[190, 52], icon=null)::
    local color = if selected then palette.ink else palette.soft;
    ui.sprite(name, if selected then 'TabSelected' else 'Tab', size).add([
      if icon != null then ui.icon('Icon', icon, 28, if isGlyph(icon) then color else palette.white).left(14),
      ui.label('Label', caption, 'button').font(21).tint(color).set({ maxLines: 1 }).fill(if icon == null then 10 else 46, 2, 10, 2),
    ]),
  // `group` must differ from that of every other set of toggles in the scene.
  tab(name, caption, group, onChange=null, value=false, size=[190, 52], icon=null)::
    self.toggle(name, size, self.tabFace('Face', caption, true, size, icon), self.tabFace('Face', caption, false, size, icon), onChange, group, value),

  // A track whose child `Fill` is cut by its fill amount.
  bar(name, size=[240, 14], color=palette.accent, amount=1):: ui.sprite(name, 'BarTrack', size).add(
    ui.sprite('Fill', 'BarFill', size, color).set({ fill: 'Horizontal', fillAmount: amount }).fill(2)
  ),
  progressBar(name, size=[240, 14], color=palette.accent, value=0)::
    self.bar(name, size, color).with(s.c('ProgressBar', { value: value, foreground: './Fill' })),
  slider(name, size=[280, 14], onChange=null, value=0)::
    self.bar(name, size).set({ touchMargin: 16 }).add(ui.sprite('Thumb', 'ButtonRoundOrange', [30, 30]))
    .with(s.c(ui.family.Slider, { value: value, foreground: './Fill', thumb: './Thumb', onChange: bindings(onChange) })),
  textInput(name, size=[420, 60], limit=0, fields={})::
    ui.inset(name, size, ui.label('Label', '', 'number').fill(16, 4))
    .with(s.c('TextInput', { label: './Label', characterLimit: limit } + fields)),

  // Centred rows and columns, spaced when they are authored.
  row(name, step, children)::
    local items = s.flat(children), middle = (std.length(items) - 1) / 2;
    ui.group(name, [items[i].at((i - middle) * step, 0) for i in std.range(0, std.length(items) - 1)]),
  column(name, step, children)::
    local items = s.flat(children), middle = (std.length(items) - 1) / 2;
    ui.group(name, [items[i].at(0, (middle - i) * step) for i in std.range(0, std.length(items) - 1)]),
  // Spaced as the game runs, closing the gaps of hidden children. `columns` 0 is one row.
  grid(name, cell, children=[], columns=0, pivot=[0.5, 0.5])::
    ui.group(name, children).with(s.c('Grid', { cell: cell, columns: columns, pivot: pivot })),
  // A clipped view whose child `Content` moves; children are placed from the view's middle.
  scroll(name, size, children=[], vertical=false)::
    ui.box(name, size, ui.group('Content', children))
    .with([s.c(ui.family.Panel, { clip: true }), s.c(ui.family.ScrollView, { content: './Content', vertical: vertical })]),
  // A scroll view whose `Content` is a grid that starts at its top or left end.
  list(name, size, cell, children=[], vertical=true, columns=if vertical then 1 else 0)::
    self.scroll(name, size, children, vertical).edit('Content', function(content)
      (if vertical then content.at((1 - columns) * cell[0] / 2, (size[1] - cell[1]) / 2) else content.at((cell[0] - size[0]) / 2, 0))
      .with(s.c('Grid', { cell: cell, columns: columns, pivot: [0, 1] }))),
}
