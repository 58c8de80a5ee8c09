/*
 * Keeps one weapon on a turntable and eases a camera toward the view of the part in question.
 * ShowWeapon clears the stand, then either builds the model or leaves the weapon pending for
 * OnFrame to try again. Other methods set _targetView, and MoveCamera closes in on it frame by
 * frame. Part views come from the weapon's own preset, so SetView does nothing without one.
 * Previews and upgrade flashes are routines that a newer request cuts short.
 */
#include "game/menus/arsenal/stand/RifleView.h"

#include "engine/assets/Material.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/GlowEffect.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/app/utils/SceneUtils.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/Quality.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"

REGISTER_TYPE(RifleView);

namespace {

using PartView = RifleViewPreset::RifleViewEnum;

}  // namespace

void RifleView::Reflect(engine::Type<RifleView>& type) {
    type.Field("_camera", &RifleView::_camera)
        .Field("_popupCamera", &RifleView::_popupCamera)
        .Field("_cameras", &RifleView::_cameras);
    type.Field("_lookSpeed", &RifleView::_lookSpeed).Field("_moveTime", &RifleView::_moveTime);
    type.Field("_turnTable", &RifleView::_turnTable).Field("_partDelayTime", &RifleView::_partDelayTime);
    type.Field("_baseView", &RifleView::_baseView).Field("_lookAtOffset", &RifleView::_lookAtOffset);
    type.Field("_upgradeFeedbackCurve", &RifleView::_upgradeFeedbackCurve);
    type.Field("_upgradeFeedbackSpeed", &RifleView::_upgradeFeedbackSpeed);
    type.Field("_upgradeFeedbackColor", &RifleView::_upgradeFeedbackColor);
    type.Field("_weaponDownloadStatus", &RifleView::_weaponDownloadStatus);
    type.Field("_baseOffestPos", &RifleView::_baseOffestPos).Field("_scopeOffestPos", &RifleView::_scopeOffestPos);
    type.Field("_muzzleOffestPos", &RifleView::_muzzleOffestPos).Field("_gripOffestPos", &RifleView::_gripOffestPos);
    type.Field("_ammoOffestPos", &RifleView::_ammoOffestPos).Field("_clipOffestPos", &RifleView::_clipOffestPos);
    type.Field("_bodyOffestPos", &RifleView::_bodyOffestPos).Field("_viewContext", &RifleView::_viewContext);
    type.Method("SetView", &RifleView::SetView).Method("ResetView", &RifleView::ResetView);
}

void RifleView::OnWake() {
    _instance = this;
    _targetView = _baseView;
    _turnTable->Object().SetActive(false);
    ActivateOnly(*_camera);
    SetGlow(false);
}

void RifleView::OnFrame() {
    if (_pendingWeapon && _pendingWeapon->IsReady()) {
        ShowWeapon(_pendingWeapon);
        // ShowWeapon puts the weapon back here if its model still cannot be created. Clearing it
        // ends the wait, or the same attempt would be repeated every frame.
        _pendingWeapon = nullptr;
    }
    if (_scheduledSwitch && _weapon) {
        engine::Log::Info("Apply schedule");
        // Taken out before the call, so that the request is applied once.
        const CameraSwitch scheduled = *std::exchange(_scheduledSwitch, std::nullopt);
        SwitchToCamera(scheduled.camera, scheduled.angle, scheduled.fromAngle);
    }
    MoveCamera();
    ReadDebugKeys();
}

void RifleView::ShowWeapon(engine::Ref<WeaponData> weapon, bool /*animParts*/) {
    // The weapon already on the stand is not rebuilt, so changed parts go through UpdateData. None
    // gets past this check and clears both the stand and any wait.
    if (weapon && weapon == _weapon) return;
    _pendingWeapon = nullptr;
    ClearStand();
    if (weapon && WeaponStore::CanCreate(*weapon)) {
        PutOnStand(*weapon);
    } else if (weapon) {
        AwaitDownload(*weapon);
    }
    // Must come after AwaitDownload, which checks whether the weapon was selected before this
    // call.
    if (_weaponDownloadStatus) _weaponDownloadStatus->SetSelectedWeapon(weapon);
}

void RifleView::ClearStand() {
    // Stopped before the weapon goes, since FitPartLater uses the instance after its wait without
    // a check.
    _preview.Stop();
    WeaponStore::Remove(std::exchange(_weaponStoreInstance, nullptr));
    // PutOnStand moved the preset out of the weapon, so it has to be destroyed separately.
    if (_currentViewPreset) engine::Destroy(&_currentViewPreset->Object());
    _currentViewPreset = nullptr;
    _weapon = nullptr;
    _turnTable->Object().SetActive(false);
}

