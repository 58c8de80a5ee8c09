#include "game/events/daily/DailyMissionData.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/daily/DailyMission.h"

REGISTER_TYPE(DailyMissionData);

void DailyMissionData::Reflect(engine::Type<DailyMissionData>& type) {
    type.Base<NormalLevelData>()
        .Field("_initialSeed", &DailyMissionData::_initialSeed)
        .Field("_relativeTimeTiers", &DailyMissionData::_relativeTimeTiers)
        .Field("_usableWeaponCategories", &DailyMissionData::_usableWeaponCategories)
        .Field("_weaponTierRange", &DailyMissionData::_weaponTierRange);
}

std::vector<engine::Ref<WeaponData>> DailyMissionData::UsableWeaponList() const {
    std::vector<engine::Ref<WeaponData>> usable;
    for (const auto& weapon : App::User()->AllWeapons()) {
        const bool category =
            std::ranges::find(_usableWeaponCategories, weapon->WeaponCategory()) != _usableWeaponCategories.end();
        const bool tier = weapon->MaxTier() >= _weaponTierRange.Min && weapon->MaxTier() <= _weaponTierRange.Max;
        if (category && tier && !weapon->IsSpecial() && !weapon->LimitedAvailability() && !weapon->LockedByTier()) {
            usable.push_back(weapon);
        }
    }
    return usable;
}

// TODO(#14): with a sequence of rows, a day without a weapon tries the next rows.
void DailyMissionData::Start() {
    NormalLevelData::Start();
    if (!_dailyMissionDone) return;
    DailyMission& daily = *App::GetDailyMission();
    _dailyMissionWeapon = daily.GenerateDailyMissionWeapon();
    daily.ApplyDailyWeapon();
    _dailyMissionDone = false;
    App::SaveGame();
}

void DailyMissionData::Win() {
    NormalLevelData::Win();
    _dailyMissionDone = true;
    App::GetDailyMission()->ScheduleNext();
    App::SaveGame();
}
