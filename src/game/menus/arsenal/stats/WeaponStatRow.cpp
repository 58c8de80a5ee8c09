/*
 * Turns up to three sets of weapon stats into one row of text and bars. SetParams stores the sets
 * and UpdateUI draws from the stored copies, so the row can be redrawn without new input.
 * Subclasses choose the stat, its range and its text format, and draw the bars in ShowBars.
 */
#include "game/menus/arsenal/stats/WeaponStatRow.h"

#include <tuple>

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/text/Localization.h"
#include "game/content/weapons/WeaponData.h"

namespace Menu {

void WeaponStatRow::Reflect(engine::Type<WeaponStatRow>& type) {
    using Self = WeaponStatRow;
    type.Field("_parameterLabel", &Self::_parameterLabel).Field("_upgradeParamLabel", &Self::_upgradeParamLabel);
    type.Field("_paramType", &Self::_paramType).Field("_progressCurve", &Self::_progressCurve);
    type.Field("_parameterText", &Self::_parameterText).Field("_parameterMaxedText", &Self::_parameterMaxedText);
    type.Field("_progressMinValue", &Self::_progressMinValue).Field("_progressMaxValue", &Self::_progressMaxValue);
}

// The stat type and text format have to be in place before this call, because it draws at once.
void WeaponStatRow::SetParams(const Params& current, const Params& upgraded, const Params& maxed) {
    std::tie(_currentParams, _upgradedParams, _maxedParams) = std::tie(current, upgraded, maxed);
    UpdateUI();
}

void WeaponStatRow::UpdateUI() {
    const Params &current = _currentParams, &upgraded = _upgradedParams, &maxed = _maxedParams;
    // Without current stats there is nothing to compare with, so the row keeps what it last
    // showed.
    if (!current) return;
    // A set that is absent and a set with an equal value count the same: no change to show.
    const auto differs = [&](const Params& other) { return other && ValueOf(*other) != ValueOf(*current); };
    const std::string text = TextOf(*current);
    _parameterLabel->SetText(maxed ? engine::Localization::Format(_parameterMaxedText, text, TextOf(*maxed)) : text);
    _upgradeParamLabel->GetElement().Object().SetActive(differs(upgraded));

    float currentBar = BarOf(*current), upgradedBar = 0;
    if (differs(upgraded)) {
        _upgradeParamLabel->SetText(TextOf(current->DifferenceTo(*upgraded)));
        // Where less is better, bars of 0.6 now and 0.4 after the upgrade reach ShowBars as 0.4
        // and 0.6.
        upgradedBar = BarOf(*upgraded);
        // The shorter bar has to be the one in front.
        if (WeaponData::ParamLessIsBetter(_paramType)) std::swap(currentBar, upgradedBar);
    }
    // A weapon already at its maximum gets 0 here, which leaves the third bar empty.
    ShowBars(currentBar, upgradedBar, differs(maxed) ? BarOf(*maxed) : 0);
}

float WeaponStatRow::BarOf(const WeaponParams& stats) const {
    return _progressCurve.Evaluate((ValueOf(stats) - _progressMinValue) / _progressMaxValue);
}

std::string WeaponStatRow::TextOf(const WeaponParams& stats) const {
    return engine::Localization::Format(_parameterText, ValueOf(stats));
}

}  // namespace Menu
