#pragma once

#include <vector>

#include "game/menus/arsenal/stats/WeaponRecommendation.h"
#include "game/menus/arsenal/stats/canvas/UWeaponInfoParam.h"

namespace Menu {

class UWeaponInfoParamComparer;

/// The selected mission's kind and stat targets on the canvas, one row beside each stat.
class UWeaponInfoRecommended : public WeaponRecommendation {
public:
    static void Reflect(engine::Type<UWeaponInfoRecommended>& type);

    /// Clones its first row until each entry has one.
    void SetInit(const std::vector<WeaponParamShow>& entries);

private:
    void ShowMissionKind() override;
    bool FillRows(WeaponData& weapon, LevelData& level, const std::optional<WeaponParams>& upgraded) override;

    /// Authored as in the live block; the rows here are laid out by their own parent.
    engine::Ref<engine::SceneObject> _paramsRoot;
    engine::Ref<engine::CanvasImage> missionImage;
    engine::Ref<engine::TextFace> missionTypeName;
    std::vector<engine::Ref<UWeaponInfoParamComparer>> weaponInfoParamComparers;
};

}  // namespace Menu
