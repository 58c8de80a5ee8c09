#pragma once

#include "engine/render/effects/ImageEffect.h"

namespace engine {

/// Softens the whole picture.
class BlurEffect : public ImageEffect {
public:
    static void Reflect(Type<BlurEffect>& type);

    void Apply(EffectCanvas& canvas) override;

    /// How much further each round reaches, in pixels of the shrunken picture.
    float spread = 1;
    int iterations = 2;
};

struct BlurSettings {
    int shrink = 2;
    int rounds = 2;
    float spread = 1;
    /// Only what is brighter is kept.
    float threshold = 0;
};

/// A blurred, shrunken copy of the canvas's output.
EffectCanvas::Picture Blur(EffectCanvas& canvas, const BlurSettings& settings);

}  // namespace engine
