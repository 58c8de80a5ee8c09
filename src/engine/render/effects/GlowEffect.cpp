/*
 * Blurs what passes the threshold in a quarter-size copy, then draws it onto the output with the
 * tinted material.
 */
#include "engine/render/effects/GlowEffect.h"

#include "engine/render/effects/BlurEffect.h"
#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(GlowEffect);

void GlowEffect::Reflect(Type<GlowEffect>& type) {
    type.Base<ImageEffect>().Field("tint", &GlowEffect::tint).Field("intensity", &GlowEffect::intensity);
    type.Field("threshold", &GlowEffect::threshold).Field("spread", &GlowEffect::spread);
}

void GlowEffect::Apply(EffectCanvas& canvas) {
    Material& material = *EffectMaterial("Shaders/Effects/Add");
    material.SetColor(tint.WithAlpha(intensity));
    // At a spread of 1 the rounds use 0.5, 1.5 and 2.5 shrunken pixels, or about 2, 6 and 10 of
    // the output's.
    const EffectCanvas::Picture glow =
        Blur(canvas, {.shrink = 4, .rounds = 3, .spread = spread, .threshold = threshold});
    canvas.Draw(glow, EffectCanvas::Output, material);
}

}  // namespace engine
