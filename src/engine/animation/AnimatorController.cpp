/*
 * Names the fields of controller data for reading, and turns the names in that data into indices.
 * OnRead checks that there is a state, links each state with its own transitions, and then links
 * the transitions that start from any state. What can't be resolved throws a ContentError. The
 * indices are positions in the parameter and state lists, so they hold only while those lists keep
 * their order.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

REGISTER_TYPE(engine::AnimatorController);

namespace engine {
namespace {

// Searches from the front, so the first of several items with the same name wins.
template <class Named>
int IndexOfNamed(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    return found == items.end() ? AnimatorController::NotFound : static_cast<int>(found - items.begin());
}

}  // namespace

void AnimatorController::Parameter::Reflect(Type<Parameter>& type) {
    type.Field("name", &Parameter::name).Field("kind", &Parameter::kind);
}

void AnimatorController::Condition::Reflect(Type<Condition>& type) {
    type.Field("parameter", &Condition::parameter).Field("test", &Condition::test).Field("value", &Condition::value);
}

void AnimatorController::Transition::Reflect(Type<Transition>& type) {
    type.Field("to", &Transition::to).Field("when", &Transition::when).Field("after", &Transition::after);
    type.Field("fade", &Transition::fadeSeconds).Field("offset", &Transition::offset);
}

void AnimatorController::Motion::Reflect(Type<Motion>& type) {
    type.Field("clip", &Motion::clip).Field("at", &Motion::at).Field("speed", &Motion::speed);
}

void AnimatorController::State::Reflect(Type<State>& type) {
    type.Field("name", &State::name).Field("motions", &State::motions).Field("transitions", &State::transitions);
    type.Field("blendParameter", &State::blendParameter).Field("offsetParameter", &State::offsetParameter);
    type.Field("behaviours", &State::behaviours).Field("speed", &State::speed).Field("final", &State::isFinal);
}

void AnimatorController::Reflect(Type<AnimatorController>& type) {
    type.Field("name", &AnimatorController::_name).Field("parameters", &AnimatorController::_parameters);
    type.Field("states", &AnimatorController::_states).Field("anyState", &AnimatorController::_anyState);
}

// Both equality tests compare floats exactly. A condition with the default test and value holds
// for anything but 0: 1 passes, 0 doesn't.
bool AnimatorController::Condition::Holds(float actual) const {
    switch (test) {
        case Test::Equals: return actual == value;
        case Test::Greater: return actual > value;
        case Test::Less: return actual < value;
        default: return actual != value;
    }
}

// A clip that several motions use is listed once for each of them.
std::vector<Ref<AnimationClip>> AnimatorController::Clips() const {
    std::vector<Ref<AnimationClip>> clips;
    for (const State& state : _states) {
        for (const Motion& motion : state.motions) clips.push_back(motion.clip);
    }
    return clips;
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOfNamed(_parameters, name);
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOfNamed(_states, name);
}

void AnimatorController::OnRead() {
    if (!_name.empty()) SetAssetName(_name);
    // An animator's layer begins at state index 0, which has to exist.
    if (_states.empty()) throw ContentError("a controller needs a state");
    for (State& state : _states) Link(state);
    for (Transition& transition : _anyState) Link(transition);
}

int AnimatorController::RequireParameter(const std::string& name) const {
    const int index = FindParameter(name);
    if (index == NotFound) throw ContentError(fmt::format("there is no parameter \"{}\"", name));
    return index;
}

void AnimatorController::Link(Transition& transition) const {
    // The search covers the whole list of states, so a transition may lead to a state that is
    // written later, or back to its own.
    transition.stateIndex = FindState(transition.to);
    if (transition.stateIndex == NotFound) throw ContentError(fmt::format("there is no state \"{}\"", transition.to));
    for (Condition& condition : transition.when) condition.parameterIndex = RequireParameter(condition.parameter);
}

void AnimatorController::Link(State& state) const {
    // A single motion needs no blending, so its blend parameter isn't looked up and the index
    // stays NotFound. A state without motions passes as well.
    if (state.motions.size() > 1) state.blendIndex = RequireParameter(state.blendParameter);
    if (!state.offsetParameter.empty()) state.offsetIndex = RequireParameter(state.offsetParameter);
    if (std::ranges::any_of(state.motions, [](const Motion& motion) { return !motion.clip || motion.speed <= 0; })) {
        throw ContentError(fmt::format("each motion of state \"{}\" needs a clip and a positive speed", state.name));
    }
    // Puts the motions in ascending order of their blend positions: 1, 0, 0.5 becomes 0, 0.5, 1.
    // Motions at equal positions keep the order they were written in.
    std::ranges::stable_sort(state.motions, {}, &Motion::at);
    for (const std::string& behaviour : state.behaviours) {
        // Fails while the controller is read, not later when an animator enters the state.
        if (!TypeInfo::Find(behaviour))
            throw ContentError(fmt::format("there is no state behaviour \"{}\"", behaviour));
    }
    for (Transition& transition : state.transitions) Link(transition);
}

}  // namespace engine
