/*
 * Plays the opening tweens and sound each time the notice is enabled, and the closing sound as it
 * is dismissed.
 */
#include "game/store/popups/PowerupNotice.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/tweens/Tween.h"
#include "game/app/App.h"

namespace Menu {

void PowerupNotice::Reflect(engine::Type<PowerupNotice>& type) {
    type.Base<PopupWindow>()
        .Field("_openSound", &PowerupNotice::_openSound)
        .Field("_okSound", &PowerupNotice::_okSound);
    type.Method("OnClose", &PowerupNotice::OnClose);
}

void PowerupNotice::OnEnable() {
    // A notice that is enabled again would otherwise show its tweens where they last ended.
    engine::RestartTweens(Object());
    if (App::AudioEnabled()) engine::AudioSource::PlayOnce(_openSound.Clip(), _openSound.Volume());
}

void PowerupNotice::OnClose() {
    engine::AudioSource::PlayOnce(_okSound.Clip(), _okSound.Volume());
    Dismiss();
}

}  // namespace Menu
