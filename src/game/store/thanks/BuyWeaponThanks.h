#pragma once

#include <string>
#include <vector>

#include "game/store/thanks/BuyThanks.h"

namespace engine {
class AudioClip;
class Camera;
class ClipPlayer;
}  // namespace engine
class RifleView;
class WeaponData;
class WeaponDownloadStatus;
class WeaponStore;

namespace Menu {

/// Presents a new weapon's model in a view of its own, and after a moment offers to equip it.
class BuyWeaponThanks : public BuyThanks {
public:
    /// Where the camera stands for one category of weapon.
    struct ViewConfig {
        static void Reflect(engine::Type<ViewConfig>& type);

        float CameraFov = 0;
        /// Authored beside the pose; the camera does not use them.
        engine::Vector2 LookOffset{0};
        float Rotation = 0;
        engine::Vector3 localPos{0};
        engine::Vector3 localAngle{0};
    };

    static void Reflect(engine::Type<BuyWeaponThanks>& type);

    using BuyThanks::Show;
    /// With `beUpdateMax` it celebrates a fully upgraded weapon instead. `goToHub` has no effect.
    void Show(engine::Ref<WeaponData> weapon, const std::string& title, const std::string& note, bool goToHub,
              engine::Callback<> dismissed = {}, bool beUpdateMax = false);
    void OnClickToEquip();
    /// Null without a weapon.
    const ViewConfig* CurrentViewConfig() const;
    void ShowWeapon();

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Present();
    engine::Routine ShowModel();
    engine::Routine ShowButtonLater();

    engine::Ref<engine::SceneObject> _buyThanksTitle;
    engine::Ref<engine::SceneObject> _buyMaxLVTitle;
    engine::Ref<engine::SceneObject> _okButton;
    engine::Ref<engine::SceneObject> _closeButton;
    engine::Ref<engine::SceneObject> _equipButton;
    engine::Ref<engine::SceneObject> _equipedPanel;
    float _equipButtonDelay = 0;
    engine::Ref<WeaponDownloadStatus> _weaponDownload;
    engine::Ref<RifleView> _rifleView;
    engine::Ref<engine::AudioClip> _openSound;
    engine::Ref<engine::SceneObject> _weaponSlot;
    engine::Ref<engine::ClipPlayer> _weaponAni;
    float _animationSpeed = 1;
    engine::Ref<engine::Camera> _camera;
    std::vector<ViewConfig> _viewConfigs;

    engine::Ref<WeaponData> _weapon;
    engine::Ref<WeaponStore> _weaponStoreInstance;
    engine::RoutineHandle _modelRoutine;
    bool beUpgradeMaxLv = false;
};

}  // namespace Menu
