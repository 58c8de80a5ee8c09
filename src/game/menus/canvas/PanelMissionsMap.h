#pragma once

#include <vector>

#include "game/menus/canvas/BasePanel.h"
#include "game/menus/canvas/map/RegionItemUI.h"

namespace Menu {

class MissionInfo;

/// The map panel of the canvas menus: a card for each region, and the mission browser.
class PanelMissionsMap : public BasePanel {
public:
    static constexpr const char* PanelName = "MissionsMap";

    static void Reflect(engine::Type<PanelMissionsMap>& type);

    /// Makes the cards that the configuration lacks from the first, and gives each its region and pins.
    void SetInitRegionItemUI();
    /// Plays the furthest normal mission of the first region, whatever is selected.
    void OnClickToStartGame();
    void OnClickToWatchVideo();

protected:
    void OnEnable() override;

private:
    engine::Ref<MissionInfo> missionInfo;
    std::vector<RegionItemUIConfig> regionItemUICoinfigList;
};

}  // namespace Menu
