// The widget library that every screen is written in; see docs/content/skin.md.
// `ui.canvas` has the same functions for the canvas family.
local s = import 'scene.libsonnet';

local library = (import 'ui/basics.libsonnet') + (import 'ui/tweens.libsonnet') + (import 'ui/controls.libsonnet') + (import 'ui/windows.libsonnet');
local shadow = '#000000c0';

local toolkit = {
  Widget: 'Widget',
  Sprite: 'Sprite',
  TextureWidget: 'TextureWidget',
  Label: 'Label',
  Panel: 'Panel',
  Button: 'Button',
  Toggle: 'Toggle',
  Slider: 'Slider',
  ScrollView: 'ScrollView',
  raycaster: null,
  layerAt(depth): s.c('Panel', { depth: depth }),
  shadowed(label): label.set({ effect: 'Shadow', effectColor: shadow, effectDistance: [1, 2] }),
};
local canvas = {
  Widget: 'CanvasRect',
  Sprite: 'CanvasImage',
  TextureWidget: 'CanvasRawImage',
  Label: 'CanvasText',
  Panel: 'Canvas',
  Button: 'CanvasButton',
  Toggle: 'CanvasToggle',
  Slider: 'CanvasSlider',
  ScrollView: 'CanvasScrollRect',
  raycaster: s.c('CanvasRaycaster'),
  layerAt(depth): s.c('Canvas'),
  shadowed(label): label.with(s.c('CanvasShadow', { color: shadow, distance: [1, -2] })),
};

library { family:: toolkit, canvas:: library { family:: canvas } }
