/*
 * Fades a full-screen texture by playing one of two clips, and blocks input around it. Both fades
 * go through `Fade`, which sets the flags at once and leaves the delay and the animation to the
 * `PlayMonitor` routine.
 */
#include "game/delivery/ScreenOverlay.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/TextureWidget.h"

REGISTER_TYPE(Framework::ScreenOverlay);

namespace Framework {

void ScreenOverlay::Reflect(engine::Type<ScreenOverlay>& type) {
    type.Field("_fadeFromBlackClip", &ScreenOverlay::_fadeFromBlackClip);
    type.Field("_fadeToBlackClip", &ScreenOverlay::_fadeToBlackClip);
    type.Field("_inputBlocker", &ScreenOverlay::_inputBlocker).Field("_bgTexture", &ScreenOverlay::_bgTexture);
}

void ScreenOverlay::OnWake() {
    _inputBlocker->SetActive(false);
}

void ScreenOverlay::OnFrame() {
    // A veil that is practically transparent is switched off. This follows the current alpha,
    // whether a clip or `SetColor` set it.
    _bgTexture->SetEnabled(!engine::Approximately(GetColor().a, 0));
}

engine::RoutineHandle ScreenOverlay::FadeToBlack(float delay) {
    return Fade(*_fadeToBlackClip, delay, true);
}

engine::RoutineHandle ScreenOverlay::FadeFromBlack(float delay) {
    engine::Log::Info("FadeFromBlack");
    return Fade(*_fadeFromBlackClip, delay, false);
}

engine::Color ScreenOverlay::GetColor() const {
    return _bgTexture->GetColor();
}

void ScreenOverlay::SetColor(engine::Color color) {
    _bgTexture->SetColor(color);
}

engine::RoutineHandle ScreenOverlay::Fade(const engine::AnimationClip& clip, float delay, bool blockInput) {
    // Set before the routine starts, so the overlay already counts as fading during the delay.
    _isFading = true;
    _inputBlocker->SetActive(blockInput);
    return StartRoutine(PlayMonitor(clip.AssetName(), delay));
}

engine::Routine ScreenOverlay::PlayMonitor(std::string name, float delay) {
    if (delay > 0) AWAIT(engine::RealSeconds(delay));
    const engine::Ref<engine::ClipPlayer> player = GetComponent<engine::ClipPlayer>();
    engine::ClipPlayer::State* state = player->FindState(name);
    if (!state) throw std::runtime_error("the overlay's clip player has no clip " + name);
    player->Play(name);
    // With speed 0 the player does not advance the clip itself; the loop writes the time from the
    // real clock instead.
    state->speed = 0;
    state->time = 0;
    const double start = engine::Time::RealNow();
    // The pose of each frame is tested on the next, so the last pose before the end is shown for a frame.
    while (state->time < state->Length()) {
        state->time = static_cast<float>(engine::Time::RealNow() - start);
        AWAIT(engine::NextFrame());
    }
    // Frames seldom land on the end, so the time is pulled back to it: a 0.5 s clip sampled at 0,
    // 0.2, 0.4 and 0.6 finishes at exactly 0.5.
    state->time = state->Length();
    _isFading = false;
}

}  // namespace Framework
