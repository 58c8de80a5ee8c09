#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/level/events/EventManager.h"
#include "game/mission/weapon/HitInfo.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine
class CrossHair;
class FakeBullet;
class KillCam;
class SightControl;
class WeaponData;

namespace Player {

namespace Powerup {
class PowerupControl;
}
class CameraMovement;
class Weapon;
class WeaponBob;

/// Everything between the fire button and the weapon: the clip, the cooldown, the reload and the shot. A shot is
/// decided in the frame of the trigger; what the player sees and hears of it is staged afterwards.
class CharacterShooter : public engine::Component {
public:
    static void Reflect(engine::Type<CharacterShooter>& type);

    engine::Event<int> CurrentAmmoChanged;
    /// Where a shot landed that hit neither a person nor a prop first.
    engine::Event<engine::Vector3> ShotMiss;
    engine::Event<> StartReloading, EndReloading;

    /// Automatic fire runs while the button is held; a single shot leaves on release.
    void ShootDown();
    void ShootUp();
    /// Dropped during the cooldown and with an empty clip.
    void Shoot();
    bool CanShoot() const { return _weapon && _coolDownTime <= 0 && _currentAmmo > 0; }
    void ReloadFromButton();
    void ResetAmmo();
    int CurrentAmmo() const { return _currentAmmo; }
    bool IsReloading() const { return _reloading; }

    /// The ray of a shot now: through the screen's centre, shifted by wind and drop.
    engine::Ray AimRay() const;
    /// What a shot would hit now. It fires nothing.
    std::vector<HitInfo> ShootTest();
    /// The living person or intact prop under the aim, tested once a frame.
    const std::optional<HitInfo>& CheckHitTarget();
    void ComputeDistance();
    const std::vector<HitInfo>& LastHits() const { return _hits; }
    const engine::Ray& OffsetRay() const { return _offsetRay; }

    /// Shows the weapon and wires the reload button when the mission starts.
    void HandleEvent(const EventManager::Event& newEvent);

    /// Starts the tracers of the last shot, and the reactions when they arrive.
    void ShowFeedbacks(bool hasWantedPerson);
    void NotifyShot();
    /// Seconds from the last shot to its reactions.
    float KillDelay() const;
    void ShowKillCam();

    /// Moves each hit on a person to the centre of the collider.
    bool NormalizeHitPoints() const { return _normalizeHitPoints; }
    void SetNormalizeHitPoints(bool normalize) { _normalizeHitPoints = normalize; }
    /// A shot that reaches a mission target hits nothing else.
    bool PrioritizeTargets() const { return _prioritizeTargets; }
    void SetPrioritizeTargets(bool prioritize) { _prioritizeTargets = prioritize; }
    bool ShowWeapon() const;
    void SetShowWeapon(bool show);

    engine::Ref<CameraMovement> GetCameraMovement() const { return _cameraMovement; }
    engine::Ref<CrossHair> GetCrossHair() const { return _crossHair; }
    engine::Ref<engine::Camera> ScopeCam() const;
    engine::Ref<SightControl> GetSightControl() const;
    engine::Ref<Powerup::PowerupControl> GetPowerupControl() const { return _powerupControl; }
    engine::Ref<engine::Animator> WeaponAnimation() const { return _weaponAnimation; }
    engine::Ref<Weapon> GetWeapon() const { return _weapon; }

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override { _aimTested = false; }

private:
    void ReplaceCrossHairPlaceholder();
    engine::Routine Start();
    engine::Routine SetPlayerWeapon(engine::Ref<WeaponData> weapon);
    engine::Routine ChangePlayerWeapon(engine::Ref<WeaponData> weapon);
    void OnWeaponChanged(engine::Ref<WeaponData> oldWeapon, engine::Ref<WeaponData> selectedWeapon);
    void OnMissionStart();

    bool IsShotAllowed() const;
    engine::Ray RayFromCentre(engine::Vector2 offset) const;
    engine::Routine PerformShoot();
    void AssistHits();
    void ReportShot();
    void TestFakeShoot();
    void SpendRound();
    void StartReload();
    engine::Routine Reload();
    engine::Routine WeaponReloardFeedback(float seconds);

    void FireTracer(const HitInfo& hit, HitType type);
    float DelayTo(const HitInfo& hit) const;
    engine::Routine ShotFeedback(std::vector<HitInfo> hits, bool hasWantedPerson);
    engine::Routine PelletFeedback(HitInfo hit, bool hasWantedPerson);
    void KillCamHit();

    engine::Ref<CameraMovement> _cameraMovement;
    engine::Ref<WeaponBob> _hand;
    engine::Ref<FakeBullet> _bulletTrail;
    engine::Ref<CrossHair> _crossHair;
    /// These two serve a rig without a cross-hair.
    engine::Ref<engine::Camera> _scopeCam;
    engine::Ref<SightControl> _sightControl;
    engine::LayerMask _distanceMask = 0;
    engine::LayerMask _shootMask = 0;
    /// Authored on the rigs and read by nothing.
    float _distanceViewOffset = 0, _windViewOffset = 0;
    engine::LayerMask _visibilityMask = 0;
    float _shootCoolDown = 0;
    /// Seconds from the last round to the start of the reload.
    float _shootDuration = 0.7f;
    /// Seconds for each unit of distance.
    float _killDelay = 0;
    bool _normalizeHitPoints = false;
    bool _prioritizeTargets = false;

    engine::Ref<WeaponData> _weaponData;
    engine::Ref<Weapon> _weapon;
    engine::Ref<engine::Animator> _weaponAnimation;
    engine::Ref<Powerup::PowerupControl> _powerupControl;
    engine::Ref<KillCam> _killCam;
    float _coolDownTime = 0;
    int _currentAmmo = 0;
    bool _autoFiring = false;
    bool _reloading = false;
    engine::RoutineHandle _reload;
    bool _aimTested = false;
    std::optional<HitInfo> _checkHitOutput;
    std::vector<HitInfo> _hits;
    engine::Ray _offsetRay;
};

/// The shooter of arena scenes.
class PVPCharacterShooter : public CharacterShooter {};

}  // namespace Player
