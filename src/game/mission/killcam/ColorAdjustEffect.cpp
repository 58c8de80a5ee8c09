#include "game/mission/killcam/ColorAdjustEffect.h"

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
    if (brightness != 1 || saturation != 1 || contrast != 1) Adjust(canvas);
}

void ColorAdjustEffect::Prepare(engine::EffectCanvas& canvas) {
    Adjust(canvas);
}

void ColorAdjustEffect::Adjust(engine::EffectCanvas& canvas) {
    const engine::Ref<engine::Material> material = EffectMaterial();
    if (!material) return;
    material->SetFloat("_Brightness", brightness);
    material->SetFloat("_Saturation", saturation);
    material->SetFloat("_Contrast", contrast);
    canvas.Draw(canvas.Grab(), engine::EffectCanvas::Output, *material);
}
