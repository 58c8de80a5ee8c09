#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

/// The daily window of boosted rewards.
// TODO(#14)
class DailyRewardBoostInterval : public engine::Component {
public:
    bool GetIsEnabled() const { return false; }
    /// Whether the map tells of the running boost.
    static bool ShouldShowEventDescription() { return false; }
    engine::DateTime NextBonusTime() const { return {}; }
    std::string BonusNotificationMessage() const { return {}; }
    engine::DateTime TodayStartTime() const { return {}; }
    engine::TimeSpan Duration() const { return {}; }
};
