#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/content/levels/NormalLevelData.h"
#include "game/content/weapons/WeaponParams.h"

/// The level of the daily mission.
// TODO(#14)
class DailyMissionData : public NormalLevelData {
public:
    static void Reflect(engine::Type<DailyMissionData>& type);

    /// Moves on with every win, and stays for a retry.
    int RepetitionSeed() const { return _initialSeed + NumberOfWins(); }
    /// Shares of the mission's target time that bound discount tiers 1 and 0.
    Utils::Range RelativeTimeTiers() const { return _relativeTimeTiers; }
    /// Those of the profile that may be lent for today's mission, owned or not, in inventory order.
    std::vector<engine::Ref<WeaponData>> UsableWeaponList() const;
    engine::Ref<WeaponData> DailyMissionWeapon() const { return _dailyMissionWeapon; }
    /// Prepares a day's mission, when the last one was won: the day's weapon is lent upgraded.
    void Start() override;
    /// Also closes the day: the next daily mission comes at the next midnight UTC.
    void Win() override;

private:
    int _initialSeed = 0;
    Utils::Range _relativeTimeTiers;
    std::vector<WeaponCategory> _usableWeaponCategories;
    Utils::RangeInt _weaponTierRange;

    engine::Ref<WeaponData> _dailyMissionWeapon;
    bool _dailyMissionDone = true;
};
