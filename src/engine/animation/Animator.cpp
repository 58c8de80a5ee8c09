/*
 * Runs a state machine over animation clips and poses an object with the result. The layers are
 * the states now showing, oldest first; the last is the current one, and the others remain until a
 * newer one covers them fully. A step takes at most one transition, moves the layers on, poses the
 * object from their weighted clips and then sends the events that were passed. Time in a layer
 * counts plays, not seconds, and runs on past 1 when a state repeats. Messages come last because
 * receivers may change the state or the controller.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>

#include "engine/scene/Reflect.h"

REGISTER_TYPE(engine::Animator);

namespace engine {
namespace {

constexpr size_t MaxFadingLayers = 4;

// A clip of 2 s at speed 0.5 takes 4 s. A missing motion or an empty clip counts as 1 s, so that
// callers can divide by the result.
float SecondsOfOnePlay(const AnimatorController::Motion* motion) {
    return motion && motion->clip->Length() > 0 ? motion->clip->Length() / motion->speed : 1;
}

}  // namespace

void Animator::Reflect(Type<Animator>& type) {
    type.Base<AnimationPlayer>().Field("controller", &Animator::_controller).Field("speed", &Animator::_speed);
    type.Method("SetTrigger", &Animator::SetTrigger).Method("SetSpeed", &Animator::SetSpeed);
    type.Method(
        "Play", +[](Animator& animator, std::string state) { animator.Play(state); });
}

void Animator::SetController(AnimatorController* controller) {
    if (controller == _controller) return;
    std::vector<float> values;
    if (controller) {
        // Read by name through the old controller, so this must come before the swap. Parameters
        // that both controllers have keep their values, though their indices may differ.
        for (const Parameter& parameter : controller->Parameters()) values.push_back(GetFloat(parameter.name));
    }
    _controller = controller;
    _values = std::move(values);
    _layers = {Layer()};
}

std::span<const Animator::Parameter> Animator::Parameters() const {
    if (!_controller) return {};
    return _controller->Parameters();
}

float Animator::ValueAt(int parameter) const {
    // The cast turns a negative index into a huge one, so a single comparison catches both ends. A
    // parameter that has not been set yet reads as 0.
    return static_cast<size_t>(parameter) < _values.size() ? _values[parameter] : 0;
}

float Animator::GetFloat(std::string_view name) const {
    return _controller ? ValueAt(_controller->FindParameter(name)) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    const int parameter = _controller ? _controller->FindParameter(name) : AnimatorController::NotFound;
    if (parameter == AnimatorController::NotFound) return;
    // The values may still be fewer than the parameters, and the added ones start at 0.
    _values.resize(Parameters().size());
    _values[parameter] = value;
}

void Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
    const int index = _controller ? _controller->FindState(state) : AnimatorController::NotFound;
    // Asking for the state that is already current changes nothing, unless a time is given, which
    // restarts it from there.
    if (index == AnimatorController::NotFound || (index == _layers.back().state && !normalizedTime)) return;
    Enter(index, normalizedTime.value_or(0), 0);
}

Animator::StateInfo Animator::CurrentState() const {
    if (!_controller) return {};
    return {StateOf(_layers.back()).name, _layers.back().time};
}

void Animator::OnDisable() {
    // Switching off the component alone keeps the state; it starts over when the object itself has
    // become inactive.
    if (!Object().IsActiveInHierarchy()) _layers = {Layer()};
}

void Animator::Advance(float seconds) {
    if (!_controller) return;
    // The first state is entered before anything can leave it.
    if (_layers.back().justStarted) TellBehaviours();
    TakeTransition();
    Progress(seconds * _speed);
    Pose();
    SendEvents();
}

void Animator::TakeTransition() {
    const auto takeFirst = [this](const std::vector<Transition>& transitions) {
        const auto open = std::ranges::find_if(transitions, [this](const Transition& next) { return CanTake(next); });
        if (open == transitions.end()) return false;
        // Triggers are used up by the transition that is taken. Those of transitions that stay
        // closed remain set.
        for (const auto& condition : open->when) {
            if (Parameters()[condition.parameterIndex].kind == Parameter::Kind::Trigger)
                ResetTrigger(condition.parameter);
        }
        Enter(open->stateIndex, open->offset, open->fadeSeconds);
        // Told right away, because SendEvents clears the mark of a fresh start before the next
        // step looks at it.
        TellBehaviours();
        return true;
    };
    const State& state = StateOf(_layers.back());
    // Transitions from any state go before the state's own. A final state ignores the former but
    // can still leave by the latter.
    if (state.isFinal || !takeFirst(_controller->AnyStateTransitions())) takeFirst(state.transitions);
}

bool Animator::CanTake(const Transition& transition) const {
    // The wait is counted in plays: 0.9 opens near the end of the first play, 1.5 halfway through
    // the second. With no wait and no conditions, a transition is open at once.
    if (transition.after > 0 && _layers.back().time < transition.after) return false;
    return std::ranges::all_of(
        transition.when, [this](const auto& condition) { return condition.Holds(ValueAt(condition.parameterIndex)); });
}

void Animator::Enter(int state, float normalizedTime, float fadeSeconds) {
    if (fadeSeconds <= 0) _layers.clear();
    // Drops the oldest layer to make room, which also guarantees that the layers fit the fixed
    // array in SendEvents.
    if (_layers.size() == MaxFadingLayers) _layers.erase(_layers.begin());
    _layers.push_back({.state = state, .time = normalizedTime, .presence = 0, .fadeSeconds = fadeSeconds});
    // The bottom layer has nothing beneath it to fade from, so it counts as fully present. This
    // also covers a cut, where the new layer is the only one.
    _layers.front().presence = 1;
}

void Animator::TellBehaviours() {
    for (const std::string& name : StateOf(_layers.back()).behaviours) {
        Ref<Component> behaviour = Object().GetComponent(name);
        if (!behaviour) behaviour = Object().AddComponent(*TypeInfo::Find(name));
        Guarded(behaviour, [&] { behaviour.As<StateBehaviour>()->OnStateEnter(*this); });
    }
}

Animator::Blend Animator::BlendOf(const State& state) const {
    if (state.motions.empty()) return {};
    const float value = ValueAt(state.blendIndex);
    // Needs motions sorted by `at`. With motions at 0, 2 and 6, a value of 3 gives the second and
    // third with a share of 0.25. Beyond either end, both picks are the same motion.
    const auto above = std::ranges::upper_bound(state.motions, value, {}, &AnimatorController::Motion::at);
    const auto& first = above == state.motions.begin() ? *above : *(above - 1);
    const auto& second = above == state.motions.end() ? first : *above;
    return {&first, &second, InverseLerp(first.at, second.at, value)};
}

void Animator::Progress(float seconds) {
    for (Layer& layer : _layers) {
        const Blend blend = BlendOf(StateOf(layer));
        // Blending the rates, not the lengths, keeps a long idle from slowing the first steps of a walk.
        const float playsPerSecond =
            Lerp(1 / SecondsOfOnePlay(blend.first), 1 / SecondsOfOnePlay(blend.second), blend.share);
        layer.previousTime = layer.time;
        // Both motions share this one time, which keeps their steps aligned. Halfway between an
        // idle of 4 s and a walk of 1 s, the rate is (0.25 + 1) / 2 = 0.625 plays a second.
        layer.time += seconds * StateOf(layer).speed * playsPerSecond;
        // The fade moves on even when the state plays backwards. Layers without a fade are already
        // at 1 and so skip the division by 0.
        if (layer.presence < 1) layer.presence = Clamp01(layer.presence + std::abs(seconds) / layer.fadeSeconds);
    }
    const auto covering =
        std::find_if(_layers.rbegin(), _layers.rend(), [](const Layer& layer) { return layer.presence >= 1; });
    // Keeps the newest fully present layer and all above it, and drops those it hides. A reverse
    // iterator's base lies one past its element, hence the step back.
    _layers.erase(_layers.begin(), std::prev(covering.base()));
}

float Animator::ClipSeconds(const Layer& layer, const AnimationClip& clip, float normalizedTime) const {
    // The offset is a fraction of a play: 1.25 plays plus 0.5 of a 2 s clip make 3.5 s. The result
    // is not wrapped yet.
    const float offset = clip.Wrap() == WrapMode::Loop ? ValueAt(StateOf(layer).offsetIndex) : 0;
    return (normalizedTime + offset) * clip.Length();
}

void Animator::Pose() {
    float uncovered = 1;
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        // Goes from newest to oldest, and each layer takes its part of what is left. Presences of
        // 0.5, 0.5 and 1 give weights of 0.5, 0.25 and 0.25.
        const float weight = uncovered * SmoothStep(0, 1, layer->presence);
        uncovered -= weight;
        const Blend blend = BlendOf(StateOf(*layer));
        // The weight has already been taken, so a state without motions still fades the older ones
        // out.
        if (!blend.first) continue;
        const auto add = [&](const AnimationClip& clip, float share) {
            _mixer.Add(Object(), clip, clip.WrapTime(ClipSeconds(*layer, clip, layer->time), clip.Wrap()),
                       weight * share);
        };
        add(*blend.first->clip, 1 - blend.share);
        add(*blend.second->clip, blend.share);
    }
    _mixer.Apply(PoseMixer::Unkeyed::ReturnToRest);
}

void Animator::SendEvents() {
    // A copy, since a receiver may play another state.
    std::array<Layer, MaxFadingLayers> played;
    const auto end = std::ranges::copy(_layers, played.begin()).out;
    // Cleared before any message goes out, so that a layer entered by a receiver keeps its own
    // mark for the next step.
    for (Layer& layer : _layers) layer.justStarted = false;
    const Ref<AnimatorController> controller = _controller;
    for (const Layer& layer : std::span(played.begin(), end)) {
        // The copied layers hold state indices of the old controller, which mean nothing in
        // another one. The reference above keeps the old one alive meanwhile.
        if (!controller || controller != _controller) return;
        const Blend blend = BlendOf(StateOf(layer));
        if (!blend.first) continue;
        // The clip with the larger share speaks for the blend, so that a walk mixed with a run
        // doesn't send its footsteps twice.
        const AnimationClip& clip = *(blend.share < 0.5f ? blend.first : blend.second)->clip;
        clip.SendEvents(Object(), ClipSeconds(layer, clip, layer.previousTime), ClipSeconds(layer, clip, layer.time),
                        clip.Wrap(), layer.justStarted);
    }
}

}  // namespace engine
