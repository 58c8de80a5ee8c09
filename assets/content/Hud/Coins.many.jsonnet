local anim = import 'animation.libsonnet';
local ui = import 'ui.libsonnet';

local flip = anim.clip('Flip', tracks=[
  anim.position('Face', [[0, [0, 0, 0]], [0.25, [0, 50, 0]], [0.5, [0, 0, 0]]], ease='Smooth'),
  anim.scale('Face', [[0, [1, 1, 1]], [0.12, [0.1, 1.2, 1]], [0.25, [1.4, 1.4, 1]], [0.38, [0.1, 1.2, 1]], [0.5, [1, 1, 1]]]),
]);
local coin(type) = ui.group(type, ui.icon('Face', 'SkullCoin', 40)).with([
  ui.c('ClipPlayer', { clips: [flip] }),
  ui.c(type, { _flipSpeed: 1, _coinMoveTime: 0.5, _coinCurve: [[0, 0, 0, 0], [1, 1, 2, 2]] }),
]) { layer: ui.layer };

{ [type + '.template']: coin(type) for type in ['HeadshotCoin', 'SkullCoin'] }
