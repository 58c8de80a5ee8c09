#pragma once

#include <optional>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PoseMixer.h"

namespace engine {

class Animator;

/// Is told when an animator enters a state that lists its type. The animator adds it to its own object.
class StateBehaviour : public Component {
public:
    virtual void OnStateEnter(Animator& animator) = 0;
};

/// Runs a controller: follows its transitions as the parameters change, and poses the objects at and below its own.
/// Unknown parameters and states are ignored and read as zero. Deactivating the object returns it to the first state.
class Animator : public AnimationPlayer {
public:
    using Parameter = AnimatorController::Parameter;

    struct StateInfo {
        std::string name;
        /// 1 is one full play; it keeps counting past the end.
        float normalizedTime = 0;
    };

    static void Reflect(Type<Animator>& type);

    Ref<AnimatorController> Controller() const { return _controller; }
    /// Another controller starts in its first state with all parameters zero, except those that both have.
    void SetController(AnimatorController* controller);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    std::span<const Parameter> Parameters() const;
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    /// Also tells whether a trigger is still set.
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// Cuts to the state. Without a time, a state that is already the current one goes on.
    void Play(std::string_view state, std::optional<float> normalizedTime = {});
    /// During a fade, the state that is faded to.
    StateInfo CurrentState() const;

    void Advance(float seconds) override;

protected:
    void OnDisable() override;

private:
    using State = AnimatorController::State;
    using Transition = AnimatorController::Transition;

    /// A state that contributes to the pose.
    struct Layer {
        int state = 0;
        float time = 0;
        float previousTime = 0;
        /// How far it covers the layers before it.
        float presence = 1;
        float fadeSeconds = 0;
        bool justStarted = true;
    };
    /// The two motions of a state that play, and the second one's share.
    struct Blend {
        const AnimatorController::Motion* first = nullptr;
        const AnimatorController::Motion* second = nullptr;
        float share = 0;
    };

    const State& StateOf(const Layer& layer) const { return _controller->States()[layer.state]; }
    float ValueAt(int parameter) const;
    Blend BlendOf(const State& state) const;
    float ClipSeconds(const Layer& layer, const AnimationClip& clip, float normalizedTime) const;

    void TakeTransition();
    bool CanTake(const Transition& transition) const;
    void Enter(int state, float normalizedTime, float fadeSeconds);
    void TellBehaviours();
    void Progress(float seconds);
    void Pose();
    void SendEvents();

    Ref<AnimatorController> _controller;
    float _speed = 1;

    std::vector<float> _values;
    /// The current state is the last; never empty.
    std::vector<Layer> _layers{1};
    PoseMixer _mixer;
};

}  // namespace engine
