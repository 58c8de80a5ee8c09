/*
 * Shows the highest tier the region allows, with one of two icons for whether the requirement is
 * met. Setup also keeps the answer, because Status derives its result from it; until Setup has
 * run, the requirement counts as unmet.
 */
#include "game/menus/arsenal/stats/WeaponTierComparer.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"

namespace Menu {

REGISTER_TYPE(WeaponTierComparer);

void WeaponTierComparer::Reflect(engine::Type<WeaponTierComparer>& type) {
    type.Field("_labelMaxTier", &WeaponTierComparer::_labelMaxTier);
    type.Field("_iconCheckmark", &WeaponTierComparer::_iconCheckmark)
        .Field("_iconRequired", &WeaponTierComparer::_iconRequired);
}

void WeaponTierComparer::Setup(bool isRequirementMet, int regionMaxTier) {
    _isRequirementMet = isRequirementMet;
    _iconCheckmark->SetActive(isRequirementMet);
    _iconRequired->SetActive(!isRequirementMet);
    _labelMaxTier->SetText(std::to_string(regionMaxTier));
}

}  // namespace Menu
