#pragma once

#include "engine/scene/Component.h"
#include "game/app/save/ISaveable.h"

class WeaponData;

/// Schedules the daily mission.
// TODO(#14)
class DailyMission : public engine::Component, public Framework::ISaveable {
public:
    static bool DailyMissionsEnabled() { return false; }
    struct DailyMissionResult {
        float Discount = 0;
    };

    engine::Ref<WeaponData> CurrentDailyWeapon() const { return nullptr; }
    bool CanPlayDailyMission() const { return false; }
    std::string FormatedTimeLeft() const { return {}; }
    engine::Ref<WeaponData> GenerateDailyMissionWeapon() { return nullptr; }
    bool WillOfferWeapon() const { return false; }
    DailyMissionResult GetDailyMissionResult(engine::Ref<WeaponData>, float /*totalTime*/, float /*timeSpent*/) {
        return {};
    }
    void Load(const Framework::SaveValue&, const Framework::SaveDocument&) override {}
    Framework::SaveValue Save(const Framework::SaveDocument&) override { return Framework::SaveObject(); }
};
