#include "engine/widgets/tweens/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float HalfTurn = std::numbers::pi_v<float>;

float SineIn(float t) {
    return 1.0f - std::cos(t * HalfTurn / 2.0f);
}

float QuadIn(float t) {
    return t * t;
}

float CubicIn(float t) {
    return t * t * t;
}

float ExpoIn(float t) {
    return std::exp2(10.0f * (t - 1.0f));
}

float BackIn(float t) {
    constexpr float Overshoot = 1.70158f;  // Ten per cent.
    return t * t * ((Overshoot + 1.0f) * t - Overshoot);
}

float ElasticIn(float t) {
    constexpr float Period = 0.3f;
    return ExpoIn(t) * std::cos((t - 1.0f) * 2.0f * HalfTurn / Period);
}

/// A fall and three bounces, each half as long and a quarter as high as the one before, run backwards.
float BounceIn(float t) {
    float time = (1.0f - t) * 2.75f + 1.0f;
    float halfFlight = 1.0f;
    while (time > 2.0f * halfFlight && halfFlight > 0.125f) {
        time -= 2.0f * halfFlight;
        halfFlight /= 2.0f;
    }
    return time * (2.0f * halfFlight - time);
}

/// In the order of `Ease`, which lists each shape as in, out and in-out.
constexpr std::array EaseShapes{SineIn, QuadIn, CubicIn, ExpoIn, BackIn, ElasticIn, BounceIn};

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0.0f) return 0.0f;
    if (progress >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return progress;

    const auto index = static_cast<size_t>(ease) - 1;
    const auto in = EaseShapes.at(index / 3);
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1.0f - in(1.0f - progress);
        default: return progress < 0.5f ? in(2.0f * progress) / 2.0f : 1.0f - in(2.0f - 2.0f * progress) / 2.0f;
    }
}

}  // namespace engine
