/*
 * Plays one group of a target's tweens in either direction and can deactivate the target after a
 * reverse play. Play hooks a callback to each tween, and each finish checks whether others in the
 * group still run.
 */
#include "engine/widgets/tweens/TweenTrigger.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(TweenTrigger);

void TweenTrigger::Reflect(Type<TweenTrigger>& type) {
    type.Field("target", &TweenTrigger::_target).Field("group", &TweenTrigger::_group);
    type.Field("includeChildren", &TweenTrigger::_includeChildren).Field("onClick", &TweenTrigger::_onClick);
    type.Field("deactivateAfterReverse", &TweenTrigger::_deactivateAfterReverse);
    type.Method("PlayForward", &TweenTrigger::PlayForward).Method("PlayReverse", &TweenTrigger::PlayReverse);
    type.Method("Play", &TweenTrigger::Play);
}

void TweenTrigger::Play(bool forward) {
    if (forward) Target().SetActive(true);
    _reversing = !forward;
    for (const auto& tween : Tweens()) {
        // The callback stays on the tween after this play; `_reversing` keeps forward finishes
        // from deactivating the target.
        tween->AddOnFinished({this, &TweenTrigger::DeactivateIfReversed});
        tween->Play(forward);
    }
    // With no tween in the group, no finish would ever come to trigger this.
    DeactivateIfReversed();
}

void TweenTrigger::OnPointerClick(const Pointer& /*pointer*/) {
    if (_onClick) PlayForward();
}

std::vector<Ref<Tween>> TweenTrigger::Tweens() const {
    auto tweens = _includeChildren ? Target().GetComponentsInChildren<Tween>() : Target().GetComponents<Tween>();
    std::erase_if(tweens, [&](const auto& tween) { return tween->Group() != _group; });
    return tweens;
}

void TweenTrigger::DeactivateIfReversed() {
    // A finishing tween is already disabled when it calls back, so the last one does not count
    // itself as running.
    if (!_reversing || !_deactivateAfterReverse || std::ranges::any_of(Tweens(), &Tween::IsActiveAndEnabled)) return;
    _reversing = false;
    Target().SetActive(false);
}

}  // namespace engine
