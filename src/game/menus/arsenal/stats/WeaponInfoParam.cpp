#include "game/menus/arsenal/stats/WeaponInfoParam.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/RangeBase.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/content/weapons/WeaponData.h"

namespace Menu {

REGISTER_TYPE(WeaponInfoParam);

void WeaponInfoParam::Reflect(engine::Type<WeaponInfoParam>& type) {
    using Self = WeaponInfoParam;
    type.Field("_parameterLabel", &Self::_parameterLabel).Field("_upgradeParamLabel", &Self::_upgradeParamLabel);
    type.Field("_parameterProgress", &Self::_parameterProgress)
        .Field("_upgradeParamProgress", &Self::_upgradeParamProgress);
    type.Field("_maxedParamProgress", &Self::_maxedParamProgress).Field("_paramType", &Self::_paramType);
    type.Field("_parameterText", &Self::_parameterText).Field("_parameterMaxedText", &Self::_parameterMaxedText);
    type.Field("_progressMinValue", &Self::_progressMinValue).Field("_progressMaxValue", &Self::_progressMaxValue);
    type.Field("_progressCurve", &Self::_progressCurve);
}

void WeaponInfoParam::SetParams(const Params& current, const Params& upgraded, const Params& maxed) {
    if (!current) return;
    const float value = ValueOf(*current);
    _parameterLabel->SetText(TextOf(value));
    _parameterProgress->SetValue(BarOf(value));
    ShowMaxed(value, maxed);
    ShowUpgrade(*current, upgraded);
}

std::string WeaponInfoParam::TextOf(float value) const {
    return engine::Localization::Format(_parameterText, value);
}

void WeaponInfoParam::ShowMaxed(float value, const Params& maxed) {
    if (maxed)
        _parameterLabel->SetText(
            engine::Localization::Format(_parameterMaxedText, TextOf(value), TextOf(ValueOf(*maxed))));
    _maxedParamProgress->SetValue(maxed && ValueOf(*maxed) != value ? BarOf(ValueOf(*maxed)) : 0);
}

void WeaponInfoParam::ShowUpgrade(const WeaponParams& current, const Params& upgraded) {
    const bool changes = upgraded && ValueOf(*upgraded) != ValueOf(current);
    _upgradeParamLabel->Object().SetActive(changes);
    _upgradeParamProgress->SetValue(changes ? BarOf(ValueOf(*upgraded)) : 0);
    if (!changes) return;
    _upgradeParamLabel->SetText(TextOf(ValueOf(current.DifferenceTo(*upgraded))));
    // The shorter bar has to be the one in front.
    if (WeaponData::ParamLessIsBetter(_paramType)) {
        _parameterProgress->SetValue(BarOf(ValueOf(*upgraded)));
        _upgradeParamProgress->SetValue(BarOf(ValueOf(current)));
    }
}

}  // namespace Menu
