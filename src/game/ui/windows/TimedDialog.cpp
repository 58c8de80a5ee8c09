/*
 * Replays a dialog's tweens and opening sound each time it is enabled, then holds off the back key
 * for the least view time.
 */
#include "game/ui/windows/TimedDialog.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"

namespace Menu {

void TimedDialog::Reflect(engine::Type<TimedDialog>& type) {
    type.Base<PopupWindow>();
    type.Field("_title", &TimedDialog::_title).Field("_content", &TimedDialog::_content);
    type.Field("_minViewTime", &TimedDialog::_minViewTime).Field("_openSound", &TimedDialog::_openSound);
    type.Field("_okSound", &TimedDialog::_okSound);
}

void TimedDialog::OnEnable() {
    // Looked up on the first opening only; tweens added to the dialog later are not replayed.
    if (!_tweeners) _tweeners = Object().GetComponentsInChildren<engine::Tween>();
    for (const auto& tween : *_tweeners) tween->Restart();
    if (App::AudioEnabled())
        Framework::AudioSourceExtensions::PlayOneShot(*GetComponent<engine::AudioSource>(), _openSound);
    HoldForViewTime(_minViewTime);
}

void TimedDialog::SetTexts(const std::string& title, const std::string& body) {
    _title->SetText(title);
    _content->SetText(body);
}

// With a least time of 2 seconds this is true while the dialog is closed and for its first 2
// seconds open, then false; with 0 it is always false.
bool TimedDialog::IsViewTimePending() const {
    return _minViewTime > 0 && (!Object().IsActiveInHierarchy() || IsHoldingForViewTime());
}

// The static call does without the dialog's own audio source, which goes inactive with the dialog.
void TimedDialog::PlayCloseSound(const Framework::AudioClipInfo& sound) const {
    engine::AudioSource::PlayOnce(sound.Clip(), sound.Volume());
}

}  // namespace Menu
