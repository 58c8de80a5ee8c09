#pragma once

#include <vector>

#include "game/menus/map/MapMissionPin.h"
#include "game/menus/map/Region.h"

namespace engine {
class CanvasToggle;
}

namespace Menu {

/// A pin of a region card of the canvas menus. A tap reports the pin's kind to whoever listens.
class UMapMissionPin : public MapMissionPin {
public:
    static void Reflect(engine::Type<UMapMissionPin>& type);

    engine::Ref<engine::CanvasToggle> Toggle() const { return _toggle; }
    void SetLevelType(LevelData::Type type, int repetitionIndex);
    void SetSelectAction(engine::Callback<LevelData::Type, int> handler) { _selectAction = std::move(handler); }
    void OnClickToSelect();

private:
    engine::Ref<engine::CanvasToggle> _toggle;
    engine::Callback<LevelData::Type, int> _selectAction;
};

/// Where a pin of a kind stands on a region card.
struct MissionPinUIConfig {
    NESTED_ENUM(MissionType, 主线, 绝密任务, 每日任务, 据点, 通缉, 爆头, 逃犯, 交火, 靶场);

    static void Reflect(engine::Type<MissionPinUIConfig>& type);

    MissionType missionType = MissionType::主线;
    int repetitionIndex = 0;
    engine::Vector2 localPostion{0};
};

class RegionItemUI;

/// One region's card and the pins on it.
struct RegionItemUIConfig {
    static void Reflect(engine::Type<RegionItemUIConfig>& type);

    engine::Ref<RegionItemUI> regionItemUI;
    std::vector<MissionPinUIConfig> missionPinUIList;
};

/// A region card of the canvas map: a region page whose pins only show which kind is chosen.
class RegionItemUI : public Region {
public:
    struct MissionPinUI {
        static void Reflect(engine::Type<MissionPinUI>& type);

        LevelData::Type pinType = LevelData::Type::Normal;
        int RepetitionIndex = 0;
        engine::Ref<UMapMissionPin> missionPin;
    };

    static void Reflect(engine::Type<RegionItemUI>& type);

    /// Places the configured pins, cloning the first for those the card lacks.
    void SetInit(const RegionItemUIConfig& config);
    void SetSelectLevelType(LevelData::Type type, int repetitionIndex);
    void SetWait(bool wait);

protected:
    void ShowPins() override;

private:
    engine::Ref<engine::SceneObject> regionShow;
    engine::Ref<engine::SceneObject> waitShow;
    std::vector<MissionPinUI> missionPinList;
};

}  // namespace Menu
