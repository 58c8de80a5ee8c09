#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/content/levels/LevelData.h"
#include "game/content/weapons/WeaponData.h"

/// The kind of mission that the canvas screens name.
NAMED_ENUM(MissionType, 主线, 绝密任务, 每日任务, 据点, 通缉, 爆头, 逃犯, 交火, 靶场);

/// The icons and text keys that the canvas screens use for weapon stats and kinds of mission.
class UIConfigManager : public engine::Component {
public:
    struct WeaponInfoConfig {
        static void Reflect(engine::Type<WeaponInfoConfig>& type);

        WeaponData::Param paramType{};
        std::string paramIcon, paramName, paramValueName;
    };
    struct MissionInfoConfig {
        static void Reflect(engine::Type<MissionInfoConfig>& type);

        MissionType levelType = MissionType::主线;
        std::string levelName, paramIcon;
        /// Authored; the map draws its own pins.
        std::string mapIcon;
    };

    static void Reflect(engine::Type<UIConfigManager>& type);
    static engine::Ref<UIConfigManager> Instance() { return _instance; }

    /// `index` tells the repeatable missions apart.
    static MissionType GetMissionInfoType(std::optional<LevelData::Type> type, int index);
    /// Null when there is no entry.
    const WeaponInfoConfig* GetWeaponInfoConfig(WeaponData::Param paramType) const;
    const MissionInfoConfig* GetMissionInfoConfig(MissionType type) const;

protected:
    void OnWake() override { _instance = this; }

private:
    static inline engine::Ref<UIConfigManager> _instance;

    std::vector<WeaponInfoConfig> weaponInfoConfigList;
    std::vector<MissionInfoConfig> missionInfoConfigList;
};
