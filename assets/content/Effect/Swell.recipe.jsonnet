// How high the sea runs, in its alpha: a boat bobs by up to three times that. The picture covers the whole sea, so
// the city's harbours are the few pixels at its centre, where the water is calm.
local stops = [[0, 0.03], [0.012, 0.04], [0.1, 0.12], [0.4, 0.3], [1, 0.35]];

{
  baker: 'picture',
  output: 'Effect/Swell.clamp',
  scale: 10.24,
  drawing: {
    width: 100,
    height: 100,
    svg: '<defs><radialGradient id="swell" cx="50" cy="50" r="71" gradientUnits="userSpaceOnUse">%s</radialGradient></defs><rect width="100" height="100" fill="url(#swell)"/>'
         % std.join('', ['<stop offset="%.3f" stop-color="#fff" stop-opacity="%.2f"/>' % stop for stop in stops]),
  },
}
