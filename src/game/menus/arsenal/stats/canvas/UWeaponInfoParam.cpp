/*
 * Sets up a canvas stat row from a list entry and draws its three bars as image fills. SetStat has
 * to come before SetParams of the base class, which reads the type, range and format that are
 * written here.
 */
#include "game/menus/arsenal/stats/canvas/UWeaponInfoParam.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/canvas/CanvasImage.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/delivery/sprites/ImageUtil.h"
#include "game/ui/canvas/UIConfigManager.h"

namespace Menu {

REGISTER_TYPE(UWeaponInfoParam);

void WeaponParamShow::Reflect(engine::Type<WeaponParamShow>& type) {
    type.Field("paramType", &WeaponParamShow::paramType);
    type.Field("minValue", &WeaponParamShow::minValue).Field("maxValue", &WeaponParamShow::maxValue);
}

void UWeaponInfoParam::Reflect(engine::Type<UWeaponInfoParam>& type) {
    using Self = UWeaponInfoParam;
    type.Base<WeaponStatRow>().Field("paramImage", &Self::paramImage).Field("paramName", &Self::paramName);
    type.Field("_parameterProgress", &Self::_parameterProgress)
        .Field("_upgradeParamProgress", &Self::_upgradeParamProgress);
    type.Field("_maxedParamProgress", &Self::_maxedParamProgress);
}

// Changes settings only; the numbers and bars on screen stay as they are until the next SetParams
// or UpdateUI.
void UWeaponInfoParam::SetStat(const WeaponParamShow& entry) {
    _paramType = entry.paramType;
    _progressMinValue = entry.minValue;
    _progressMaxValue = entry.maxValue;
    const auto* config = UIConfigManager::Instance()->GetWeaponInfoConfig(_paramType);
    // The type and range are already set at this point, so a stat without a config still gets
    // correct inputs for its bars, but keeps its earlier icon, name and format.
    if (!config) return;
    ImageUtil::SetSprite(*paramImage, config->paramIcon);
    paramName->SetText(engine::Localization::Get(config->paramName));
    // Stored as it is, unlike the name above, because the base class passes it to
    // Localization::Format together with the value.
    _parameterText = config->paramValueName;
}

void UWeaponInfoParam::ShowBars(float current, float upgraded, float maxed) {
    _parameterProgress->SetFillAmount(current);
    _upgradeParamProgress->SetFillAmount(upgraded);
    _maxedParamProgress->SetFillAmount(maxed);
}

}  // namespace Menu
