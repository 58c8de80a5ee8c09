#pragma once

#include "game/ui/windows/PopupWindow.h"

#include <string>

class LevelData;
class WeaponData;

namespace Menu {

// TODO(#14)
class DailyMissionWeaponPopup : public PopupWindow {
public:
    void SetInfo(engine::Ref<LevelData> /*dailyMission*/, engine::Ref<WeaponData> /*weapon*/) {}
    void SetInfo(const std::string& /*title*/, const std::string& /*content*/) {}
};

}  // namespace Menu
