#pragma once

#include "game/menus/arsenal/stats/WeaponStatRow.h"

namespace engine {
class CanvasImage;
}

namespace Menu {

class UWeaponInfoParam;

/// UWeaponInfo::WeaponParamShow: a stat that the canvas block shows, and the range of its bars.
struct WeaponParamShow {
    static void Reflect(engine::Type<WeaponParamShow>& type);

    WeaponParam paramType{};
    float minValue = 0;
    float maxValue = 1;
    /// Made when it is first needed.
    engine::Ref<UWeaponInfoParam> weaponInfoParam;
};

/// A stat row on the canvas, which takes its icon and texts from `UIConfigManager`.
class UWeaponInfoParam : public WeaponStatRow {
public:
    static void Reflect(engine::Type<UWeaponInfoParam>& type);

    void SetStat(const WeaponParamShow& entry);

private:
    void ShowBars(float current, float upgraded, float maxed) override;

    engine::Ref<engine::CanvasImage> paramImage, _parameterProgress, _upgradeParamProgress, _maxedParamProgress;
    engine::Ref<engine::TextFace> paramName;
};

}  // namespace Menu
