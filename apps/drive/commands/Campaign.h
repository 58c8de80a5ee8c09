#pragma once

#include <functional>
#include <string>

#include "game/people/KillType.h"

class LevelData;

namespace drive {

class Session;

/// What a command does with one mission.
using Trial = std::function<void(Session&, LevelData&)>;

/// Each story mission and special operation of the region, in order. Throws once all have been tried, naming those
/// that failed and why.
void TryEveryMission(Session& session, const std::string& region, const Trial& trial);
/// Arms for the mission and wins it, shooting at `zone` first; scatter and sway can cost even a marksman a mission.
void WinWithinAFewTries(Session& session, LevelData& level, KillType zone = KillType::Head);

}  // namespace drive
