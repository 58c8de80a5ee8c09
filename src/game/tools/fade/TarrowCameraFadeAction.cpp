/*
 * Keeps a fade's clock and turns the elapsed share into a cover value for OnUpdate.
 */
#include "game/tools/fade/TarrowCameraFadeAction.h"

void TarrowCameraFadeAction::Fade(TarrowCameraFadeType fadeTypeVal, float durationVal, engine::Callback<> onDone) {
    fadeType = fadeTypeVal;
    duration = durationVal;
    callback = std::move(onDone);
    progress = timeCurr = 0;
    enabled = true;
    OnFade();
}

void TarrowCameraFadeAction::Update(float deltaTime) {
    if (progress >= 1) return;
    timeCurr += deltaTime;
    OnUpdateProgress();
    if (progress < 1 || !callback) return;
    // A finished In fade stays enabled, so that the screen remains covered.
    if (fadeType != TarrowCameraFadeType::In) enabled = false;
    // Taken first, since the callback may start the next fade.
    std::exchange(callback, {})();
}

void TarrowCameraFadeAction::OnUpdateProgress() {
    // The comparison comes first, so a duration of 0 gives 1 without a division.
    progress = timeCurr >= duration ? 1 : engine::Clamp01(timeCurr / duration);
    switch (fadeType) {
        case TarrowCameraFadeType::In: return OnUpdate(progress);
        case TarrowCameraFadeType::Out: return OnUpdate(1 - progress);
        // Rises and falls in equal halves: progress 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5
        // again.
        case TarrowCameraFadeType::InOut: return OnUpdate(2 * std::min(progress, 1 - progress));
    }
}

void TarrowCameraFadeAlpha::OnFade() {
    from = 0;
    to = 1;
}
