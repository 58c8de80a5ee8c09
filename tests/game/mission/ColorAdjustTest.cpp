#include <cmath>
#include <random>

#include "game/mission/killcam/ColorAdjustEffect.h"
#include "support/EngineTest.h"

namespace {

using ColorAdjustTest = EngineTest;

/// What the colour shader's brightness does to a channel stored in eight bits: whether any level comes back changed.
bool MovesAChannel(float brightness) {
    for (int level = 0; level <= 255; ++level) {
        const float scaled = std::min(1.0f, static_cast<float>(level) / 255 * brightness);
        if (std::lround(scaled * 255) != level) return true;
    }
    return false;
}

TEST_F(ColorAdjustTest, ItIsLeftOutOnlyWhereItWouldMoveNoChannel) {
    const engine::Ref<ColorAdjustEffect> effect = Make<ColorAdjustEffect>();
    std::vector<float> brightnesses = {1, 1.0019f, 0.9981f, 1.002f, 0.998f, 0.5f, 1.5f};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> nearOne(0.995f, 1.005f);
    for (int draw = 0; draw < 300; ++draw) brightnesses.push_back(nearOne(random));
    int leftOut = 0;
    for (const float brightness : brightnesses) {
        effect->brightness = brightness;
        if (effect->ChangesPicture()) continue;
        ++leftOut;
        EXPECT_FALSE(MovesAChannel(brightness)) << brightness;
    }
    EXPECT_GT(leftOut, 3);

    // Saturation and contrast are left to the shader whenever they are not 1.
    effect->brightness = 1;
    for (float ColorAdjustEffect::*field : {&ColorAdjustEffect::saturation, &ColorAdjustEffect::contrast}) {
        effect.Get()->*field = 0.999f;
        EXPECT_TRUE(effect->ChangesPicture());
        effect.Get()->*field = 1;
        EXPECT_FALSE(effect->ChangesPicture());
    }
}

}  // namespace
