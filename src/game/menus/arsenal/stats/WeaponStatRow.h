#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "game/content/weapons/WeaponParams.h"

namespace engine {
class TextFace;
}

namespace Menu {

/// One stat of a weapon as a number and three stacked bars: now, after the previewed upgrade, and fully upgraded.
class WeaponStatRow : public engine::Component {
public:
    using Params = std::optional<WeaponParams>;

    static void Reflect(engine::Type<WeaponStatRow>& type);

    void SetParams(const Params& current, const Params& upgraded, const Params& maxed);
    void UpdateUI();

protected:
    /// Each from 0 to 1.
    virtual void ShowBars(float current, float upgraded, float maxed) = 0;

    WeaponParam _paramType{};
    std::string _parameterText;
    float _progressMinValue = 0;
    float _progressMaxValue = 1;

private:
    float ValueOf(const WeaponParams& stats) const { return stats.GetParamValue(_paramType).value(); }
    float BarOf(const WeaponParams& stats) const;
    std::string TextOf(const WeaponParams& stats) const;

    engine::Ref<engine::TextFace> _parameterLabel, _upgradeParamLabel;
    std::string _parameterMaxedText = "MaxedParamFormat";
    engine::Curve _progressCurve;
    Params _currentParams, _upgradedParams, _maxedParams;
};

}  // namespace Menu
