#pragma once

#include <optional>

#include "game/content/weapons/WeaponParams.h"
#include "game/menus/arsenal/stand/WeaponStore.h"

namespace engine {
class Camera;
}

class WeaponDownloadStatus;

/// One weapon's model in a reward cell, seen by a camera of the cell's own.
class WeaponView : public engine::Component {
public:
    struct ViewConfig {
        static void Reflect(engine::Type<ViewConfig>& type);

        ::WeaponCategory WeaponCategory{};
        float CameraFov = 0;
        engine::Vector2 LookOffset;
        engine::Vector3 Rotation;
    };

    static void Reflect(engine::Type<WeaponView>& type);

    engine::Ref<WeaponData> Weapon() const { return _weapon; }
    void SetWeapon(engine::Ref<WeaponData> weapon);

    /// The view that is authored for the weapon's category. Nothing applies it.
    const std::optional<ViewConfig>& ViewOverride() const { return _viewOverride; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void ShowModel();

    engine::Ref<engine::SceneObject> _weaponSlot, _background;
    engine::Ref<engine::Camera> _camera;
    ViewConfig _defaultView;
    std::vector<ViewConfig> _viewOverrides;
    engine::Ref<WeaponDownloadStatus> _weaponDownloadStatus;

    engine::Ref<WeaponData> _weapon, _pendingWeapon;
    engine::Ref<WeaponStore> _weaponStoreInstance;
    std::optional<ViewConfig> _viewOverride;
};
