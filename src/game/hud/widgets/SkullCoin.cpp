/*
 * Steps the coin's clip by real time, so the game's time scale does not affect the flip, and
 * starts flying once a state has played through.
 */
#include "game/hud/widgets/SkullCoin.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(SkullCoin);

void SkullCoin::OnFirstFrame() {
    FlyingCoin::OnFirstFrame();
    for (const auto& state : GetComponent<engine::ClipPlayer>()->States()) animDuration = state.Length();
    initialTime = engine::Time::RealNow();
}

void SkullCoin::OnFrame() {
    const auto elapsed = static_cast<float>(engine::Time::RealNow() - initialTime);
    bool flipped = false;
    for (auto& state : GetComponent<engine::ClipPlayer>()->States()) {
        if (state.NormalizedTime() < 1) {
            // With a clip of 2 seconds at speed 2, half a second gives 0.5.
            state.SetNormalizedTime(elapsed * state.speed / animDuration);
        } else {
            flipped = true;
        }
    }
    if (!flipped) return;
    // Setting out anew in each frame makes it rush at the target.
    StartFromHere();
    Fly();
}
