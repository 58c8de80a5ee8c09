#pragma once

#include "engine/render/effects/ImageEffect.h"

namespace engine {

/// Streaks the picture outwards from its centre, which stays sharp.
class RadialBlurEffect : public ImageEffect {
public:
    static void Reflect(Type<RadialBlurEffect>& type);

    void Apply(EffectCanvas& canvas) override;

    /// 1 is a clear rush; 3 is heavy.
    float strength = 1;
};

}  // namespace engine
