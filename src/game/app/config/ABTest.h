#pragma once

#include "engine/core/Enum.h"

/// The groups are assigned, saved and restored; no behaviour depends on them.
NAMED_ENUM(ABTest, NoBallistics, Powerups, Economy, TouchControl, DynamicDifficulty, ComebackGifts, TouchControlIphone,
           MenuVideoBonus, NewRegion1Ending, NewWeaponEvolution, IAPPricing, MostWanted, MonthlyCard, Interstitials,
           MissionFunnel, BuyUpgradesWithHardCurrency, RewardBoost);

/// The names of the groups of tests with two, three, four and six variants.
NAMED_ENUM(ABTestToggle, LegacyOff, On, Off);
NAMED_ENUM(ABTestTriple, LegacyOff, A, B, C);
NAMED_ENUM(ABTestQuad, LegacyOff, A, B, C, D);
NAMED_ENUM(ABTestHex, LegacyOff, A, B, C, D, E, F);

inline constexpr int UnassignedABTestGroup = -1;

constexpr bool IsTouchControlTest(ABTest test) {
    return test == ABTest::TouchControl || test == ABTest::TouchControlIphone;
}
