// The layout that the briefing, pause, win and lost screens share: a dossier above a row of buttons.
local ui = import 'ui.libsonnet';

local size = [980, 430];
local control(binding) = ui.box(std.get(binding, 'name', 'Control'), [190, 34], [
  binding.cap.left(),
  ui.label('Label', binding.key, 'small').tint(ui.color.text).alignLeft().fill(binding.cap.rect.size[0] + 8, 0, 0, 0),
]).with(std.get(binding, 'components', []));

{
  // `page` is 660 by 382, to the right of the region's `Portrait`.
  // `veil` is how much of the view behind it dims: over the scope, enough that its marks do not show between the
  // buttons.
  screen(name, components, page, others, veil=0.55):: ui.box(name).fill().hidden().with([ui.c('GameScreen.Screen'), components]).add([
    ui.veil(veil),
    ui.group('Dossier', [
      ui.sprite('Shadow', 'Shadow', [size[0] + 68, size[1] + 68], '#00000060').at(0, -6),
      ui.panel('Plate', size, [
        ui.inset('PortraitFrame', [254, 382], [
          ui.picture('Mark', 'Interface/Mark', [140, 140]).tint('#ffffff30'),
          ui.picture('Portrait', null, [250, 378]).set({ keepAspect: false, uv: [0.06, 0, 0.88, 1] }),
          ui.sprite('Brackets', 'Brackets', [234, 362], ui.alpha(ui.color.white, 0.7)),
        ]).left(24),
        ui.box('Page', [654, 382], page).right(24),
      ]),
    ]).at(0, 42).with([ui.slideIn(0, -30), ui.c('UITweenerControl')]),
    others,
  ]),

  heading(caption, color=ui.color.text, y=0, name='Heading')::
    ui.label(name, caption, 'title', [654, 52]).tint(color).alignLeft().set({ maxLines: 1 }).top(y),
  // The short brief and the full one, from `y` down.
  orders(twin, y):: [
    ui.inset('Order', [654, 60], [
      ui.rect('Edge', ui.color.accent, [3, 44]).left(0, -3),
      ui.icon('Icon', 'IconCrosshair', 32, ui.color.accent).left(16),
      twin.label('Brief', '', 'strong').tint(ui.color.accent).alignLeft().fill(60, 4, 12, 4),
    ]).top(y),
    twin.label('Full', '', 'body').font(24).alignLeft().alignTop().fill(2, y + 76, 2, 0),
  ],

  // Under the dossier's corners.
  leftButton(button, slot=0):: button.at(-size[0] / 2 + button.rect.size[0] / 2 + 236 * slot, -226),
  mainButton(name, caption, onClick, icon):: ui.button(name, caption, onClick, 'primary', [280, 68], icon).at(size[0] / 2 - 140, -226).key('Return'),
  sideButton(name, caption, onClick, icon, look='secondary'):: ui.button(name, caption, onClick, look, [220, 68], icon),

  bindings:: [
    { key: 'ControlAim', cap: ui.icon('Cap', 'IconMouse', 28) },
    { key: 'ControlZoom', cap: ui.icon('Cap', 'IconWheel', 28) },
    { key: 'ControlFire', cap: ui.keycap('Cap', 'KeySpace', 64) },
    { key: 'ControlReload', cap: ui.keycap('Cap', ui.raw('R')) },
    { key: 'ControlPause', cap: ui.keycap('Cap', ui.raw('Esc'), 44) },
    // Last, so that a mission without powerups leaves no gap.
    { key: 'ControlPowerups', cap: ui.keycap('Cap', ui.raw('1-3'), 44), name: 'PowerupKeys', components: [ui.c('PowerupKeysHint')] },
  ],
  controls:: ui.sprite('Controls', 'FadeSides', [1280, 48], ui.alpha(ui.color.night, 0.85)).wide().bottom(18).add(
    ui.row('Row', 196, [control(binding) for binding in $.bindings]).at(30, 0)
  ),
}
