/*
 * Streaks a copy a third of the output's size, then draws it back onto the output with a second
 * material.
 */
#include "engine/render/effects/RadialBlurEffect.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(RadialBlurEffect);

void RadialBlurEffect::Reflect(Type<RadialBlurEffect>& type) {
    type.Base<ImageEffect>().Field("strength", &RadialBlurEffect::strength);
}

void RadialBlurEffect::Apply(EffectCanvas& canvas) {
    constexpr int Shrink = 3;
    Material& material = *EffectMaterial("Shaders/Effects/RadialBlur");
    material.SetFloat("_Strength", strength);
    // Held while the grab takes another picture, so the streaking pass never reads the picture
    // that it writes.
    const EffectCanvas::Picture streaked = canvas.Scratch(Shrink);
    canvas.Draw(canvas.Grab(Shrink), streaked, material);
    canvas.Draw(streaked, EffectCanvas::Output, Material::BuiltIn("Shaders/Effects/Mix"));
}

}  // namespace engine
