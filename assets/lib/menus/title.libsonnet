// The title screen's picture, logo, start button and bonuses, in either widget family.
local anim = import 'animation.libsonnet';

local flares = ['Flare1', 'Flare2', 'Flare3'];

local logoAnimator = anim.controller('Logo', [
  anim.state('logo_idle', anim.clip('Idle', wrap='Loop', tracks=[
    anim.scale('Mark', [[0, [1, 1, 1]], [2.5, [1.015, 1.015, 1]], [5, [1, 1, 1]]], 'Smooth'),
  ] + [anim.active(name, [[0, true]]) for name in flares])),
  anim.state('logo_appear', anim.clip('Appear', length=1.1, tracks=[
    anim.scale('Mark', [[0, [0, 0, 1]], [0.01, [2.4, 2.4, 1]], [0.3, [0.96, 0.96, 1]], [0.45, [1, 1, 1]]], 'Smooth'),
  ] + [anim.active(flares[i], [[0, false], [0.4 + 0.2 * i, true]]) for i in [0, 1, 2]]), [anim.to('logo_idle', after=1)]),
]);

function(ui, onStart, onExit) {
  local call(method) = ui.call('Home', method),
  local flare(name, x, y, size) = ui.icon(name, 'Sparkle', size, ui.color.coin).at(x, y).with(ui.blink(0.15, 0.7 + size / 100)),
  local bonus(name, caption, icon, method) = ui.button(name, caption, call(method), 'video', [230, 52], icon),

  logoFields: { _logoAni: 'Logo', _fireEffect1: 'Flare1', _fireEffect2: 'Flare2', _fireEffect3: 'Flare3' },
  fields: {
    _UID: './Account',
    _facebookButton: 'Bonuses/Share',
    _watchVideoButton: 'Bonuses/Video',
    _homePicture: './Picture',
    _btnStart: 'Launch/Start',
    _loadProgressBar: 'Launch/Loading',
    _loadProgress: 'Loading/Bar/Fill',
    _loadProgressText: 'Loading/Label',
    btnExit: './Exit',
  },

  children: [
    ui.backdrop('Title', 'Picture'),
    ui.overlay('Vignette', 'Interface/Vignette', ui.alpha(ui.color.night, 0.7)),
    ui.group('Logo', [
      ui.picture('Mark', 'Interface/Logo', [720, 200]).add(
        ui.label('Motto', 'HomeMotto', 'heading', [640, 34]).font(22).set({ spacing: 7 }).tint(ui.color.text).shadowed().bottom(-10)
      ),
      flare('Flare1', -296, 44, 44),
      flare('Flare2', 110, 30, 30),
      flare('Flare3', 300, -40, 38),
    ]).at(-230, 170).with(ui.c('Animator', { controller: logoAnimator, unscaledTime: true })),
    ui.box('Launch', [520, 84], [
      ui.button('Start', 'HomeStart', onStart, size=[340, 84]).edit('Label', function(label) label.font(36)).with(ui.pulse(1.04, 0.9)).key('Return'),
      ui.group('Loading', [ui.bar('Bar', [520, 18]).at(0, -16), ui.label('Label', '', 'strong').shadowed().at(0, 18)]).hidden(),
    ]).bottom(190, -230).with(ui.slideIn(0, -60)),
    ui.box('Corner', [230, 52], ui.grid('Bonuses', [230, 64], [
      bonus('Video', 'HomeVideo', 'IconVideo', 'OnClickToWatchVideo'),
      bonus('Share', 'HomeShare', 'IconShare', 'FacebookConnect'),
    ], 1, [0, 0])).bottomRight(ui.margin, ui.margin),
    ui.iconButton('Exit', 'IconExit', call(onExit)).topRight(ui.margin, ui.margin),
    ui.sprite('AccountShade', 'FadeRight', [16, 34], ui.alpha(ui.color.night, 0.6)).set({ pivot: [0, 0.5] }).topLeft(0, ui.margin - 4)
    .with(if ui.family.Label == 'Label' then ui.c('ShadowText', { _targetLabel: 'Account', _maxSize: 30 })),
    ui.label('Account', '', 'small', [500, 26]).alignLeft().shadowed().topLeft(ui.margin, ui.margin),
  ],
}
