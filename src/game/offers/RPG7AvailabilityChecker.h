#pragma once

#include "engine/scene/Component.h"

class LevelData;
class WeaponData;

/// Ties one weapon to one level: the weapon becomes available once the level is completed, and the first win of the
/// level discounts the weapon and makes the end of the mission offer it.
class RPG7AvailabilityChecker : public engine::Component {
public:
    static void Reflect(engine::Type<RPG7AvailabilityChecker>& type);

    bool ShouldShowOffer() const { return _shouldShowOffer; }
    engine::Ref<WeaponData> Weapon() const { return _rpg7Weapon; }
    void OnPopupShow();
    void UpdateAvailability();

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void OnLevelWillWin();

    engine::Ref<LevelData> _the500Level;
    engine::Ref<WeaponData> _rpg7Weapon;
    float _levelWonDiscount = 0;
    bool _shouldShowOffer = false;
};
