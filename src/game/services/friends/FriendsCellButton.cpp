/*
 * Switches a button between its usable look and a countdown, and fades a short message in and out
 * over it. UpdateButton works out the state from the release time whenever it is called, while the
 * message runs in a routine of its own.
 */
#include "game/services/friends/FriendsCellButton.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/Button.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"

REGISTER_TYPE(FriendsCellButton);

void FriendsCellButton::Reflect(engine::Type<FriendsCellButton>& type) {
    type.Field("_button", &FriendsCellButton::_button).Field("_label", &FriendsCellButton::_label);
    type.Field("_labelTimeLeft", &FriendsCellButton::_labelTimeLeft)
        .Field("_groupTimer", &FriendsCellButton::_groupTimer);
    type.Field("_labelSent", &FriendsCellButton::_labelSent);
}

void FriendsCellButton::OnWake() {
    // The label is hidden by its alpha and kept active, because FadeAlert changes nothing but the
    // alpha.
    _labelSent->SetAlpha(0);
    _labelSent->Object().SetActive(true);
}

bool FriendsCellButton::isEnabled() const {
    return _button->IsInteractable();
}

void FriendsCellButton::UpdateButton(engine::DateTime release, bool enabled) {
    const engine::TimeSpan left = release - AppDateTime::UtcNow();
    // A release time equal to now no longer counts as waiting. With 90 seconds left the button is
    // disabled even if `enabled` is true, and the timer group replaces the label.
    const bool waiting = left > engine::TimeSpan::Zero();
    _button->SetInteractable(enabled && !waiting);
    _label->Object().SetActive(!waiting);
    _groupTimer->SetActive(waiting);
    if (waiting) _labelTimeLeft->SetText(Utils::FormatTimeSpanShorter(left));
}

void FriendsCellButton::ShowAlert(const std::string& message) {
    _labelSent->SetText(message);
    // Two fades running at once would pull the alpha in opposite directions. The new one starts
    // from the alpha the old one left.
    _alert.Stop();
    _alert = StartRoutine(FadeAlert());
}

engine::Routine FriendsCellButton::FadeAlert() {
    constexpr float kStep = 0.1f;
    constexpr float kNearly = 0.001f;
    constexpr float kHoldSeconds = 3;
    // Repeated float steps need not land exactly on the end value, hence the tolerance. From 0 the
    // fade takes about ten frames, so its length follows the frame rate; the hold is in seconds.
    while (_labelSent->Alpha() < 1 - kNearly) {
        _labelSent->SetAlpha(engine::Clamp01(_labelSent->Alpha() + kStep));
        AWAIT(engine::NextFrame());
    }
    AWAIT(engine::Seconds(kHoldSeconds));
    while (_labelSent->Alpha() > kNearly) {
        _labelSent->SetAlpha(engine::Clamp01(_labelSent->Alpha() - kStep));
        AWAIT(engine::NextFrame());
    }
}
