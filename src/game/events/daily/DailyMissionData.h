#pragma once

#include "game/app/utils/RandomUtils.h"
#include "game/content/levels/NormalLevelData.h"

/// The level of the daily mission.
// TODO(#14)
class DailyMissionData : public NormalLevelData {
public:
    static void Reflect(engine::Type<DailyMissionData>& type);

    /// Moves on with every win, and stays for a retry.
    int RepetitionSeed() const { return _initialSeed + NumberOfWins(); }
    /// Shares of the mission's target time that bound discount tiers 1 and 0.
    Utils::Range RelativeTimeTiers() const { return _relativeTimeTiers; }
    /// Also closes the day: the next daily mission comes at the next midnight UTC.
    void Win() override;

private:
    int _initialSeed = 0;
    Utils::Range _relativeTimeTiers;
};
