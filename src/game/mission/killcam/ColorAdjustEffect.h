#pragma once

#include "engine/render/effects/ImageEffect.h"

/// Brightness, saturation and contrast of a camera's picture; 1 leaves each as it is.
class ColorAdjustEffect : public engine::ImageEffect {
public:
    static void Reflect(engine::Type<ColorAdjustEffect>& type);

    void Apply(engine::EffectCanvas& canvas) override;
    /// Not while the brightness is too close to 1 to move any channel by half a step of eight bits, the other two at 1.
    bool ChangesPicture() const override;
    /// Draws even at rest, when `Apply` draws nothing.
    void Prepare(engine::EffectCanvas& canvas) override;

    float brightness = 1;
    float saturation = 1;
    float contrast = 1;

private:
    void Adjust(engine::EffectCanvas& canvas);
};
