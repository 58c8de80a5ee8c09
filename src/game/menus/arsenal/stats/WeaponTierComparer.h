#pragma once

#include "game/menus/arsenal/stats/AbstractWeaponComparer.h"

namespace engine {
class TextFace;
}

namespace Menu {

/// The row that says whether the player's progress allows the weapon's tier.
class WeaponTierComparer : public AbstractWeaponComparer {
public:
    static void Reflect(engine::Type<WeaponTierComparer>& type);

    void Setup(bool isRequirementMet, int regionMaxTier);
    WeaponParamStatus Status() const override { return StatusOf(_isRequirementMet, true); }

private:
    engine::Ref<engine::TextFace> _labelMaxTier;
    engine::Ref<engine::SceneObject> _iconCheckmark, _iconRequired;
    bool _isRequirementMet = false;
};

}  // namespace Menu
