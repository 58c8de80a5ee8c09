/*
 * Blurs a shrunken grab by drawing it back and forth between two pictures, each round reaching
 * further than the last.
 */
#include "engine/render/effects/BlurEffect.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(BlurEffect);

void BlurEffect::Reflect(Type<BlurEffect>& type) {
    type.Base<ImageEffect>().Field("spread", &BlurEffect::spread).Field("iterations", &BlurEffect::iterations);
}

void BlurEffect::Apply(EffectCanvas& canvas) {
    const EffectCanvas::Picture blurred = Blur(canvas, {.rounds = iterations, .spread = spread});
    canvas.Draw(blurred, EffectCanvas::Output, *EffectMaterial("Shaders/Effects/Copy"));
}

EffectCanvas::Picture Blur(EffectCanvas& canvas, const BlurSettings& settings) {
    Material& material = Material::BuiltIn("Shaders/Effects/Blur");
    EffectCanvas::Picture picture = canvas.Grab(settings.shrink);
    EffectCanvas::Picture spare = canvas.Scratch(settings.shrink);
    for (int round = 0; round < settings.rounds; ++round) {
        // A spread of 1 gives 0.5, then 1.5, then 2.5.
        material.SetFloat("_Spread", settings.spread * (static_cast<float>(round) + 0.5f));
        // Only the first round reads the unblurred grab, so the cut is made there and switched off
        // for the rest.
        material.SetFloat("_Threshold", round == 0 ? settings.threshold : 0);
        canvas.Draw(picture, spare, material);
        // The picture just drawn becomes the next source and, in the end, the result; with no
        // rounds the plain grab is returned.
        std::swap(picture, spare);
    }
    return picture;
}

}  // namespace engine
