#pragma once

#include <vector>

#include "game/app/singletons/TSingleton.h"
#include "game/arena/PVPUser.h"
#include "game/tools/utilities/UStringBuilder.h"

/// Makes up the arena's opponents: their strength by the player's grade and streaks, and names for players that the
/// rank server does not supply.
class PVPVirtualData : public TSingleton<PVPVirtualData> {
public:
    static void Reflect(engine::Type<PVPVirtualData>& type);

    static constexpr int kMaxEnemyLevel = 24;
    static constexpr std::string_view nameArray = "abcdefghijklmnopqrstuvwxyz012345689ABCDEFGHIJKLMNOPQISTUVWXYZ";

    /// 1 to 24, by the current grade.
    int GetEnemyLv() const;
    /// Seven strength templates; `myLevel` is the highest top tier of the player's weapons.
    std::vector<PVPGamePlayerInfo> GetVirtualGamePlayerData(int myLevel) const;
    std::vector<PVPUser> GetVirtualPlayerData(int num, int level) const;
    std::string GetRandomName() const;

    const std::vector<PVPGamePlayerInfo>& Templates() const { return _virtualGamePlayerInfo; }

private:
    static constexpr int kNameCapacity = 64;

    /// Weakest first; the first ten are used.
    std::vector<PVPGamePlayerInfo> _virtualGamePlayerInfo;
    /// Reused for every made-up name.
    mutable UStringBuilder _stringBuilder{kNameCapacity};
};

namespace PVPOpponents {

/// The shown weapon of a made-up or listed player: a random owned weapon, else the selected one.
std::string RandomWeaponId();

}  // namespace PVPOpponents
