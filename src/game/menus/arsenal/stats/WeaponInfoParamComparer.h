#pragma once

#include <optional>

#include "game/content/weapons/WeaponParams.h"
#include "game/menus/arsenal/stats/AbstractWeaponComparer.h"

namespace engine {
class TextFace;
}

namespace Menu {

/// The row of one stat, which shows the mission's target when it has one.
class WeaponInfoParamComparer : public IconWeaponComparer {
public:
    using Params = std::optional<WeaponParams>;

    static void Reflect(engine::Type<WeaponInfoParamComparer>& type);

    /// A target that the previewed upgrade would reach counts as met.
    void SetParams(const Params& current, const Params& recommended, bool required, const Params& upgraded);
    bool ParamIsEnough(const WeaponParams& current, const WeaponParams& recommended) const;
    WeaponParamStatus Status() const override { return _status; }

protected:
    /// What is hidden when the mission has no such target.
    virtual engine::SceneObject& Content() const { return Object(); }

    WeaponParam _paramType{};
    std::string _parameterText;

private:
    engine::Ref<engine::TextFace> _parameterLabel;
    engine::Color _okColor, _okUpgradeColor, _recommendedColor, _requiredColor;
    void UpdateUI();

    Params _currentParams, _upgradedParams, _recommendedParams;
    bool _paramsRequired = false;
    WeaponParamStatus _status = WeaponParamStatus::Ok;
};

}  // namespace Menu
