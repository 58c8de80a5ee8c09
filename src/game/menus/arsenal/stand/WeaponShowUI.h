#pragma once

#include "game/menus/arsenal/stand/PendingWeapon.h"
#include "game/menus/arsenal/stand/WeaponStore.h"

namespace engine {
class Camera;
class ClipPlayer;
class TextFace;
}  // namespace engine

class WeaponDownloadStatus;

namespace Menu {

class PopupWindow;

/// The turning model of the weapon that a popup sells or gives.
class WeaponShowUI : public engine::Component {
public:
    static void Reflect(engine::Type<WeaponShowUI>& type);

    void SetWeapon(engine::Ref<WeaponData> weapon);
    /// Otherwise it is the popup that the showcase lies in.
    void SetParentPopup(engine::Ref<PopupWindow> popup) { popupWindow = popup; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void ShowModel();

    engine::Ref<WeaponData> _weapon;
    engine::Ref<engine::TextFace> _weaponName;
    engine::Ref<engine::SceneObject> _weaponSlot;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ClipPlayer> _weaponAni;
    engine::Ref<WeaponDownloadStatus> _weaponDownloadStatus;

    engine::Ref<WeaponStore> _weaponStoreInstance;
    PendingWeapon _pendingWeapon;
    engine::Ref<PopupWindow> popupWindow;
};

}  // namespace Menu
