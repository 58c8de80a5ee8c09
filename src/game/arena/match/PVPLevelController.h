#pragma once

#include "game/mission/LevelController.h"

#include <vector>

class PVPManBase;
class PVPPlayer;

// TODO(#15)
class PVPLevelController : public LevelController {
public:
    void HideKillerDirection() {}
    void ShowKillerDirection(bool /*force*/) {}
    static engine::Ref<PVPLevelController> Instance() { return LevelController::Instance().As<PVPLevelController>(); }

    std::vector<engine::Ref<PVPManBase>> manInScreenList;

    engine::Ref<PVPPlayer> pvpPlayer;

    void ShowPlayerHealth() {}
    void OnScoreChange() {}
};
