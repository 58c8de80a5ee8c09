#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "game/menus/arsenal/stand/TurnTable.h"
#include "game/menus/arsenal/stand/WeaponStore.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

class WeaponDownloadStatus;

/// The showcase of the menus: one weapon on a stand, and a camera that glides between views of its parts.
class RifleView : public engine::Component {
public:
    static void Reflect(engine::Type<RifleView>& type);

    static engine::Ref<RifleView> Instance() { return _instance; }

    /// None clears the stand. A weapon that has yet to be downloaded appears when it has been.
    void ShowWeapon(engine::Ref<WeaponData> weapon, bool animParts = false);
    engine::Ref<WeaponStore> StoreWeapon() const { return _weaponStoreInstance; }
    /// Fits the parts again, after an upgrade.
    void UpdateData();

    /// Looks at the part and, a moment later, fits what its next upgrade would bring.
    void SetPartPreview(const std::string& partName);
    float PartDelayTime() const { return _partDelayTime; }
    void ShowUpgradeFeedback(const std::string& partName);

    /// A part's view locks the stand; any other name gives the base view and frees it.
    void SetView(const std::string& partName);
    void ResetView() { SetView({}); }
    void ViewScope() { SetView("Scope"); }
    void ViewMuzzle() { SetView("Muzzle"); }
    void ViewGrip() { SetView("Grip"); }
    void ViewAmmo() { SetView("Ammo"); }
    void ViewBody() { SetView("Body"); }
    void ViewClip() { SetView("Clip"); }
    void SetCustomView(engine::Ref<engine::SceneObject> view, bool lockRotation);

    /// None is the popup camera. Without a weapon on the stand, this waits for one.
    void SwitchToCamera(engine::Ref<engine::Camera> camera, float angle, std::optional<float> fromAngle = {});
    void SwitchToMainCamera();
    void SetFovForAspect() {}

    bool HasFocus() const { return _turnTable->HasFocus(); }
    void SetHasFocus(bool dragged) { _turnTable->SetHasFocus(dragged); }

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override { EndFlash(); }

private:
    struct CameraSwitch {
        engine::Ref<engine::Camera> camera;
        float angle = 0;
        std::optional<float> fromAngle;
    };

    void ClearStand();
    void PutOnStand(WeaponData& weapon);
    void AwaitDownload(WeaponData& weapon);
    void ActivateOnly(engine::Camera& camera);
    void SetGlow(bool on);
    engine::Vector3 LayoutOffset() const;
    void MoveCamera();
    void ReadDebugKeys();
    engine::Routine FitPartLater(std::string partName, WeaponStore::Template prefab);
    engine::Routine Flash();
    void ShowFlash(float strength);
    void EndFlash();

    static inline engine::Ref<RifleView> _instance;

    engine::Ref<engine::Camera> _camera, _popupCamera;
    std::vector<engine::Ref<engine::Camera>> _cameras;
    float _lookSpeed = 0;
    float _moveTime = 0;
    engine::Ref<TurnTable> _turnTable;
    float _partDelayTime = 0;
    engine::Ref<engine::SceneObject> _baseView;
    engine::Vector3 _lookAtOffset;
    engine::Curve _upgradeFeedbackCurve;
    float _upgradeFeedbackSpeed = 1;
    engine::Color _upgradeFeedbackColor;
    engine::Ref<WeaponDownloadStatus> _weaponDownloadStatus;
    /// Added to the views under the alternate menu layout.
    engine::Vector3 _baseOffestPos, _scopeOffestPos, _muzzleOffestPos, _gripOffestPos, _ammoOffestPos, _clipOffestPos;
    /// Authored with the showcase; neither is used, the body's view taking the base offset.
    engine::Ref<engine::SceneObject> _viewContext;
    engine::Vector3 _bodyOffestPos;

    engine::Ref<engine::SceneObject> _targetView, _customView;
    engine::Vector3 _velocity;
    engine::Ref<WeaponStore> _weaponStoreInstance;
    engine::Ref<WeaponData> _weapon, _pendingWeapon;
    engine::Ref<RifleViewPreset> _currentViewPreset;
    std::optional<CameraSwitch> _scheduledSwitch;
    engine::RoutineHandle _preview, _flash;
    std::vector<engine::Ref<engine::Material>> _flashing;
};
