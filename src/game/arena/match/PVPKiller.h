#pragma once

#include "game/arena/match/PVPManBase.h"
#include "game/people/KillType.h"

// TODO(#15)
class PVPKiller : public PVPManBase {
public:
    void ShowBlood(int /*damage*/, KillType /*type*/) {}
    void ShowName() {}
    void SetStrikeBack() {}
};
