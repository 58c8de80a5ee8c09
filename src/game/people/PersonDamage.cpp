#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Quality.h"
#include "game/level/props/SimpleGameObjectPool.h"
#include "game/mission/LevelController.h"
#include "game/people/ArenaHits.h"
#include "game/people/Parental.h"
#include "game/people/Person.h"
#include "game/people/PersonTarget.h"

namespace Person {
namespace {

constexpr int BodyDeaths = 5;
constexpr int HeadDeaths = 3;

Parental::Level Gore() {
    return App::GetParental()->GetParentalLevel();
}

Person::Item SpawnEffect(Person::Item original, engine::Vector3 point, engine::Vector3 direction) {
    if (!original) return nullptr;
    const Person::Item effect = engine::Instantiate(original, point, engine::LookRotation(direction));
    effect->SetActive(true);
    return effect;
}

/// What scripts an object, as opposed to what gives it a body, a look or a sound.
bool IsBehaviour(const engine::Component* component) {
    return !dynamic_cast<const engine::RigidBody*>(component) && !dynamic_cast<const engine::Collider*>(component) &&
           !dynamic_cast<const engine::Renderer*>(component) && !dynamic_cast<const engine::AudioSource*>(component) &&
           !dynamic_cast<const engine::AnimationPlayer*>(component);
}

}  // namespace

bool Person::TakeDamages(float damage, KillType type) {
    _currentHealth -= damage * (type == KillType::Body ? _bodyShotDamageMultiplier : _headShotDamageMultiplier);
    ArenaHits::ShowDamage(*this, damage, type);
    // A silenced shot is quiet, but the person it hits is not.
    const auto weapon = LevelController::Instance()->PlayerWeapon();
    if (weapon && weapon->UpgradedParams().Silenced()) EventManager::ThrowEvent(EventManager::EventType::ShotNoise);

    if (_currentHealth <= 0) {
        Kill(type);
        return true;
    }
    if (_increaseAwarenessOnDamage) Object().SendMessage("DamageTaken");
    _onDamageTaken.PerformAction(&Object());
    return false;
}

void Person::Kill(KillType type) {
    if (!_alive) return;
    _currentHealth = 0;
    LevelController::Instance()->lastHitPerson = this;
    // A target's action waits until its death is shown.
    if (!GetComponent<PersonTarget>()) _onKilled.PerformAction(&Object());
    _alive = false;
    _dying = true;
    Killed();

    for (Component* component : Object().GetComponents<Component>()) {
        if (IsBehaviour(component)) component->SetEnabled(component == this || _continuePathWhenDead);
    }
    Object().SendMessage("OnKill");
    if (type != KillType::Body) Object().SendMessage(type == KillType::Heart ? "OnHeartshot" : "OnHeadshot");
}

void Person::Relive() {
    _alive = true;
    _dead = false;
    if (_model) _model->SetLimbsSolid(false, WalkerCollider().Get());
    ResetRightHandAttachment();
}

void Person::DoFeedBack(engine::Vector3 shotPoint, engine::Vector3 shotDirection, engine::SceneObject* hitObject,
                        KillType type) {
    if (_currentHealth <= 0) return KillFeedback(shotPoint, shotDirection, type);
    StartRoutine(DamageFeedBack(shotPoint, shotDirection, hitObject, type));
}

int Person::ChooseDeadType() const {
    return _deadType != 0 ? _deadType : engine::Random::Range(1, BodyDeaths + 1);
}

int Person::ChooseHeadType() const {
    return _headType != 0 ? _headType : engine::Random::Range(1, HeadDeaths + 1);
}

engine::Routine Person::DamageFeedBack(engine::Vector3 shotPoint, engine::Vector3 shotDirection, Item hitObject,
                                       KillType type) {
    if (_alive) {
        if (_animator) {
            _animator->SetInt("DeadType", ChooseDeadType());
            _animator->SetInt("HeadType", ChooseHeadType());
            _animator->SetTrigger(type == KillType::Head ? "HitHead" : "HitBody");
        }
        ArenaHits::ScoreWound(*this, type);
        // Armour, which scales body hits, shows no blood.
        if (_bodyShotDamageMultiplier == 1 || type == KillType::Head) {
            const Item blood = SpawnEffect(Gore().DamageHit(), shotPoint, shotDirection);
            if (blood && hitObject) blood->SetParent(hitObject->Parent());
        }
        Object().SendMessage("DamageHit");
        AWAIT(engine::Seconds(_hitReactionTime));
    }
    Object().SendMessage("DamageHitEnded");
    _body->SetKinematic(isKinematic);
}

void Person::KillFeedback(engine::Vector3 shotPoint, engine::Vector3 shotDirection, KillType type) {
    if (std::exchange(_dead, true)) return;
    if (GetComponent<PersonTarget>()) _onKilled.PerformAction(&Object());
    if (_animator) PlayDeath(type);
    LeaveAttachment(Worn(Slot::LeftHand));
    LeaveAttachment(Worn(Slot::RightHand));
    if (_model) _model->SetLimbsSolid(true, WalkerCollider().Get());
    if (_isOnKillCam) {
        if (_animator) _animator->SetSpeed(1);
        if (!_body->IsKinematic()) StartRoutine(RestoreVelocity());
    }
    SpawnDeathEffects(shotPoint, shotDirection);
    BecomeCorpse();
    FeedbackKilled();
    if (TestController::Switches().BeDeadDisable) StartRoutine(DisableBody());
}

void Person::PlayDeath(KillType type) {
    LevelController& level = *LevelController::Instance();
    switch (type) {
        case KillType::Head: level.ShowHeadShotAnim(ChooseHeadType(), _animator); break;
        case KillType::Heart: level.ShowHeartShotAnim(ChooseDeadType(), _animator); break;
        default: level.ShowBodyShotAnim(ChooseDeadType(), _animator);
    }
    ArenaHits::ScoreKill(*this, type);
    _animator->SetBool("Aim", false);
}

void Person::SpawnDeathEffects(engine::Vector3 shotPoint, engine::Vector3 shotDirection) {
    LevelController& level = *LevelController::Instance();
    const Parental::Level gore = Gore();
    _hitEffect = SpawnEffect(_isOnKillCam ? gore.KillCamHit() : gore.KillHit(), shotPoint, shotDirection);
    if (_hitEffect) level.KillHitPool()->AddObject(_hitEffect);
    if (level.DisableWallBlood() || App::GetQuality()->MaxWallFx() <= 0) return;
    if (const Item splash = SpawnEffect(gore.WallFX(), shotPoint, shotDirection)) level.WallFxPool()->AddObject(splash);
}

engine::Ref<engine::Collider> Person::WalkerCollider() const {
    const Item holder = Object().FindChild("Collider");
    return holder ? holder->GetComponent<engine::Collider>() : nullptr;
}

void Person::BecomeCorpse() {
    if (const Item holder = Object().FindChild("Collider")) {
        engine::Collider& collider = *holder->GetComponent<engine::Collider>();
        if (!_keepColliderActiveAfterDeath) collider.SetTrigger(true);
        if (_deadPhysicsMaterial) collider.SetFriction(*_deadPhysicsMaterial);
    }
    SetGravity(_useGravityWhenDead);
    if (_useGravityWhenDead) SetEnabled(false);
}

void Person::OnFallEnded() {
    _dying = false;
    if (_model) _model->SetLimbsSolid(false, WalkerCollider().Get());
    const Item pool = Gore().GroundFX();
    if (pool && _hitEffect) StartRoutine(GroundFX(pool, _hitEffect));
}

engine::Routine Person::GroundFX(Item effect, Item hitEffect) {
    constexpr float ProbeLength = 10;
    constexpr float HeightAboveGround = 0.05f;
    Item pool;
    while (hitEffect) {
        const engine::Ray down(hitEffect->Position() + engine::Up, -engine::Up);
        if (const auto ground = engine::Physics::Raycast(down, ProbeLength, _groundMask)) {
            if (!pool)
                pool =
                    engine::Instantiate(effect, ground->point, engine::FromEuler(0, engine::Random::Range(0, 360), 0));
            pool->SetPosition(ground->point + engine::Up * HeightAboveGround);
        }
        AWAIT(engine::EndOfFrame());
    }
}

engine::Routine Person::DisableBody() {
    const Item shadow = Object().FindChild("Blob");
    AWAIT(engine::Seconds(2));
    _model->StartKillDisable();
    AWAIT(engine::Seconds(1));
    if (shadow) shadow->SetActive(false);
}

engine::Routine Person::RestoreVelocity() {
    constexpr int Frames = 4;
    for (int frame = 0; frame < Frames; ++frame) {
        _body->SetVelocity(_velocityBkp);
        AWAIT(engine::NextFrame());
    }
}

}  // namespace Person
