/*
 * Keeps the place in a looping sequence of missions and takes one mission at a time from
 * preparation to win. Start prepares a mission only while the done flag is up; SetDailyMission
 * then takes the lent weapon from DailyMission and lowers the flag, so a retry keeps both row and
 * weapon. Win schedules the next day, remembers the row, steps the index and raises the flag
 * again. Index, weapon and flag are the player's state, which passes through Save and Load and not
 * through Reflect.
 */
#include "game/events/daily/DailyMissionData.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/daily/DailyMission.h"

REGISTER_TYPE(DailyMissionData);

void DailyMissionData::DailyMissionInfo::Reflect(engine::Type<DailyMissionInfo>& type) {
    type.Field("_usableWeaponCategories", &DailyMissionInfo::_usableWeaponCategories)
        .Field("_missionInfo", &DailyMissionInfo::_missionInfo)
        .Field("_relativeTimeTiers", &DailyMissionInfo::_relativeTimeTiers);
}

void DailyMissionData::RandomLevel::Reflect(engine::Type<RandomLevel>& type) {
    type.Field("_weight", &RandomLevel::_weight).Field("_missionInfo", &RandomLevel::_missionInfo);
}

void DailyMissionData::Reflect(engine::Type<DailyMissionData>& type) {
    type.Base<LevelData>()
        .Field("_mapTitle", &DailyMissionData::_mapTitle)
        .Field("_weaponTierRange", &DailyMissionData::_weaponTierRange)
        .Field("_levelSequence", &DailyMissionData::_levelSequence)
        .Field("_initialSeed", &DailyMissionData::_initialSeed)
        .Field("_startingDailyIndex", &DailyMissionData::_startingDailyIndex);
}

// The loaded scene goes before the index, so the mission on screen stays the answer after Win has
// moved the index: with row 2's scene loaded and the index at 3, this returns row 2. Of rows that
// share a scene, the first is taken.
DailyMissionData::DailyMissionInfo& DailyMissionData::CurrentLevel() {
    if (_levelSequence.empty()) throw engine::ContentError(Describe() + " has no mission");
    const std::string& loaded = engine::Scenes::CurrentName();
    for (DailyMissionInfo& row : _levelSequence) {
        if (row.GetMissionInfo().SceneName() == loaded) return row;
    }
    return _levelSequence.at(CurrentDailyIndex());
}

int DailyMissionData::CurrentDailyIndex() {
    // The zero for an empty sequence avoids a remainder by zero. With 5 rows, an index of 5
    // becomes 0.
    _currentDailyIndex = RowCount() == 0 ? 0 : _currentDailyIndex % RowCount();
    return _currentDailyIndex;
}

void DailyMissionData::SetCurrentDailyIndex(int index) {
    _currentDailyIndex = RowCount() == 0 ? 0 : index % RowCount();
}

std::vector<engine::Ref<WeaponData>> DailyMissionData::UsableWeaponList() {
    const auto& categories = CurrentLevel().UsableWeaponCategories();
    std::vector<engine::Ref<WeaponData>> usable;
    for (const auto& weapon : App::User()->AllWeapons()) {
        const bool category = std::ranges::find(categories, weapon->WeaponCategory()) != categories.end();
        // Both ends of the range count as inside it.
        const bool tier = weapon->MaxTier() >= _weaponTierRange.Min && weapon->MaxTier() <= _weaponTierRange.Max;
        if (category && tier && !weapon->IsSpecial() && !weapon->LimitedAvailability() && !weapon->LockedByTier()) {
            usable.push_back(weapon);
        }
    }
    return usable;
}

std::string DailyMissionData::MapTitle() {
    return engine::Localization::Get(_mapTitle);
}

std::string DailyMissionData::BriefMenus() {
    return engine::Localization::Get(MissionCode() + "BriefMenus");
}

void DailyMissionData::Start() {
    LevelData::Start();
    // A prepared mission that was not won yet is played again as it was.
    if (_dailyMissionDone) SetDailyMission();
}

void DailyMissionData::SetDailyMission() {
    DailyMission& daily = *App::GetDailyMission();
    _dailyMissionWeapon = daily.CurrentDailyWeapon();
    daily.ApplyDailyWeapon();
    // The weapon lent last is left out of the choice: another row may offer one from other categories.
    for (int tried = 0; !_dailyMissionWeapon && tried < RowCount(); ++tried) {
        // With 3 rows and a start at index 1, the tries are rows 2, 0 and 1. If none offers a
        // weapon, the index is back where it began and the weapon stays null.
        SetCurrentDailyIndex(CurrentDailyIndex() + 1);
        _dailyMissionWeapon = daily.GenerateDailyMissionWeapon();
    }
    _dailyMissionDone = false;
    App::SaveGame();
}

void DailyMissionData::Win() {
    LevelData::Win();
    App::GetDailyMission()->ScheduleNext();
    // Taken before the index steps on, or it would point to the next mission. It points into
    // _levelSequence, so that vector must not change while the pointer is in use.
    _lastMissionInfo = &_levelSequence.at(CurrentDailyIndex());
    SetCurrentDailyIndex(CurrentDailyIndex() + 1);
    _dailyMissionDone = true;
    // ScheduleNext saves before the index and the flag have changed, so this second save is what
    // records them.
    App::SaveGame();
}

void DailyMissionData::Skip() {
    // The higher win count also moves RepetitionSeed on, while the row, the lent weapon and the
    // schedule stay as they are.
    SetNumberOfWins(NumberOfWins() + 1);
    ResetRecentFails();
}

Framework::SaveValue DailyMissionData::Save(const Framework::SaveDocument& document) {
    Framework::SaveValue save = LevelData::Save(document);
    Framework::SaveObject& entries = *save.AsObject();
    entries.Set(SaveTag::CurrentDailyIndex, CurrentDailyIndex());
    // With no weapon the entry is left out, and Load then leaves its weapon untouched.
    if (_dailyMissionWeapon) entries.Set(SaveTag::CurrentWeapon, _dailyMissionWeapon->UniqueId());
    entries.Set(SaveTag::DailyMissionDone, _dailyMissionDone);
    return save;
}

void DailyMissionData::Load(const Framework::SaveValue& save, const Framework::SaveDocument& document) {
    LevelData::Load(save, document);
    // The remainder keeps the sign, so a damaged negative index would name no row.
    if (save.Has(SaveTag::CurrentDailyIndex)) {
        SetCurrentDailyIndex(std::max(0, save[SaveTag::CurrentDailyIndex].ToInt()));
    }
    if (save.Has(SaveTag::CurrentWeapon)) {
        _dailyMissionWeapon = App::User()->GetWeaponData(save[SaveTag::CurrentWeapon].ToText());
    }
    if (save.Has(SaveTag::DailyMissionDone)) _dailyMissionDone = save[SaveTag::DailyMissionDone].ToBool();
}

void DailyMissionData::OnDisable() {
    LevelData::OnDisable();
    // Goes back to the authored starting row with the flag up, so the next Start prepares a
    // mission unless Load restores an open one.
    SetCurrentDailyIndex(_startingDailyIndex);
    _dailyMissionWeapon = nullptr;
    _dailyMissionDone = true;
}
