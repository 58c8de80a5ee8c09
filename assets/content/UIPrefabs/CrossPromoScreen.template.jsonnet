// The page of a cross-promotion campaign. Nothing in the game shows it.
local ui = import 'ui.libsonnet';

local view(name, picture) = ui.frame(name, 'CrossPromoTitle', [picture[0] + 48, picture[1] + 192], [
  ui.picture('Picture', 'Interface/Logo', picture).top(),
  ui.buttonRow([ui.button('Open', 'CrossPromoOpen', ui.call('CrossPromoScreen', 'ShowApp'))]),
], ui.call('CrossPromoScreen', 'Close')).hidden();

ui.group('CrossPromoScreen', [ui.veil(), view('Phone', [768, 432]), view('Tablet', [640, 480])]).with([
  ui.layerAt(60),
  ui.fadeIn(),
  ui.c('CrossPromoScreen', {
    animate: true,
    _iphoneView: 'Phone',
    _iphoneTexture: 'Phone/Body/Picture',
    _ipadView: 'Tablet',
    _ipadTexture: 'Tablet/Body/Picture',
  }),
]).hidden()
