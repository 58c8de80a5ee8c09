/*
 * While the clip plays, keeps moving the start of the flight to the coin's current position, then
 * flies from there.
 */
#include "game/hud/widgets/HeadshotCoin.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Reflect.h"

REGISTER_TYPE(HeadshotCoin);

void HeadshotCoin::OnFrame() {
    if (GetComponent<engine::ClipPlayer>()->IsPlaying()) {
        StartFromHere();
    } else {
        Fly();
    }
}
