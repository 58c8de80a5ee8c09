/*
 * Declares a component that holds one weapon, its model and a wait for a model that can't be
 * created yet. RefreshWeapon starts the work and OnFrame finishes it.
 */
#pragma once

#include "game/menus/arsenal/stand/PendingWeapon.h"
#include "game/menus/arsenal/stand/WeaponStore.h"

namespace engine {
class TextFace;
}

class WeaponDownloadStatus;

/// One weapon's model in a reward cell, drawn by the interface's camera among its widgets.
class WeaponShowContent : public engine::Component {
public:
    static void Reflect(engine::Type<WeaponShowContent>& type);

    void RefreshWeapon(engine::Ref<WeaponData> weapon);
    // Null until the first model is created. While a new weapon is awaited it is still the
    // previous one's model.
    engine::Ref<WeaponStore> RewardWeapon() const { return _rewardWeapon; }
    // The scale is ignored.
    void SetWeaponScale(float /*scale*/) {}

protected:
    void OnFrame() override;

private:
    void ShowModel();
    void DrawOverOwnWindow();

    engine::Ref<WeaponDownloadStatus> _weaponDownloadStatus;
    engine::Ref<engine::SceneObject> _weaponShow;
    engine::Ref<engine::TextFace> _weaponName;

    engine::Ref<WeaponData> _weaponData;
    engine::Ref<WeaponStore> _rewardWeapon;
    PendingWeapon _pendingWeapon;
};
