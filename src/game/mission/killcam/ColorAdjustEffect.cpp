/*
 * Draws a camera's picture through one material that sets brightness, saturation and contrast.
 * Apply skips the draw when the values would change nothing, while Prepare goes straight to the
 * shared Adjust.
 */
#include "game/mission/killcam/ColorAdjustEffect.h"

#include <cmath>

#include "engine/assets/Material.h"
#include "engine/render/effects/EffectCanvas.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(ColorAdjustEffect);

void ColorAdjustEffect::Reflect(engine::Type<ColorAdjustEffect>& type) {
    type.Base<engine::ImageEffect>()
        .Field("brightness", &ColorAdjustEffect::brightness)
        .Field("saturation", &ColorAdjustEffect::saturation)
        .Field("contrast", &ColorAdjustEffect::contrast);
}

void ColorAdjustEffect::Apply(engine::EffectCanvas& canvas) {
    if (ChangesPicture()) Adjust(canvas);
}

bool ColorAdjustEffect::ChangesPicture() const {
    // The brightness scales each channel, which is at most 1: a change under half a step rounds back to it.
    constexpr float HalfStep = 0.5f / 255;
    // Half a step is about 0.00196, so a brightness of 1.001 counts as unchanged and 1.002
    // doesn't. Saturation and contrast are compared exactly, so they must be set to 1 itself to
    // rest.
    return std::abs(brightness - 1) >= HalfStep || saturation != 1 || contrast != 1;
}

void ColorAdjustEffect::Prepare(engine::EffectCanvas& canvas) {
    Adjust(canvas);
}

void ColorAdjustEffect::Adjust(engine::EffectCanvas& canvas) {
    const engine::Ref<engine::Material> material = EffectMaterial();
    // Without a material nothing is drawn.
    if (!material) return;
    material->SetFloat("_Brightness", brightness);
    material->SetFloat("_Saturation", saturation);
    material->SetFloat("_Contrast", contrast);
    canvas.Draw(canvas.Grab(), engine::EffectCanvas::Output, *material);
}
