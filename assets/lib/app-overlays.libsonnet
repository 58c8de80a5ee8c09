// What the application object draws over every scene: the veil of scene changes, the splash and the waiting screens.
local delivery = import 'delivery.libsonnet';
local ui = import 'ui.libsonnet';

local waiting(name, children) = ui.box(name).fill().add([ui.veil(0.82), ui.spinner(72).at(0, 28), children]).hidden();
local note(name, caption='') = ui.label(name, caption, 'heading', [720, 44]).at(0, -52);

local splash = ui.box('Splash').fill().add([
  ui.rect('Ground', ui.color.night).fill().blocking(),
  ui.backdrop('Title'),
  ui.picture('Logo', 'Interface/Logo', [720, 200]).at(0, 60),
]);

ui.root('Overlays', depth=90, children=[
  waiting('LoadingLevel', note('Note', 'PreparingMission')),
  waiting('PayWait', note('Note', 'WaitingForPayment')),
  waiting('Restoring', [note('Working', 'RestoringPurchases'), note('Outcome').at(0, 0)]).with(ui.c('IapProcessing', {
    _processingLabel: './Working',
    _purchaseMessage: './Outcome',
    _androidLoading: './Spinner',
  })),
  delivery.overlay,
  ui.box('Start').fill().add(splash).with(ui.c('Loading', { _splash: './Splash' })),
  ui.box('Loading', [220, 48], [
    ui.label('Note', 'LoadingScene', 'caption', [160, 28]).alignRight().shadowed().left(),
    ui.spinner(36).at(86, 0),
  ]).bottomRight(ui.margin, ui.margin).hidden(),
])
