#pragma once

#include "engine/render/effects/ImageEffect.h"

namespace engine {

/// Lets the bright parts of the picture bleed into their surroundings.
class GlowEffect : public ImageEffect {
public:
    static void Reflect(Type<GlowEffect>& type);

    void Apply(EffectCanvas& canvas) override;

    Color tint = Color::White();
    float intensity = 1.2f;
    float threshold = 0.6f;
    float spread = 1;
};

}  // namespace engine
