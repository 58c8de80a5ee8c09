/*
 * Moves through phases: _time advances through the current one, a curve between two alphas turns
 * it into a factor, and SetAlpha multiplies the recorded alphas by that. Nothing is written until
 * GetRenderers has recorded them, which happens at the latest on the first frame. OnEnable picks
 * the starting phase; Disappear starts the fade-out, which ends in Vanish.
 */
#include "game/level/props/materials/AlphaAnimator.h"

#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(AlphaAnimator);

void AlphaAnimator::State::Reflect(engine::Type<State>& type) {
    type.Field("enable", &State::enable).Field("curve", &State::curve).Field("speed", &State::speed);
    type.Field("alpha1", &State::alpha1).Field("alpha2", &State::alpha2);
}

float AlphaAnimator::State::AlphaAt(float position) const {
    // Clamping holds the curve's end once the time has run past 1. With alphas 0.2 and 1, a curve
    // value of 0.5 gives 0.6.
    return engine::Lerp(alpha1, alpha2, curve.Evaluate(engine::Clamp01(position)));
}

void AlphaAnimator::Reflect(engine::Type<AlphaAnimator>& type) {
    type.Field("_onEnable", &AlphaAnimator::_onEnable).Field("_onLoop", &AlphaAnimator::_onLoop);
    type.Field("_onDisable", &AlphaAnimator::_onDisable)
        .Field("shaderColorParamName", &AlphaAnimator::shaderColorParamName);
    type.Method("Disable", &AlphaAnimator::Disable).Method("Destroy", &AlphaAnimator::Destroy);
}

void AlphaAnimator::GetRenderers() {
    renderers.clear();
    for (engine::Renderer* renderer : Object().GetComponentsInChildren<engine::Renderer>()) {
        if (renderer->SharedMaterial() && renderer->SharedMaterial()->HasProperty(shaderColorParamName))
            renderers.emplace_back(renderer);
    }
    // Whatever alpha a material has now becomes its value at factor 1, so this should run while
    // nothing is faded.
    alphaBkps.emplace();
    for (const auto& renderer : renderers)
        alphaBkps->push_back(renderer->OwnMaterial()->GetColor(shaderColorParamName).a);
}

void AlphaAnimator::SetAlpha(float alpha) {
    if (!alphaBkps) return;
    for (size_t i = 0; i < renderers.size(); ++i) {
        // A renderer that has gone keeps its place in the list, so that the indices still match
        // alphaBkps.
        if (!renderers[i]) continue;
        const engine::Ref<engine::Material> material = renderers[i]->OwnMaterial();
        // Scales the recorded alpha and not the current one, or the factors would pile up frame by
        // frame: 0.8 recorded and a factor of 0.5 give 0.4 each time. The other channels keep
        // their current values.
        material->SetColor(shaderColorParamName,
                           material->GetColor(shaderColorParamName).WithAlpha(alphaBkps->at(i) * alpha));
    }
}

void AlphaAnimator::Enter(Phase phase) {
    _currentState = phase;
    _time = 0;
}

void AlphaAnimator::OnEnable() {
    Enter(_onEnable.enable ? Phase::Appearing : _onLoop.enable ? Phase::Looping : Phase::None);
    // Writes the phase's first value at once when the alphas are already recorded, as on a later
    // enabling.
    OnFrame();
}

void AlphaAnimator::OnFirstFrame() {
    GetRenderers();
    // A fade-out asked for before the first frame goes ahead.
    if (!_onEnable.enable && _currentState != Phase::Disappearing) _currentState = Phase::Looping;
}

void AlphaAnimator::OnDisable() {
    Enter(Phase::Appearing);
    SetAlpha(1);
}

void AlphaAnimator::Play(const State& state) {
    SetAlpha(state.AlphaAt(_time));
    _time += state.speed * engine::Time::Delta();
}

void AlphaAnimator::OnFrame() {
    if (!alphaBkps) return;
    switch (_currentState) {
        case Phase::None: return SetAlpha(1);
        case Phase::Appearing: {
            // Taken before Play, so the curve's end is drawn once before the loop takes over.
            // Without a loop the phase goes on holding that end.
            const bool over = _time > 1;
            Play(_onEnable);
            if (over && _onLoop.enable) Enter(Phase::Looping);
            return;
        }
        case Phase::Looping:
            Play(_onLoop);
            // A negative speed runs the loop backwards, from 1 down to 0. The overshoot is
            // dropped: 1.03 becomes 0, not 0.03.
            if (_time > 1 || _time < 0) _time = _time > 1 ? 0 : 1;
            return;
        case Phase::Disappearing: {
            // Going off puts the recorded alphas back; the fade's last value is written after that.
            const float alpha = _onDisable.AlphaAt(_time);
            _time += _onDisable.speed * engine::Time::Delta();
            if (_time > 1) Vanish();
            return SetAlpha(alpha);
        }
    }
}

void AlphaAnimator::Disappear(bool destroy) {
    // Set first, because Vanish reads it and may run on the next line. A second call during a fade
    // restarts the fade, and its choice replaces the first.
    toDestroy = destroy;
    if (!_onDisable.enable) return Vanish();
    Enter(Phase::Disappearing);
}

void AlphaAnimator::Vanish() {
    if (toDestroy) return engine::Destroy(&Object());
    Object().SetActive(false);
}
