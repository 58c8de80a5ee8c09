#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/content/weapons/WeaponParams.h"

namespace engine {
class RangeBase;
class Label;
}  // namespace engine

namespace Menu {

/// One stat of a weapon as a number and three stacked bars: now, after the previewed upgrade, and fully upgraded.
class WeaponInfoParam : public engine::Component {
public:
    using Params = std::optional<WeaponParams>;

    static void Reflect(engine::Type<WeaponInfoParam>& type);

    void SetParams(const Params& current, const Params& upgraded, const Params& maxed);

private:
    float ValueOf(const WeaponParams& stats) const { return stats.GetParamValue(_paramType).value(); }
    float BarOf(float value) const { return _progressCurve.Evaluate((value - _progressMinValue) / _progressMaxValue); }
    std::string TextOf(float value) const;
    void ShowMaxed(float value, const Params& maxed);
    void ShowUpgrade(const WeaponParams& current, const Params& upgraded);

    engine::Ref<engine::Label> _parameterLabel, _upgradeParamLabel;
    engine::Ref<engine::RangeBase> _parameterProgress, _upgradeParamProgress, _maxedParamProgress;
    WeaponParam _paramType{};
    std::string _parameterText, _parameterMaxedText;
    float _progressMinValue = 0;
    float _progressMaxValue = 1;
    engine::Curve _progressCurve;
};

}  // namespace Menu
