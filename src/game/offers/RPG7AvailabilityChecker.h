#pragma once

#include "engine/scene/Component.h"

class WeaponData;

/// Decides when the launcher is on sale.
// TODO(#13)
class RPG7AvailabilityChecker : public engine::Component {
public:
    bool ShouldShowOffer() const { return false; }
    engine::Ref<WeaponData> Weapon() const { return nullptr; }
    void OnPopupShow() {}
};
