/*
 * Declares a BuyThanks popup that adds a weapon's model, a camera view for its category and a late
 * equip button. Show supplies the weapon, enabling starts the routines and disabling restores what
 * was hidden.
 */
#pragma once

#include <vector>

#include "game/delivery/audio/AudioClipInfo.h"
#include "game/menus/arsenal/stand/WeaponStore.h"
#include "game/store/thanks/BuyThanks.h"

namespace engine {
class Camera;
}

class RifleView;

namespace Menu {

class Control;
class Screen;

/// Celebrates a weapon whose every part has reached its last upgrade. No screen opens it.
class WeaponUpgradeMaxThanks : public BuyThanks {
public:
    struct ViewConfig {
        static void Reflect(engine::Type<ViewConfig>& type);

        float CameraFov = 30;
        // Both are relative to the camera's parent.
        engine::Vector3 localPos, localAngle;
    };

    static void Reflect(engine::Type<WeaponUpgradeMaxThanks>& type);

    void Show(engine::Ref<WeaponData> weapon, const std::string& title, const std::string& note, bool goToHub,
              engine::Callback<> dismissed);
    // Can be called again: it stops the earlier routine and rebuilds the model.
    void ShowWeapon();
    void OnClickToEquip();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    engine::Routine ShowWeaponProcess();
    engine::Routine ShowEquipButton();

    engine::Ref<engine::SceneObject> _equipButton, _equipedPanel, _weaponSlot;
    // In real seconds.
    float _equipButtonDelay = 0;
    engine::Ref<Control> _control;
    engine::Ref<Screen> _hub;
    engine::Ref<RifleView> _rifleView;
    Framework::AudioClipInfo _openSound;
    engine::Ref<engine::Camera> _camera;
    /// One for each category, in their order.
    std::vector<ViewConfig> _viewConfigs;
    float _animationSpeed = 1;

    engine::Ref<WeaponData> _weapon;
    // Null while the weapon is awaited. ShowWeaponProcess destroys the old model before it creates
    // another.
    engine::Ref<WeaponStore> _weaponStoreInstance;
    // Kept from Show until OnDisable reads it.
    bool _goToHub = false;
    engine::RoutineHandle _showing;
};

}  // namespace Menu
