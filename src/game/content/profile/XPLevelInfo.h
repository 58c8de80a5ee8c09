#pragma once

#include "engine/core/Curve.h"
#include "game/content/rewards/RewardsData.h"

namespace UserSelf {

/// One experience level: what it takes to leave it, and what leaving it pays.
struct XPLevelInfo {
    static void Reflect(engine::Type<XPLevelInfo>& type);

    int Level = 0;
    int XPToNextLevel = 0;
    RewardsData::Info LevelUpRewards;
};

/// Works out the levels that have no row of their own.
class XPLevelInfoAuto {
public:
    static void Reflect(engine::Type<XPLevelInfoAuto>& type);

    XPLevelInfo operator[](int level) const;

private:
    RewardsData::Info _initialRewards;
    engine::Curve _xpToNextLevelCurve;
    engine::Curve _rewardsMultiplierCurve;
};

}  // namespace UserSelf
