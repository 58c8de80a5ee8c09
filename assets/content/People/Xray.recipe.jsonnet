local recipes = import 'people/recipes.libsonnet';
local xray = import 'people/xray.libsonnet';
local sc = import 'sculpt.libsonnet';

// They glow a little, as they are seen inside the body.
local glowing(color) = { material: { shader: 'Shaders/Character', values: { _AddColor: color } } };

[
  recipes.skinned('People/Xray/Bones', [xray.bones], xray.shoulder) + glowing([0.5, 0.7, 1, 0.12]) + { shadeReach: 0.03 },
  recipes.attachment('People/Xray/Heart', xray.heart { shapes: sc.all(super.shapes, { gloss: 0.7 }) }) + glowing([1, 0.1, 0.1, 0.2]),
  recipes.attachment('People/Xray/Fracture', xray.fracture) + glowing([1, 0.3, 0.1, 0.6]),
  recipes.attachment('People/Xray/Splinter', { shapes: [sc.slab('#e9e0c8', [[-0.012, -0.006], [0.016, -0.002], [0.002, 0.011]], 0.004)] }) { textureSize: 32 },
]
