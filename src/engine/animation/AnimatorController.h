/*
 * Holds a state machine as plain data that refers to parameters and states by name, with an index
 * next to each such name. The names are what is read; OnRead fills in the indices, so code that
 * runs the machine needs no search by name. The getters hand out the lists as const, which keeps
 * the indices in step with them.
 */
#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The parameters, states and transitions that animators share; see docs/content/animation.md.
class AnimatorController : public Asset {
public:
    // Can't be a position in a list, so it also marks an index that isn't linked.
    static constexpr int NotFound = -1;

    struct Parameter {
        NESTED_ENUM(Kind, Float, Int, Bool, Trigger);
        static void Reflect(Type<Parameter>& type);

        std::string name;
        Kind kind = Kind::Float;
    };

    struct Condition {
        NESTED_ENUM(Test, Equals, Differs, Greater, Less);
        static void Reflect(Type<Condition>& type);

        bool Holds(float actual) const;

        std::string parameter;
        Test test = Test::Differs;
        float value = 0;
        // Set by Link from the parameter's name, and not a reflected field.
        int parameterIndex = NotFound;
    };

    struct Transition {
        static void Reflect(Type<Transition>& type);

        std::string to;
        std::vector<Condition> when;
        /// In plays of the state that is left.
        float after = 0;
        float fadeSeconds = 0.2f;
        /// The normalised time that the new state starts at.
        float offset = 0;
        // A position in States(), set by Link from the name in "to".
        int stateIndex = NotFound;
    };

    struct Motion {
        static void Reflect(Type<Motion>& type);

        Ref<AnimationClip> clip;
        /// The value of the blend parameter at which this clip plays alone.
        float at = 0;
        // Has to be above zero, or Link rejects the state. The state's own speed has no such
        // check.
        float speed = 1;
    };

    struct State {
        static void Reflect(Type<State>& type);

        std::string name;
        std::vector<Motion> motions;
        std::vector<Transition> transitions;
        // Required once there are two or more motions; otherwise it may stay empty.
        std::string blendParameter;
        // Empty means that the state uses none, and offsetIndex stays NotFound.
        std::string offsetParameter;
        std::vector<std::string> behaviours;
        float speed = 1;
        bool isFinal = false;
        int blendIndex = NotFound;
        int offsetIndex = NotFound;
    };

    static void Reflect(Type<AnimatorController>& type);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<State>& States() const { return _states; }
    const std::vector<Transition>& AnyStateTransitions() const { return _anyState; }
    /// In the order of the states.
    std::vector<Ref<AnimationClip>> Clips() const;

    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

protected:
    void OnRead() override;
    // A copy goes through the same checks and linking as a controller that was read.
    void OnCopied(const Authored&) override { OnRead(); }

private:
    // Throws for an unknown name, where FindParameter returns NotFound.
    int RequireParameter(const std::string& name) const;
    void Link(Transition& transition) const;
    void Link(State& state) const;

    std::string _name;
    std::vector<Parameter> _parameters;
    std::vector<State> _states;
    std::vector<Transition> _anyState;
};

}  // namespace engine
