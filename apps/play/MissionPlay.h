#pragma once

#include <stdexcept>
#include <string>

#include "game/people/KillType.h"

class LevelData;
class WeaponData;

/// Getting into missions and through them.
namespace drive {

class Session;

struct MissionLost : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Waits for the game to start. Throws for an unknown unique id.
LevelData& RequireLevel(Session& session, const std::string& uniqueId);
/// Opens the level's region, fills the energy, and selects the weakest weapon that can be upgraded to the level's
/// needs, upgraded no further than that.
void ArmFor(LevelData& level);
/// Of the kind that the level asks for, sold for coins, open to the player's tier, and good enough once upgraded.
bool Suits(WeaponData& weapon, LevelData& level);
/// Up to the briefing.
void StartLevel(Session& session, LevelData& level);
/// Presses through the briefing and any dialogs and lessons.
void BeginMission(Session& session);
/// The same, and raises the scope.
void BeginSniping(Session& session);
/// From the briefing or later, until the mission has ended, shooting at `zone` first and at another after a miss.
/// Throws when it is lost or takes too long.
void WinMission(Session& session, KillType zone = KillType::Head);

}  // namespace drive
