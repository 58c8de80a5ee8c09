// Recipes for the models of people and of what they wear.
local body = import 'body.libsonnet';
local head = import 'head.libsonnet';
local sc = import 'sculpt.libsonnet';
local skeleton = import 'skeleton.libsonnet';

local worn(thing) = if thing == null then {} else thing { shapes: sc.all(super.shapes, { bones: { Head: 1 } }) };

{
  skinned(output, parts, shoulder=skeleton.shoulder.man):: sc.join(parts) {
    baker: 'sculpt',
    output: output,
    textureSize: 768,
    nodes: skeleton.nodes(shoulder),
    joints: skeleton.joints,
    node: 'Skin',
  },

  person(output, look):: self.skinned(
    output,
    [head.of(look), body.of(look), look.top.of(look), { paint: look.bottom.paint }, worn(look.hat), worn(look.glasses)],
    skeleton.shoulder[if look.woman then 'woman' else 'man'],
  ) { farBelow: 0.085, material: { shader: 'Shaders/Dissolve' } },

  // A thing modelled in place, which hangs from the slot at `origin`.
  attachment(output, thing, origin=[0, 0, 0]):: sc.join([thing]) {
    baker: 'sculpt',
    output: output,
    textureSize: 128,
    origin: origin,
    hideBelow: 0.004,
  },

  hair(output, style, color):: self.attachment(output, head.hair(style, color), skeleton.slots.head) { hideBelow: 0.008 },
}
