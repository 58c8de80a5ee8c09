#pragma once

#include "game/events/daily/DailyMission.h"
#include "game/ui/windows/PopupWindow.h"

#include <string>

namespace Menu {

// TODO(#14)
class DailyMissionWeaponOffer : public PopupWindow {
public:
    void SetInfo(engine::Ref<WeaponData>, const std::string& /*title*/, const DailyMission::DailyMissionResult&) {}
};

}  // namespace Menu
