#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "game/app/singletons/TSingleton.h"

enum class PVPGrade;

/// The arena's season and the player's record in it.
// TODO(#15)
class PVPDataManager : public TSingleton<PVPDataManager> {
public:
    PVPGrade GetPVPGrade() const { return {}; }
    engine::DateTime GetPVPEndTime() const { return {}; }
    /// The time left in the season as the arena writes it.
    static std::string FormatTimeSpanByPVP(engine::TimeSpan /*left*/) { return {}; }
    void InitData() {}
    void ResetDataByWeek() {}
    void ClearScoreAction() {}
};
