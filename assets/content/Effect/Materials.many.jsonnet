local material(shader, picture, color='#FFFFFF', queue=null) = {
  '$type': 'Material',
  shader: 'Shaders/' + shader,
  queue: queue,
  values: { _MainTex: 'Effect/Pictures/%s.clamp' % picture, _Color: color },
};

// Within one effect, fire is drawn over smoke and light over both.
local materials = {
  Matter: material('Smoke', 'Particles'),
  Fire: material('UnlitTransparent', 'Particles', queue=3001),
  Light: material('Additive', 'Particles', queue=3002),
  Tracer: material('UnlitTransparent', 'Ribbon'),
  Wake: material('Smoke', 'Ribbon'),
  Hole: material('Decal', 'Hole'),
  BloodSplash: material('Decal', 'Splash', '#A3141CF0'),
  BloodPool: material('Decal', 'Pool', '#8E0F17F5'),
  Scorch: material('Decal', 'Shade', '#FFFFFFD0'),
  Blob: material('Decal', 'Shade', '#FFFFFF80'),
};

{ ['Materials/%s.asset' % name]: materials[name] for name in std.objectFields(materials) }
