// Every weapon model. Points are [z, y] in the space of kit.libsonnet.
local weapon = {
  // The muzzle's z, the model's two ends, and the radius that muzzle parts are scaled to.
  front: self.muzzle,
  butt: -0.38,
  bore: 0.011,
  // The height that the menus centre it on.
  middle: -0.04,
  // Where the sight stands, the two hands hold, and the left hand goes to reload.
  sight: [0.06, 0.03],
  grip: [-0.07, -0.1],
  support: [0.27, -0.052],
  well: [0.1, -0.11],
  // Further moving nodes, and those of them that a loaded weapon hides.
  nodes: [],
  hidden: [],
};
local weapons = (import 'rifles.libsonnet') + (import 'sidearms.libsonnet');

{ [id]: weapon { pieces(k):: [] } + weapons[id] for id in std.objectFields(weapons) }
