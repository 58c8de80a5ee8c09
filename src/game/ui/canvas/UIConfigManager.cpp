/*
 * Holds two authored lists of display settings, one for weapon stats and one for kinds of mission,
 * and finds entries in them by their type. A level's type is first turned into a `MissionType` by
 * `GetMissionInfoType`, whose result is the key for `GetMissionInfoConfig`.
 */
#include "game/ui/canvas/UIConfigManager.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

void UIConfigManager::WeaponInfoConfig::Reflect(engine::Type<WeaponInfoConfig>& type) {
    type.Field("paramType", &WeaponInfoConfig::paramType).Field("paramIcon", &WeaponInfoConfig::paramIcon);
    type.Field("paramName", &WeaponInfoConfig::paramName).Field("paramValueName", &WeaponInfoConfig::paramValueName);
}

void UIConfigManager::MissionInfoConfig::Reflect(engine::Type<MissionInfoConfig>& type) {
    type.Field("levelType", &MissionInfoConfig::levelType).Field("levelName", &MissionInfoConfig::levelName);
    type.Field("paramIcon", &MissionInfoConfig::paramIcon).Field("mapIcon", &MissionInfoConfig::mapIcon);
}

REGISTER_TYPE(UIConfigManager);

void UIConfigManager::Reflect(engine::Type<UIConfigManager>& type) {
    type.Field("weaponInfoConfigList", &UIConfigManager::weaponInfoConfigList);
    type.Field("missionInfoConfigList", &UIConfigManager::missionInfoConfigList);
}

// An empty `type` equals none of the cases and so ends as `主线`, like any level type not named
// here. `index` matters for `Repetition` alone: 0 gives `通缉`, and any other number gives `交火`.
MissionType UIConfigManager::GetMissionInfoType(std::optional<LevelData::Type> type, int index) {
    if (type == LevelData::Type::Special) return MissionType::绝密任务;
    if (type == LevelData::Type::Repetition) return index != 0 ? MissionType::交火 : MissionType::通缉;
    return type == LevelData::Type::Daily ? MissionType::每日任务 : MissionType::主线;
}

const UIConfigManager::WeaponInfoConfig* UIConfigManager::GetWeaponInfoConfig(WeaponData::Param paramType) const {
    // With duplicate entries the first one wins. The pointer leads into the list itself, so it
    // holds only while the list is unchanged.
    const auto found = std::ranges::find(weaponInfoConfigList, paramType, &WeaponInfoConfig::paramType);
    return found == weaponInfoConfigList.end() ? nullptr : &*found;
}

const UIConfigManager::MissionInfoConfig* UIConfigManager::GetMissionInfoConfig(MissionType type) const {
    const auto found = std::ranges::find(missionInfoConfigList, type, &MissionInfoConfig::levelType);
    return found == missionInfoConfigList.end() ? nullptr : &*found;
}
