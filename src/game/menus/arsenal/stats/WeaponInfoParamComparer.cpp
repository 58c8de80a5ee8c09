/*
 * Compares one stat of a weapon with the mission's target and shows the target in a color that
 * tells the result. SetParams stores all its inputs before it refreshes, so a row is judged on one
 * consistent set. Without a target the content is hidden; otherwise status, icon, text and color
 * are set in turn.
 */
#include "game/menus/arsenal/stats/WeaponInfoParamComparer.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/content/weapons/WeaponData.h"

namespace Menu {

REGISTER_TYPE(WeaponInfoParamComparer);

void WeaponInfoParamComparer::Reflect(engine::Type<WeaponInfoParamComparer>& type) {
    using Self = WeaponInfoParamComparer;
    type.Base<IconWeaponComparer>().Field("_paramType", &Self::_paramType);
    type.Field("_parameterLabel", &Self::_parameterLabel).Field("_parameterText", &Self::_parameterText);
    type.Field("_okColor", &Self::_okColor).Field("_okUpgradeColor", &Self::_okUpgradeColor);
    type.Field("_recommendedColor", &Self::_recommendedColor).Field("_requiredColor", &Self::_requiredColor);
}

void WeaponInfoParamComparer::SetParams(const Params& current, const Params& recommended, bool required,
                                        const Params& upgraded) {
    _currentParams = current;
    _recommendedParams = recommended;
    _paramsRequired = required;
    _upgradedParams = upgraded;
    UpdateUI();
}

void WeaponInfoParamComparer::UpdateUI() {
    const Params &current = _currentParams, &recommended = _recommendedParams, &upgraded = _upgradedParams;
    const bool required = _paramsRequired;
    // The order of the tests matters: recommended is dereferenced only once it is known to hold a
    // value. A target at the stat's default counts as no demand.
    const bool asked =
        current && recommended && !WeaponData::ParamIsDefault(_paramType, recommended->GetParamValue(_paramType));
    Content().SetActive(asked);
    if (!asked) return;

    const bool metNow = ParamIsEnough(*current, *recommended);
    // An empty upgraded means that there is no preview to meet the target.
    const bool metByUpgrade = upgraded && ParamIsEnough(*upgraded, *recommended);
    // If only the previewed upgrade is enough, the status is Ok just as for metNow, and the color
    // alone tells the two apart: _okUpgradeColor instead of _okColor.
    _status = StatusOf(metNow || metByUpgrade, required);
    ShowStatusIcon();
    _parameterLabel->SetText(
        engine::Localization::Format(_parameterText, recommended->GetParamValue(_paramType).value()));
    _parameterLabel->GetElement().SetColor(metNow         ? _okColor
                                           : metByUpgrade ? _okUpgradeColor
                                           : required     ? _requiredColor
                                                          : _recommendedColor);
}

bool WeaponInfoParamComparer::ParamIsEnough(const WeaponParams& current, const WeaponParams& recommended) const {
    return WeaponData::ParamIsEnough(_paramType, current.GetParamValue(_paramType),
                                     recommended.GetParamValue(_paramType));
}

}  // namespace Menu
