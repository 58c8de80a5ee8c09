/*
 * Passes the three values of a stat row, current, upgraded and maxed, on to three progress bars.
 */
#include "game/menus/arsenal/stats/WeaponInfoParam.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/RangeBase.h"

namespace Menu {

REGISTER_TYPE(WeaponInfoParam);

void WeaponInfoParam::Reflect(engine::Type<WeaponInfoParam>& type) {
    type.Base<WeaponStatRow>().Field("_parameterProgress", &WeaponInfoParam::_parameterProgress);
    type.Field("_upgradeParamProgress", &WeaponInfoParam::_upgradeParamProgress);
    type.Field("_maxedParamProgress", &WeaponInfoParam::_maxedParamProgress);
}

// The values go to the bars unscaled, and all three bar references must be set.
void WeaponInfoParam::ShowBars(float current, float upgraded, float maxed) {
    _parameterProgress->SetValue(current);
    _upgradeParamProgress->SetValue(upgraded);
    _maxedParamProgress->SetValue(maxed);
}

}  // namespace Menu
