// The SDK layer and the tools library's panels and tips. The first scene carries one; it lasts for the whole run.
local overlay = import 'overlay.libsonnet';
local products = import 'products.libsonnet';
local s = import 'scene.libsonnet';
local ui = (import 'ui.libsonnet').canvas;

local payItem(product) =
  local price = std.parseJson(product.price);
  {
    chargeId: product.charge,
    isMonthly: product.monthly,
    displayName: product.title,
    gpName: product.code,
    gpPrice: price,
    miName: product.code,
    miPrice: price,
    iosName: product.code,
    iosPrice: price,
  };

// No wider than a popup's panel, so that it never runs past the one it tells of. It starts just above the bottom
// of the screen and rises three eighths of the screen's height, so that it comes to rest below a panel that stands in
// the upper half (the gift code's), and crosses nothing of it on the way.
local tip = ui.sprite('Tip', 'FadeSides', [620, 64], ui.color.night).hidden().add([
  ui.sprite('Above', 'FadeSides', [100, 2], ui.color.accent).wide().top(),
  ui.sprite('Below', 'FadeSides', [100, 2], ui.color.accent).wide().bottom(),
  ui.label('Text', '', 'number').set({ maxLines: 2 }).shadowed().fill(60, 4),
]).with([
  s.c('TipsPanel', { tips: './Text' }),
  // In quickly, and out over the last moments of its life, which the tip itself ends.
  s.c('AlphaTween', { from: 0, to: 1, duration: 2.5, curve: [[0, 0], [0.06, 1], [0.86, 1], [1, 0]] }),
]);

s.object('Publisher', components=[
  s.c('QzvPayConfig', { mChargeType: 'GooglePlay', GPPayItems: std.map(payItem, products) }),
  s.c('SDKInit', { GameVersion: '1.0.0' }),
  s.c('USDKLinker', { appId: 1218, isGPGame: true, testUIDPC: '123456789' }),
  s.c('SDKBaseLink'),
], children=[overlay(ui, 'Panels', 80, [
  ui.box('_NormalRoot').fill(),
  ui.box('_PopupRoot').fill(),
  // Along the bottom of the screen, so that a tip starts at the same distance from it at every size.
  ui.box('TipRoot', [620, 0], tip).bottom(),
]).with(s.c('UPanelManager', { TipRoot: 'TipRoot', tipsPrefab: 'Tip', tipsStartPos: [0, 40, 0] }))])
