#pragma once

#include "game/content/levels/NormalLevelData.h"

/// The level of the daily mission.
// TODO(#14)
class DailyMissionData : public NormalLevelData {
public:
    static void Reflect(engine::Type<DailyMissionData>& type);

    /// Moves on with every win, and stays for a retry.
    int RepetitionSeed() const { return _initialSeed + NumberOfWins(); }

private:
    int _initialSeed = 0;
};