void RifleView::PutOnStand(WeaponData& weapon) {
    _weapon = &weapon;
    _weaponStoreInstance = WeaponStore::Create(weapon, _turnTable->Object(), true);
    _weaponStoreInstance->AddAdditionalModel();
    // The views must not turn with the stand.
    _currentViewPreset = _weaponStoreInstance->ViewPreset();
    if (_currentViewPreset) {
        _currentViewPreset->Object().SetParent(&Object());
        Utils::ResetLocal(_currentViewPreset->Object());
    }
    _turnTable->Object().SetActive(true);
    _turnTable->ResetRotation();
    // Needs the new preset in place, as SetView returns without one. A custom view stays through a
    // change of weapon.
    if (!_customView) ResetView();
    if (_weaponDownloadStatus) _weaponDownloadStatus->beShowError = false;
}

void RifleView::AwaitDownload(WeaponData& weapon) {
    _pendingWeapon = &weapon;
    // An error is shown only if the weapon is ready, still cannot be created and was already the
    // selected one, as on the retry from OnFrame.
    if (_weaponDownloadStatus && weapon.IsReady() && _weaponDownloadStatus->SelectedWeapon() == &weapon)
        _weaponDownloadStatus->beShowError = true;
    weapon.Request();
    // ClearStand has dropped the preset, so ResetView would do nothing here.
    if (!_customView) _targetView = _baseView;
}

void RifleView::UpdateData() {
    if (_weaponStoreInstance) _weaponStoreInstance->SetData(_weapon);
}

void RifleView::SetPartPreview(const std::string& partName) {
    if (!_weapon) return;
    SetView(partName);
    // Without this, a part fitted by an earlier preview would stay on while the next one is shown.
    _weaponStoreInstance->ResetParts();
    _preview.Stop();
    const auto selected = App::User()->SelectedWeapon();
    if (!selected || partName.empty()) return;
    _preview = StartRoutine(
        FitPartLater(partName, selected->GetUpgradedParamsForPart(partName, 1).GetPrefabForPart(partName)));
}

engine::Routine RifleView::FitPartLater(std::string partName, WeaponStore::Template prefab) {
    AWAIT(engine::Seconds(_partDelayTime));
    _weaponStoreInstance->SetPart(partName, prefab);
}

void RifleView::ShowUpgradeFeedback(const std::string& partName) {
    if (!_weaponStoreInstance) return;
    EndFlash();
    for (engine::SceneObject* slot : _weaponStoreInstance->GetSlots(partName)) {
        for (engine::Renderer* renderer : slot->GetComponentsInChildren<engine::Renderer>()) {
            std::ranges::copy(renderer->OwnMaterials(), std::back_inserter(_flashing));
        }
    }
    if (!_flashing.empty()) _flash = StartRoutine(Flash());
}

engine::Routine RifleView::Flash() {
    if (!App::GetQuality()->DisableRenderEffects()) SetGlow(true);
    // Lasts one second divided by the speed, so a speed of 2 takes half a second. It runs on game
    // time and stands still while that is paused.
    for (float time = 0; time < 1;) {
        ShowFlash(_upgradeFeedbackCurve.Evaluate(time));
        time += engine::Time::Delta() * _upgradeFeedbackSpeed;
        AWAIT(engine::NextFrame());
    }
    // The colours keep the last step's; only an interrupted flash is put out.
    _flashing.clear();
    if (_camera) SetGlow(false);
}

void RifleView::ShowFlash(float strength) {
    // Fades from clear to the feedback colour: with an alpha of 0.8, a strength of 0.5 gives 0.4.
    // A material that has only _ReflectColor keeps its own hue and takes just this alpha.
    const engine::Color flash = engine::Lerp(engine::Color::Clear(), _upgradeFeedbackColor, strength);
    for (engine::Material* material : _flashing) {
        // ClearStand leaves a flash running, so a material may have gone with its weapon.
        if (!material) continue;
        if (material->HasProperty("_AddColor")) {
            material->SetColor("_AddColor", flash);
        } else if (material->HasProperty("_ReflectColor")) {
            material->SetColor("_ReflectColor", material->GetColor("_ReflectColor").WithAlpha(flash.a));
        }
    }
}

void RifleView::EndFlash() {
    _flash.Stop();
    ShowFlash(0);
    _flashing.clear();
    // SetGlow uses the camera unchecked, so the check is made here, where OnDisable also leads.
    if (_camera) SetGlow(false);
}

