#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/mission/weapon/HitInfo.h"

class WeaponData;

namespace Player {

/// The weapon model in the player's hands. A shot has no projectile: the weapon says what its ray reaches, and deals
/// the damage at once.
class Weapon : public engine::Component {
public:
    using HitInfo = Player::HitInfo;
    using Hits = std::vector<HitInfo>;
    static constexpr float TestDistance = 6000;

    static void Reflect(engine::Type<Weapon>& type);

    /// Nearest first, and never empty. The bullet passes through people and stops at a prop or an obstacle.
    virtual Hits ShootTest(engine::Ray shootRay, engine::LayerMask shootMask);
    virtual void PerformDamages(Hits& hitInfos);
    static HitInfo ComputeHit(Person::Person* person, Hitable* hitable, const engine::RayHit& hit,
                              engine::Vector3 direction, bool miss);
    /// Whether the person is listed already. A body hit that goes on into the heart becomes a heart hit.
    static bool CheckDuplicatedHit(Hits& hitList, const Person::Person* person, const engine::SceneObject& curHit);

    engine::Vector3 GetSpreadDirection(const engine::Ray& shootRay) const;
    void IncreaseSpread();
    void RecoverSpread();

    /// Whether `CustomShoot` shows the shot in place of a tracer.
    virtual bool CustomShootFeedback() const { return false; }
    virtual void CustomShoot(const engine::Ray&) {}
    virtual float KillDelayMultiplier() const { return 1; }
    /// Called half-way through a reload.
    virtual void ReloadFinished() {}
    void FireFeedback();
    /// A muzzle flash that keeps growing in real time while the kill camera runs.
    engine::Routine FireKillCam();

    engine::Ref<WeaponData> Data() const { return _data; }
    /// Also mounts the parts that the upgrades select.
    void SetData(engine::Ref<WeaponData> data);
    /// The clip is part of the model already, so it is not mounted.
    void SetParts(engine::Ref<engine::SceneObject> scope, engine::Ref<engine::SceneObject> muzzle,
                  engine::Ref<engine::SceneObject> clip);

    engine::Ref<engine::SceneObject> Muzzle() const { return _muzzleTarget; }
    /// The point of the mounted scope that the eye looks through.
    engine::Ref<engine::SceneObject> Scope() const { return _scopeTarget; }
    engine::Ref<engine::SceneObject> KillCamBullet() const { return _killCamBullet; }
    float BarrelOffset() const { return _barrelOffset; }
    engine::Vector3 ReloadingPos() const { return _reloadingPosition; }
    engine::Vector3 ReloadingRot() const { return _reloadingRotation; }
    const Framework::AudioClipInfo& ShootSound() const { return _shootSound; }
    const Framework::AudioClipInfo& SilencedShootSound() const { return _silencedShootSound; }
    const Framework::AudioClipInfo& ReloadSound() const { return _reloadSound; }
    const Framework::AudioClipInfo& ReloadSound2() const { return _reloadSound2; }

protected:
    void OnFirstFrame() override;
    virtual void FireInternal();

    static HitInfo Miss(engine::Vector3 origin, engine::Vector3 direction);
    /// A hit on a collider that no ray found.
    static HitInfo HitAt(engine::Collider& collider, engine::Vector3 point, engine::Vector3 direction, HitType type);
    /// The registered people who can still be hit.
    static std::vector<engine::Ref<Person::Person>> LivingPeople();
    /// `damage`, or enough to kill while any hit kills.
    static float DamageTo(const Person::Person& person, float damage);

private:
    void RestartMuzzleFire();

    engine::Ref<engine::SceneObject> _muzzleTarget;
    engine::Ref<engine::SceneObject> _muzzleSlot;
    engine::Ref<engine::SceneObject> _scopeSlot;
    /// No part is mounted there.
    engine::Ref<engine::SceneObject> _clipSlot;
    /// Seconds of the muzzle flash.
    float _fireDuration = 0;
    engine::Ref<engine::SceneObject> _killCamBullet;
    std::string _muzzleFireFxName;
    float _barrelOffset = 0.4f;
    Framework::AudioClipInfo _shootSound, _silencedShootSound, _reloadSound, _reloadSound2;
    engine::Vector3 _reloadingPosition{0.0091f, -0.035f, -0.13f};
    engine::Vector3 _reloadingRotation{10, -34, 35};
    engine::Vector3 muzzlePos{0, -0.5f, 0};
    engine::Vector3 scopePos{0, -0.84f, 0};

    engine::Ref<WeaponData> _data;
    engine::Ref<engine::SceneObject> _scope, _muzzle, _scopeTarget, _muzzleFire;
    /// Where the weapon is on the time axis of its spread curve.
    float _spreadAmount = 0;
};

}  // namespace Player
