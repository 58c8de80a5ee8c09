#pragma once

#include "game/app/singletons/TSingleton.h"

enum class PVPGrade;

/// The arena's season and the player's record in it.
// TODO(#15)
class PVPDataManager : public TSingleton<PVPDataManager> {
public:
    PVPGrade GetPVPGrade() const { return {}; }
    void InitData() {}
    void ResetDataByWeek() {}
    void ClearScoreAction() {}
};
