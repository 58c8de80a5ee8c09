/*
 * Drives a window through opening and closing by the active flag of its object, the `_dismissing`
 * flag and the enabled state of its tweens. `Show` and `Dismiss` start the tweens, and each tween
 * that ends calls back to check whether it was the last. Only then is the opening announced or the
 * object deactivated, and that deactivation raises `Dismissed`.
 */
#include "game/ui/windows/TweenedWindow.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/ui/canvas/YorvWindow.h"
#include "game/ui/windows/Window.h"

std::vector<engine::Ref<engine::Tween>> OpeningTweensOf(const engine::SceneObject& object) {
    // The first entry may be null when the object has no tween; such gaps, from children too, are
    // erased together at the end.
    std::vector tweens{object.GetComponent<engine::Tween>()};
    for (const auto& child : object.Children()) {
        if (child->IsActiveInHierarchy()) tweens.push_back(child->GetComponent<engine::Tween>());
    }
    std::erase(tweens, nullptr);
    return tweens;
}

namespace Menu {

template <class Self>
void TweenedWindow<Self>::Reflect(engine::Type<TweenedWindow>& type) {
    type.Field("_extraTweeners", &TweenedWindow::_extraTweeners);
    type.Field("_playReverseOnDismiss", &TweenedWindow::_playReverseOnDismiss);
    type.Method("Show", &TweenedWindow::Show).Method("Dismiss", &TweenedWindow::Dismiss);
}

template <class Self>
void TweenedWindow<Self>::Show() {
    if (Object().IsActiveInHierarchy() && !_dismissing) return;
    // Activation comes first because `Tweeners` skips children and extras that are inactive in the
    // hierarchy.
    Object().SetActive(true);
    OnWillShow();
    _dismissing = false;
    PlayTweens(true);
}

template <class Self>
void TweenedWindow<Self>::Dismiss() {
    if (!Object().IsActiveInHierarchy() || _dismissing) return;
    OnWillDismiss();
    if (_playReverseOnDismiss) {
        PlayTweens(false);
        // With no tween running there will be no callback to finish the closing, so the object is
        // deactivated right here.
        _dismissing = IsTransitioning();
        if (_dismissing) return;
    } else {
        // Nothing plays back here, so the tweens are rewound for the next opening to start from
        // the beginning.
        for (const auto& tween : Tweeners()) tween->ResetToBeginning();
    }
    Object().SetActive(false);
}

template <class Self>
std::vector<engine::Ref<engine::Tween>> TweenedWindow<Self>::Tweeners() const {
    auto tweens = OpeningTweensOf(Object());
    for (const auto& extra : _extraTweeners) {
        if (extra && extra->Object().IsActiveInHierarchy()) tweens.push_back(extra);
    }
    return tweens;
}

template <class Self>
int TweenedWindow<Self>::ActiveTweeners() const {
    return static_cast<int>(std::ranges::count_if(Tweeners(), &engine::Tween::IsEnabled));
}

template <class Self>
void TweenedWindow<Self>::OnWake() {
    for (const auto& tween : Tweeners()) {
        if (tween->IsEnabled()) tween->ResetToBeginning();
        tween->AddOnFinished({this, &TweenedWindow::TweenFinished});
    }
}

template <class Self>
void TweenedWindow<Self>::OnDisable() {
    // When only a parent was deactivated, the dismissal goes on once that is back.
    if (!Object().IsActiveSelf()) _dismissing = false;
    Dismissed(AsSelf());
}

template <class Self>
void TweenedWindow<Self>::PlayTweens(bool forward) {
    for (const auto& tween : Tweeners()) {
        // A child that was inactive at waking has no callback yet.
        tween->AddOnFinished({this, &TweenedWindow::TweenFinished});
        tween->Play(forward);
    }
}

// Runs once per tween, but both checks wait for the count of enabled tweens to reach zero. With
// three tweens of different lengths, the first two calls do nothing.
template <class Self>
void TweenedWindow<Self>::TweenFinished() {
    CheckShown();
    CheckDismissed();
}

template <class Self>
void TweenedWindow<Self>::CheckShown() {
    if (!_dismissing && ActiveTweeners() == 0) Shown(AsSelf());
}

template <class Self>
void TweenedWindow<Self>::CheckDismissed() {
    if (!_dismissing || ActiveTweeners() > 0) return;
    _dismissing = false;
    Object().SetActive(false);
}

// The template's bodies are in this source file, so a further window family needs its own line
// here or it will not link.
template class TweenedWindow<Window>;
template class TweenedWindow<YorvWindow>;

}  // namespace Menu
