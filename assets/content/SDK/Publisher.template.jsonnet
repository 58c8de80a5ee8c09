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

// No wider than a popup's panel, so that it never runs past the one it tells of; it comes to rest over the upper
// part of a centred panel, clear of an input field in its middle.
local tip = ui.sprite('Tip', 'FadeSides', [620, 72], ui.color.night).hidden().add([
  ui.sprite('Above', 'FadeSides', [100, 2], ui.color.accent).wide().top(),
  ui.sprite('Below', 'FadeSides', [100, 2], ui.color.accent).wide().bottom(),
  ui.label('Text', '', 'number').set({ maxLines: 2 }).shadowed().fill(60, 4),
]).with(s.c('TipsPanel', { tips: './Text' }));

s.object('Publisher', components=[
  s.c('QzvPayConfig', { mChargeType: 'GooglePlay', GPPayItems: std.map(payItem, products) }),
  s.c('SDKInit', { GameVersion: '1.0.0' }),
  s.c('USDKLinker', { appId: 1218, isGPGame: true, testUIDPC: '123456789' }),
  s.c('SDKBaseLink'),
], children=[overlay(ui, 'Panels', 80, [
  ui.box('_NormalRoot').fill(),
  ui.box('_PopupRoot').fill(),
  ui.group('TipRoot', tip),
]).with(s.c('UPanelManager', { TipRoot: 'TipRoot', tipsPrefab: 'Tip', tipsStartPos: [0, -190, 0] }))])
