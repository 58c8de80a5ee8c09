#pragma once

#include "game/menus/arsenal/stats/WeaponStatRow.h"

namespace engine {
class RangeBase;
}

namespace Menu {

/// A stat row whose bars are progress bars.
class WeaponInfoParam : public WeaponStatRow {
public:
    static void Reflect(engine::Type<WeaponInfoParam>& type);

private:
    void ShowBars(float current, float upgraded, float maxed) override;

    engine::Ref<engine::RangeBase> _parameterProgress, _upgradeParamProgress, _maxedParamProgress;
};

}  // namespace Menu
