#pragma once

#include "game/app/singletons/TSingleton.h"

/// The arena's season and the player's record in it.
// TODO(#15)
class PVPDataManager : public TSingleton<PVPDataManager> {
public:
    void InitData() {}
    void ResetDataByWeek() {}
    void ClearScoreAction() {}
};
