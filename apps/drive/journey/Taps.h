#pragma once

#include <string>

#include "apps/play/Session.h"
#include "engine/core/Math.h"

namespace drive {
namespace journey {

bool TapIfThere(Session& session, const std::string& path);
bool CanTap(const std::string& path);
/// What the player could touch now, for a message that says where the journey got stuck.
std::string Touchable();
/// Waits until it can be tapped, then taps it.
void Tap(Session& session, const std::string& path, float seconds = Session::PatienceSeconds);
/// Presses and releases the back key.
void PressBack();
/// Lets popups come, and taps them away until none has come for a while.
void ClearPopups(Session& session);

}  // namespace journey
}  // namespace drive