void RifleView::SetGlow(bool on) {
    if (const auto glow = _camera->GetComponent<engine::GlowEffect>()) glow->SetEnabled(on);
}

void RifleView::SetView(const std::string& partName) {
    if (!_currentViewPreset) return;
    const PartView view = RifleViewPreset::ViewOfPart(partName);
    _targetView = _currentViewPreset->View(view);
    _currentViewPreset->Activate(view);
    _turnTable->SetLock(view != PartView::Base);
    // A preview that came due after this would stay on the weapon as if it had been bought.
    if (view == PartView::Base) _preview.Stop();
}

// None goes back to _baseView, not to the preset's base, and lets a new weapon reset the view
// again. Without lockRotation the stand's lock stays as it is.
void RifleView::SetCustomView(engine::Ref<engine::SceneObject> view, bool lockRotation) {
    _targetView = view ? view : _baseView;
    _customView = view;
    if (lockRotation) _turnTable->SetLock(true);
}

void RifleView::SwitchToCamera(engine::Ref<engine::Camera> camera, float angle, std::optional<float> fromAngle) {
    if (!_weapon) {
        // There is one slot, so a later request replaces the waiting one. OnFrame repeats the call
        // once a weapon is on the stand.
        _scheduledSwitch = {camera, angle, fromAngle};
        return;
    }
    if (!camera) camera = _popupCamera;
    ActivateOnly(*camera);
    const engine::Vector3 base =
        (_currentViewPreset ? _currentViewPreset->View(PartView::Base) : _baseView)->Position();
    // Centred at x 0 with the base view's height and depth, then aimed at the weapon. This is set
    // once; MoveCamera moves only _camera.
    camera->Object().SetPosition({0, base.y, base.z});
    camera->Object().LookAt(_weaponStoreInstance->Object().Position() + _lookAtOffset);
    if (fromAngle) _turnTable->SetCurrentAngle(*fromAngle);
    _turnTable->SetFixedAngle(angle);
}

void RifleView::SwitchToMainCamera() {
    // A switch still waiting for a weapon would otherwise take over from the main camera later.
    _scheduledSwitch.reset();
    ActivateOnly(*_camera);
    _turnTable->SetFixedAngle({});
}

void RifleView::ActivateOnly(engine::Camera& camera) {
    // Only cameras in this list are switched off; one missing from it would stay on beside the new
    // one.
    for (engine::Camera* other : _cameras) {
        if (other && other != &camera) other->Object().SetActive(false);
    }
    camera.Object().SetActive(true);
}

engine::Vector3 RifleView::LayoutOffset() const {
    if (!TestController::Switches().ChangeUIDirection) return {};
    const std::pair<PartView, engine::Vector3> offsets[] = {{PartView::Scope, _scopeOffestPos},
                                                            {PartView::Muzzle, _muzzleOffestPos},
                                                            {PartView::Clip, _clipOffestPos},
                                                            {PartView::Ammo, _ammoOffestPos},
                                                            {PartView::Grip, _gripOffestPos}};
    // The target itself is matched against the preset's views, so no part name has to be kept. A
    // target that matches none, such as a custom view, gets the base offset.
    for (const auto& [view, offset] : offsets) {
        if (_currentViewPreset && _targetView == _currentViewPreset->View(view)) return offset;
    }
    return _baseOffestPos;
}

void RifleView::MoveCamera() {
    if (!_targetView) _targetView = _baseView;
    engine::SceneObject& camera = _camera->Object();
    const float delta = engine::Time::Delta();
    // Covers a share of the remaining turn each frame: a look speed of 5 and a frame of 0.02
    // seconds give a tenth, so the turn slows as it nears the view.
    camera.SetRotation(engine::Slerp(camera.Rotation(), _targetView->Rotation(), _lookSpeed * delta));
    // SmoothDamp keeps its speed in _velocity between frames, so a new target bends the glide
    // instead of starting it from rest.
    camera.SetPosition(
        engine::SmoothDamp(camera.Position(), _targetView->Position() + LayoutOffset(), _velocity, _moveTime, delta));
}

void RifleView::ReadDebugKeys() {
    using enum engine::Key;
    constexpr std::pair<engine::Key, const char*> KeyViews[] = {{Q, ""},     {W, "Scope"}, {E, "Muzzle"}, {R, "Grip"},
                                                                {T, "Ammo"}, {Y, "Body"},  {U, "Clip"}};
    for (const auto& [key, partName] : KeyViews) {
        if (engine::Input::KeyDown(key)) SetView(partName);
    }
}
