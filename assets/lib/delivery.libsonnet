// The quality levels, the sound player, the veil of scene changes and the download widgets.
local anim = import 'animation.libsonnet';
local s = import 'scene.libsonnet';
local ui = import 'ui.libsonnet';

local high = {
  _audioDsp: true,
  _audioAmbient: true,
  _levelFog: true,
  _cityFillers: true,
  _loadCityDetails: true,
  _targetFrameRate: 60,
  _carShowPercent: 100,
  _extraCharactersPercent: 100,
  _shaderLods: self.shadersAt(1000),
  _maxWallFx: 12,
  _maxKillHits: 24,

  shadersAt(lod):: [{ _shader: 'Shaders/' + shader, _lod: lod } for shader in ['Sky', 'SkyByDay', 'Water']],
};
local medium = high { _audioDsp: false, _carShowPercent: 70, _extraCharactersPercent: 70, _maxWallFx: 6, _maxKillHits: 12 };
local low = medium {
  _audioAmbient: false,
  _levelFog: false,
  _cityFillers: false,
  _unloadAssetsFirstOnLoading: true,
  _targetFrameRate: 30,
  _carShowPercent: 40,
  _extraCharactersPercent: 40,
  _shaderLods: self.shadersAt(100),
  _disableRenderEffects: true,
  _maxWallFx: 0,
  _maxKillHits: 8,
};

local FadeSeconds = 0.3;
local fade(name, from, to) =
  anim.clip(name, [anim.field('Veil', 'TextureWidget', 'color', [[0, [0, 0, 0, from]], [FadeSeconds, [0, 0, 0, to]]])], wrap='ClampForever');

// The root is a child, so that the widget goes on refreshing while it is hidden.
local downloadStatus(name, type, fields={}, children=[]) = ui.box(name, [360, 96], [
  ui.glass('Shown', [360, 96], [
    children,
    ui.box('Progress', [360, 96], [
      ui.progressBar('Bar', [312, 12]).bottom(38),
      ui.label('Bytes', style='small', size=[312, 24]).bottom(8),
    ]),
    ui.box('Error', [360, 96], [
      ui.label(error_, 'Download' + error_, 'small', [328, 52]).tint(ui.color.bad).bottom(8)
      for error_ in ['NoConnection', 'Failed']
    ]).hidden(),
  ]).hidden(),
]).with(ui.c(type, {
  _root: './Shown',
  _progressRoot: './Shown/Progress',
  _progressBar: './Shown/Progress/Bar',
  _progressLabel: './Shown/Progress/Bytes',
  _errorRoot: './Shown/Error',
  _errorNoConnectionLabel: './Shown/Error/NoConnection',
  _errorDownloadLabel: './Shown/Error/Failed',
} + fields));
local downloadTitle(caption='') = ui.label('Title', caption, 'strong', [328, 28]).top(8);

{
  // A component of the application object.
  quality:: s.c('Quality', { _levels: [low, medium, high] }),

  // An object of its own in the first scene.
  audioManager:: s.object('AudioManager', components=[
    s.c('AudioSource', { bypassEffects: true }),
    s.c('AudioManager', { _BGMusicPalyer: '.', _EffectAudioTra: './Effects', _levelUpAC: 'Audio/LevelUp' }),
  ], children=[s.object('Effects', components=[s.c('AudioSource') for source in std.range(1, 4)])]),

  // An element, for a root whose camera draws last. It starts black.
  overlay:: ui.box('Overlay', [100, 100], [
    ui.overlay('Veil', 'Shapes/White', '#000000'),
    ui.box('Blocker', [100, 100]).fill().blocking(),
  ]).fill().with([
    s.c('ClipPlayer', { clips: ['Overlay/FadeToBlack', 'Overlay/FadeFromBlack'] }),
    s.c('Framework.ScreenOverlay', {
      _fadeToBlackClip: 'Overlay/FadeToBlack',
      _fadeFromBlackClip: 'Overlay/FadeFromBlack',
      _inputBlocker: './Blocker',
      _bgTexture: './Veil',
    }),
  ]),
  overlayClips:: { FadeToBlack: fade('FadeToBlack', 0, 1), FadeFromBlack: fade('FadeFromBlack', 1, 0) },

  // Elements of 360 x 96 that show nothing once their bundles are cached.
  weaponDownload(name='Download'):: downloadStatus(name, 'WeaponDownloadStatus', children=downloadTitle('DownloadingWeapon')),
  wantedDownload(name='Download'):: downloadStatus(name, 'WantedDownloadStatus', children=downloadTitle('DownloadingWanted')),
  regionDownload(name='Download'):: downloadStatus(
    name,
    'RegionDownloadStatus',
    { _titleLabel: './Shown/Title', _downloadButton: './Shown/Start' },
    [downloadTitle(), ui.button('Start', 'DownloadStart', ui.call('../..', 'OnDownloadPressed'), size=[200, 48]).bottom(8).hidden()],
  ),
}
