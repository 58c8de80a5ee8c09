#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace engine {
class TextFace;
}

/// What both hubs, the live one and the canvas one, do with their gift buttons.
namespace Menu::DailyGifts {

/// Writes the time to the trusted clock's next midnight, when the label is on screen.
void ShowCountdown(engine::TextFace* label);
/// One of the weapons that videos pay is not owned yet.
bool VideoWeaponMissing();
/// The packs that a hub's gift buttons open, as opened by the player; `bought` runs after a purchase.
void OpenDailyDiamonds(engine::Callback<bool> bought);
void OpenDailyCoins(engine::Callback<bool> bought);
void OpenVideoWeapon();
void OpenStore();

}  // namespace Menu::DailyGifts
