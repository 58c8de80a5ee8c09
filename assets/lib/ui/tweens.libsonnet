// Tween components. They start with their object, and a window plays them forward to open and back to close.
local s = import 'scene.libsonnet';

local tween(type, from, to, duration, ease) = s.c(type, { from: from, to: to, duration: duration, ease: ease });
local forever(style) = { style: style };

{
  fadeIn(duration=0.2, delay=0):: tween('AlphaTween', 0, 1, duration, 'OutQuad') { delay: delay },
  popIn(duration=0.22, delay=0, from=0.85):: tween('ScaleTween', [from, from, 1], [1, 1, 1], duration, 'OutBack') { delay: delay },
  slideIn(x, y, duration=0.28, delay=0):: tween('PositionTween', [x, y, 0], [0, 0, 0], duration, 'OutCubic') { relative: true, delay: delay },
  // Fades in, holds and fades out; `onFinished` may then hide the object.
  flash(duration, onFinished=[]):: s.c('AlphaTween', { from: 0, to: 1, duration: duration, curve: [[0, 0], [0.1, 1], [0.75, 1], [1, 0]], onFinished: onFinished }),

  // These never end: keep them off a window and its direct children, which would never finish opening.
  pulse(amount=1.08, duration=0.55):: tween('ScaleTween', [1, 1, 1], [amount, amount, 1], duration, 'InOutSine') + forever('PingPong'),
  blink(least=0.35, duration=0.55):: tween('AlphaTween', 1, least, duration, 'InOutSine') + forever('PingPong'),
  bob(x=0, y=12, duration=0.45):: tween('PositionTween', [0, 0, 0], [x, y, 0], duration, 'InOutSine') { relative: true } + forever('PingPong'),
  spin(duration=1):: tween('RotationTween', [0, 0, 0], [0, 0, -360], duration, 'Linear') + forever('Loop'),
}
