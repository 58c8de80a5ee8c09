#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

/// Fades the alpha of one colour of the materials at and below its object: in, round a loop, and out.
class AlphaAnimator : public engine::Component {
public:
    struct State {
        static void Reflect(engine::Type<State>& type);

        float AlphaAt(float position) const;

        bool enable = false;
        engine::Curve curve;
        /// In phases a second.
        float speed = 0;
        float alpha1 = 0;
        float alpha2 = 0;
    };

    static void Reflect(engine::Type<AlphaAnimator>& type);

    /// These fade the object out first, if it has a phase for that.
    void Disable() { Disappear(false); }
    void Destroy() { Disappear(true); }

    void GetRenderers();
    /// A factor on the alphas that were found.
    void SetAlpha(float alpha);

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    enum class Phase { None = -1, Appearing = 0, Looping = 1, Disappearing = 2 };

    void Enter(Phase phase);
    void Disappear(bool destroy);
    void Vanish();
    void Play(const State& state);

    State _onEnable;
    State _onLoop;
    State _onDisable;
    std::string shaderColorParamName;

    Phase _currentState = Phase::Appearing;
    float _time = 0;
    /// Their alphas before any change, in the same order; missing until they are collected.
    std::optional<std::vector<float>> alphaBkps;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    bool toDestroy = false;
};
