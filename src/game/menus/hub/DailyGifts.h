#pragma once

#include <string>

#include <functional>

#include "engine/core/Callback.h"

namespace engine {
class Component;
class TextFace;
}  // namespace engine

/// What both hubs, the live one and the canvas one, do with their gift buttons and what they follow.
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

/// What a hub redraws when the profile or the store changes.
struct Redraws {
    /// The equipped weapon changed, or was upgraded.
    std::function<void()> weapon;
    /// An item's amount changed.
    std::function<void()> gifts;
    /// An order was delivered.
    std::function<void()> deliveries;
};
/// Until `Unfollow`, which is needed only while the application object still exists.
void Follow(engine::Component& hub, Redraws redraws);
void Unfollow(engine::Component& hub);

}  // namespace Menu::DailyGifts
