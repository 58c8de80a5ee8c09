/*
 * Turns the chosen zoom into a target field of view and swaps the hip view for the scope view when
 * the zoom leaves or returns to 1. UpdateZoom is the hub: it reads CurrentZoom, sets _targetFOV,
 * starts SwitchAiming on a crossing and then keeps the zoom in _lastZoom for the next comparison.
 * SwitchAiming runs as a routine with a delay on the way up, and _zooming marks that stretch so
 * that ShootAnimation leaves the scope's recoil out.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/app/App.h"
#include "game/content/profile/Profile.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/hud/screens/HUD.h"
#include "game/mission/LevelController.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/aim/WeaponBob.h"
#include "game/mission/sight/CrossHair.h"
#include "game/mission/sight/SightControl.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/mission/weapon/Weapon.h"

namespace Player {
namespace {

/// Up to here the slider leaves the scope down.
constexpr float SliderDeadZone = 0.05f;
// Base of the slider's curve: just past the dead zone the zoom is a little above this.
constexpr float LeastScopeZoom = 2;
// At 16:9 the scope view takes 1.2 / 1.78, about 0.675, of the screen's width.
constexpr float ScopeWidthInHeights = 1.2f;
constexpr float ScopeRecoilSpeed = 2;

// Needs a running mission with a player; nothing here checks for either.
CharacterShooter& Shooter() {
    return *LevelController::Instance()->GetPlayer();
}

engine::Ref<WeaponData> MissionWeapon() {
    return LevelController::Instance() ? LevelController::Instance()->PlayerWeapon() : nullptr;
}

}  // namespace

// The held weapon's own cross hair takes the place of the one set on this component. UpdateZoom
// expects a SightControl on whichever object comes back.
engine::Ref<engine::SceneObject> CameraMovement::GetCrossHair() const {
    return Shooter().GetCrossHair() ? &Shooter().GetSightControl()->Object() : _crossHair.Get();
}

engine::Ref<engine::SceneObject> CameraMovement::CrossHairView() const {
    return Shooter().GetCrossHair() ? Shooter().GetCrossHair()->CrossHairView() : _crossHairView;
}

bool CameraMovement::EnableWeaponCamera() const {
    return _weaponCamera->Object().IsActiveSelf();
}

void CameraMovement::SetEnableWeaponCamera(bool enable) {
    _weaponCamera->Object().SetActive(enable);
}

// Call this and not GetZoom, which reads the weapon and the HUD unchecked.
float CameraMovement::CurrentZoom() const {
    return MissionWeapon() && LevelController::Instance()->GetHUD() ? GetZoom() : 1;
}

// The order decides who wins: a reload lowers the scope even under an override, and an override
// beats both the zoom level and the slider.
float CameraMovement::GetZoom() const {
    if (Shooter().IsReloading()) return 1;
    if (_overrideZoom) return *_overrideZoom;
    if (!App::UseZoomSlider()) return MissionWeapon()->UpgradedParams().GetZoom(_currentZoomLevel);

    const float slider = LevelController::Instance()->GetHUD()->CurrentZoom();
    if (slider <= SliderDeadZone) return 1;
    // Equal slider steps multiply the zoom by equal factors. With a MaxZoom of 8, the slider at
    // 0.5 gives 2 * 4^0.5 = 4 and at 1 gives 8.
    return LeastScopeZoom * std::pow(MissionWeapon()->UpgradedParams().MaxZoom() / LeastScopeZoom, slider);
}

void CameraMovement::IncreaseZoomLevel() {
    // Level 0 counts as well, so three zoom levels cycle 0, 1, 2, 3, 0.
    _currentZoomLevel = (_currentZoomLevel + 1) % (MissionWeapon()->UpgradedParams().ZoomLevels() + 1);
    UpdateZoom();
}

void CameraMovement::ResetZoom() {
    // Lasts only without a weapon; with one, UpdateZoom works the zoom out afresh.
    _currentZoom = 1;
    UpdateZoom();
}

void CameraMovement::UpdateZoom() {
    if (!MissionWeapon()) return;
    _currentZoom = CurrentZoom();
    // _startingZoom serves as the tangent of half the view angle at zoom 1. If it is 0.5, zoom 1
    // gives about 53 degrees and zoom 4 about 14.
    _targetFOV = RetryNarrowing() * 2 * std::atan(_startingZoom / _currentZoom) * engine::RadiansToDegrees;
    OnZoomToggle(engine::TruncateToInt(_currentZoom));
    // Only a crossing of 1 switches the view; going from 4 to 8 just narrows it.
    if ((_currentZoom == 1 && _lastZoom > 1) || (_currentZoom > 1 && _lastZoom == 1)) ToggleAim();
    GetCrossHair()->GetComponent<SightControl>()->SetZoomFactor(_currentZoom);
    _lastZoom = _currentZoom;
}

// A player who keeps failing with a good enough weapon gets a little more zoom each time.
float CameraMovement::RetryNarrowing() const {
    const engine::Ref<LevelData> level = App::CurrentLevel();
    if (!IsAiming() || !App::DynamicDifficultyEnabled() || !level || level->NumberOfRecentFails() == 0) return 1;
    const engine::Ref<WeaponData> selected = App::User()->SelectedWeapon();
    if (!selected || level->HasRecommendedWeaponParams(selected->UpgradedParams())) return 1;
    // With a factor of 0.9, three fails give 0.729, but a cap of 2 holds it at 0.81.
    return std::pow(_zoomFOVRetryAdjustmentFactor,
                    static_cast<float>(std::min(level->NumberOfRecentFails(), _maxRetryAdjustment)));
}

void CameraMovement::ToggleAim() {
    StartRoutine(SwitchAiming());
}

engine::Routine CameraMovement::SwitchAiming() {
    _zooming = true;
    _weaponBob->SetAiming(IsAiming());
    // Raising the scope waits for the weapon to glide up; lowering it switches at once.
    if (_currentZoom > 1) AWAIT(engine::Seconds(_aimDelay));

    // Read after the wait, so a change of aim during the delay decides which view appears.
    const bool scoped = IsAiming();
    GetCrossHair()->SetLocalPose({}, {}, engine::Vector3(1));
    if (_weaponBob->GetWeapon()) {
        SetEnableWeaponCamera(!scoped);
        // A reload in progress keeps its own clip.
        if (!scoped && !_weaponBob->IsReloading()) Shooter().WeaponAnimation()->Play("WeaponIdle");
    }
    GetCrossHair()->SetActive(scoped);
    CrossHairView()->SetActive(!scoped);
    SquerizeViewport(*GetCamera(), !scoped);
    AudioManager::Instance()->PlayAudio("狙击镜倍率放大", false, 1);
    Framework::AudioSourceExtensions::PlayOneShot(*GetComponent<engine::AudioSource>(), _zoomSwitchSound);
    OnSwitchAiming();
    _zooming = false;
}

void CameraMovement::SquerizeViewport(engine::Camera& camera, bool reset) {
    const float width = reset ? 1 : ScopeWidthInHeights / engine::Screen::Aspect();
    // Centres the strip: a width of 0.675 starts at 0.1625.
    camera.SetViewport({(1 - width) / 2, 0, width, 1});
}

void CameraMovement::ShootAnimation() {
    const auto overlay = GetCrossHair()->GetComponent<engine::ClipPlayer>();
    if (auto* recoil = !_zooming && IsAiming() ? overlay->FindState("SightAnim") : nullptr) {
        recoil->speed = ScopeRecoilSpeed;
        // Rewinds the clip, so a quick second shot kicks from the start again.
        recoil->time = 0;
        overlay->Play("SightAnim");
    }
    // The names must match the clips that WeaponBob adds on its first frame. Other categories play
    // none.
    switch (MissionWeapon()->WeaponCategory()) {
        case WeaponCategory::Pistol: return _weaponBob->fireAnimation->Play("FireShou");
        case WeaponCategory::Shotgun: return _weaponBob->fireAnimation->Play("FireXian");
        case WeaponCategory::AssaultRifle: return _weaponBob->fireAnimation->Play("FireChongfeng");
        default: return;
    }
}

}  // namespace Player
