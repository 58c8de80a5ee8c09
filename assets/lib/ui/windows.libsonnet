// Roots, screens and popups.
local palette = import 'palette.libsonnet';
local s = import 'scene.libsonnet';

{
  local ui = self,

  layer:: 5,

  // A camera that draws the interface over whatever lower cameras drew.
  camera(name='Camera', depth=10):: ui.group(name).with([
    s.c('Camera', { orthographic: true, orthographicSize: 360, nearClip: 1, farClip: 1000, depth: depth, clearMode: 'Depth', cullingMask: 32 }),
    s.c('UiCamera'),
  ]) { position: [0, 0, -500] },
  root(name, children, depth=10)::
    ui.group(name, [ui.camera(depth=depth), children]).with([s.c('UiRoot'), ui.layerAt(0), ui.family.raycaster]) { layer: ui.layer },
  // The component that draws an object, and all below it, at that depth.
  layerAt(depth):: ui.family.layerAt(depth),

  // A hidden screen-sized window that fades in. `components` holds its Menu.Window.
  window(name, components, children, depth=1)::
    ui.box(name).fill().with([ui.layerAt(depth), ui.fadeIn(), components]).add(children).hidden(),
  // The title of a screen, under the top bar; `x` leaves room for a back button.
  screenTitle(caption, x=104, name='Title')::
    ui.label(name, caption, 'title', [520, 56]).alignLeft().shadowed().topLeft(x, ui.topBarHeight + 16),
  // Darkens the screen and swallows touches.
  veil(opacity=0.78, name='Veil'):: ui.rect(name, ui.alpha(palette.night, opacity)).fill().blocking(),

  // A hidden popup without a frame: celebrations, waiting overlays.
  modal(name, components, children, opacity=0.85)::
    self.window(name, components, [ui.veil(opacity), children], 6).change(ui.family.Panel, { sortingOrder: 6 }),
  // The panel of a popup: `Header` with `Title`, `Close` when `onClose` is given, and `Body`, which holds the children.
  frame(name, title, size, children, onClose=null):: ui.box(name, size, [
    ui.sprite('Shadow', 'Shadow', size, '#00000080').fill(-34, -28, -34, -40),
    ui.panel('Plate', size).fill(),
    ui.sprite('Header', 'Header', [100, ui.headerHeight]).wide(2).top(2).add(ui.label('Title', title, 'heading').set({ maxLines: 1 }).fill(60, 4)),
    ui.box('Body', [size[0] - 48, size[1] - ui.headerHeight - 44], children).fill(24, ui.headerHeight + 20, 24, 24),
    if onClose != null then ui.closeButton(onClose),
  ]),
  // `close` names the popup's operation that the corner button calls, or is null for no button.
  popup(name, components, title, size, children, close='Dismiss')::
    self.modal(name, components, self.frame('Frame', title, size, children, if close != null then s.call('../..', close)).with(ui.popIn()), 0.78),
  // Buttons along the bottom of a popup's body; hidden ones leave no gap.
  buttonRow(buttons, step=264, name='Buttons'):: ui.box(name, [100, 64], ui.grid('Row', [step, 64], buttons)).bottom(),
}
