local overlay = import 'overlay.libsonnet';
local ui = import 'ui.libsonnet';

overlay(ui, 'VideoCard', 90, [
  ui.veil(1),
  ui.backdrop('Dusk'),
  ui.veil(0.45, 'Shade'),
  ui.picture('Logo', 'Interface/Logo', [504, 140]).at(0, 140),
  ui.glass('Card', [760, 170], [
    ui.label('Heading', 'PublisherFieldNote', 'caption').tint(ui.color.accent).top(20),
    ui.label('Note', '', 'number').fill(40, 52, 40, 20),
  ]).at(0, -50),
  ui.box('Timer', [56, 56], [
    ui.icon('Ring', 'RingThick', 56, ui.color.accent),
    ui.label('Seconds', '', 'number').fill(),
  ]).topLeft(ui.margin, ui.margin),
  ui.button('Skip', 'PublisherSkip', ui.call('VideoCard', 'Decline'), 'secondary', [170, 56], 'IconSkip').topRight(ui.margin, ui.margin).key('Escape'),
  ui.label('Status', '', 'body').shadowed().wide(ui.margin).bottom(56),
  ui.progressBar('Progress', [760, 12], ui.color.info).bottom(32),
]).with(ui.c('platform.PublisherSheet', { _subject: 'Note', _detail: 'Status', _countdown: 'Seconds', _progress: 'Progress' }))
