// The scope overlay and the cross-hair of the hip view. It is always 720 units high.
local anim = import 'animation.libsonnet';
local layers = import 'layers.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local Radius = 280, Lens = 330, Side = 720;
local ink = '#05070aF0';

// A dark stroke with a faint light edge, so that it shows against sky and night alike.
local line(name, width, height) = ui.group(name, [
  ui.rect('Edge', '#ffffff30', [width + 1.6, height + 1.6]),
  ui.rect('Ink', ink, [width, height]),
]);
local figure(name, size=[60, 20]) =
  ui.label(name, '', 'strong', size).font(15).set({ effect: 'Outline', effectColor: '#000000c0' });

local numbered(name, tick, label, fields={}) =
  ui.group(name, [tick, label]).with(s.c('SightGradElement', { _text: './Value' } + fields)).hidden();

local readOut(name, icon, x, y, width) = ui.group(name, [
  ui.sprite('Plate', 'Pill', [width, 34], '#090d14b8'),
  ui.sprite('Flash', 'Pill', [width, 34], ui.color.accent).with(s.c('AlphaTween', { from: 0.7, to: 0, duration: 0.9 })).hidden(),
  ui.icon('Icon', icon, 22, ui.color.accent).at(-width / 2 + 24, 0),
  ui.label('Value', '', 'strong', [width - 52, 30]).at(12, 0),
]).at(x, y);

// Marks stand on both sides, and the arrow shows which way the wind carries the bullet.
local wind(name, side) = ui.group(name, [
  line('Line', Lens - 14, 1.4).at(side * (Lens + 14) / 2, 0),
  readOut('ReadOut', 'IconWind', side * 196, 62, 116),
  ui.group('Arrow', ui.icon('Icon', if side > 0 then 'IconArrowRight' else 'IconArrowLeft', 26, ui.color.accent).with(ui.bob(side * 6, 0)))
  .at(side * 272, 62),
]).hidden();

local hint(name, caption, color) =
  ui.group(name, [ui.sprite('Plate', 'Pill', [300, 36], '#090d14c8'), ui.label('Label', caption, 'strong', [276, 30]).font(20).tint(color)]).at(0, 170);

local dot(name, color) = ui.group(name, [
  ui.icon('Ring', 'RingThick', 26, color).with(ui.pulse(1.25, 0.4)),
  ui.icon('Dot', 'Circle', 7, color),
]);

local aimHelper = ui.group('AimHelper', [
  dot('Red', ui.color.bad),
  dot('Green', ui.color.good),
  ui.icon('AimHint', 'Brackets', 46, ui.alpha(ui.color.bad, 0.6)),
  ui.icon('ShootHint', 'Brackets', 46, ui.color.good),
]).with(s.c('AimHelper', { _redDot: 'Red', _greenDot: 'Green', _aimHint: 'AimHint', _shootHint: 'ShootHint' })).hidden();

// Black all round the lens, far enough for any screen and for the recoil.
local housing = ui.group('Housing', [
  ui.picture('Posts', 'Interface/ScopePosts', [Side, Side]),
  ui.picture('Lens', 'Interface/Scope', [Side, Side]),
] + [
  [
    ui.rect('Beside', ui.color.black, [2000, 1400]).at(side * (Side / 2 + 999), 0),
    ui.rect('Beyond', ui.color.black, [Side, 340]).at(0, side * (Side / 2 + 169)),
  ]
  for side in [-1, 1]
]);

// Played at double speed.
local recoil = anim.clip('SightAnim', tracks=[
  anim.position('', [[0, [0, 0, 0]], [0.1, [8, 46, 0]], [0.42, [-3, -10, 0]], [0.8, [0, 0, 0]]], ease='Smooth'),
  anim.scale('', [[0, [1, 1, 1]], [0.08, [1.16, 1.16, 1]], [0.5, [0.99, 0.99, 1]], [0.8, [1, 1, 1]]], ease='Smooth'),
]);

local sight = ui.group('Sight', [
  ui.picture('FocusMask', 'Interface/FocusMask', [Side, Side]).hidden(),
  line('LineUp', 1.4, Lens - 14).at(0, (Lens + 14) / 2),
  line('LineDown', 1.4, Lens - 14).at(0, -(Lens + 14) / 2),
  line('LineLeft', Lens - 14, 1.4).at(-(Lens + 14) / 2, 0),
  line('LineRight', Lens - 14, 1.4).at((Lens + 14) / 2, 0),
  ui.icon('Centre', 'Circle', 4, ui.color.bad),
  wind('WindLeft', -1),
  wind('WindRight', 1),
  ui.group('Distance', [
    readOut('ReadOut', 'IconDistance', -122, -196, 148),
    numbered('Drop', line('Tick', 24, 1.6), figure('Value').alignLeft().at(48, 0)),
    line('HalfDrop', 10, 1.2).hidden(),
  ]),
  numbered('Drift', line('Tick', 1.6, 20), figure('Value').at(0, 22), { _usePlus: true }),
  line('HalfDrift', 1.2, 9).hidden(),
  aimHelper,
  hint('RedHint', 'SightAimHint', ui.color.text).with(ui.fadeIn()).hidden(),
  hint('GreenHint', 'SightShootHint', ui.color.good).hidden(),
  housing,
]).with([
  s.c('ClipPlayer', { clips: [recoil] }),
  s.c('SightControl', {
    _distance: 'Distance/ReadOut/Value',
    _distanceGroup: 'Distance',
    _windLeft: 'WindLeft/ReadOut/Value',
    _windRight: 'WindRight/ReadOut/Value',
    _windGroupLeft: 'WindLeft',
    _windGroupRight: 'WindRight',
    _lineLeft: 'LineLeft',
    _lineRight: 'LineRight',
    _indicatorHighlights: [group + '/ReadOut/Flash' for group in ['Distance', 'WindLeft', 'WindRight']],
    _redHints: ['RedHint'],
    _greenHints: ['GreenHint'],
    _vGrad: 'Drop',
    _vGradHalf: 'HalfDrop',
    _hGrad: 'Drift',
    _hGradHalf: 'HalfDrift',
    _vMaxCount: 9,
    _hMaxCount: 7,
    _sightRadius: Radius,
    _viewOffset: 1 / Side,
    _aimHelper: 'AimHelper',
  }),
]).hidden();

s.object('ScopeOverlay', { layer: layers.scope }, [
  s.c('UiRoot', { size: [1, Side] }),
  ui.layerAt(0),
  s.c('CrossHair', { _scopeCam: 'ScopeCamera', _sightControl: 'Sight', _crossHairView: 'Hip', _focusMask: 'FocusMask' }),
], [
  s.object('ScopeCamera', { position: [0, 0, -10] }, [
    // Above the weapon and below the kill camera, which covers the scope when it takes over.
    s.c('Camera', { orthographic: true, orthographicSize: Side / 2, nearClip: 1, farClip: 20, depth: 2.5, clearMode: 'Depth', cullingMask: layers.mask([layers.scope]) }),
  ]),
  ui.icon('Hip', 'HipCrosshair', 56),
  sight,
])
