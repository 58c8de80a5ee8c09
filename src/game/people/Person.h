#pragma once

#include <array>
#include <optional>

#include "game/level/events/Action.h"
#include "game/people/BodyRest.h"
#include "game/people/KillType.h"
#include "game/people/PersonModel.h"

namespace engine {
class Animator;
class RigidBody;
}  // namespace engine

namespace Person {

/// A scripted person: builds and dresses its model, keeps its health, and shows its hits and its death.
/// A shot changes health at once through `TakeDamages`; `DoFeedBack` follows when the visible bullet arrives.
class Person : public engine::Component {
public:
    using Item = engine::Ref<engine::SceneObject>;

    /// Templates to wear or carry.
    struct Attachments {
        static void Reflect(engine::Type<Attachments>& type);

        Item AttachToHead;
        Item AttachToBody;
        Item AttachToLeftHand;
        Item AttachToRightHand;
        Item AttachToBelly;
    };

    static void Reflect(engine::Type<Person>& type);

    engine::Event<> Killed;
    engine::Event<> FeedbackKilled;

    float BaseHealth() const { return _health; }
    float CurrentHealth() const { return _currentHealth; }
    void SetCurrentHealth(float health) { _currentHealth = health; }
    float HealthRatio() const { return _currentHealth / _health; }
    void SetMaxHealth(int health);
    bool IsAlive() const { return _alive; }
    /// From its death until its fall has ended.
    bool Dying() const { return _dying; }
    /// The kill camera holds the body still and plays it at half speed until the death is shown.
    void SetIsOnKillCam(bool isOnKillCam);

    engine::Ref<PersonModel> Model() const { return _model; }
    engine::Ref<engine::SceneObject> ModelInstance() const { return _modelInstance; }
    engine::Ref<engine::Animator> GetAnimator() const { return _animator; }
    /// Where the body lies once its death has played; empty while alive.
    const BodyRest& Rest() const { return _rest; }
    /// Where the body will lie in the world once it has fallen, turned and slid to a stop; empty while alive.
    std::vector<BodyRest::Capsule> WhereItWillLie() const;
    /// Where what it has dropped lies, or will come down if it is still falling: each thing as a capsule along its
    /// longest side, on the ground.
    std::vector<BodyRest::Capsule> WhereItsThingsLie() const;
    /// How far a point is from the nearest body that lies, or is falling, in the mission, at most a few metres; one
    /// of that look, a stride less, since one dressed alike would lie beside it as its twin.
    static float RoomAt(engine::Vector3 point, const std::string& look);
    /// The name of the model template it was built from: two of one look are dressed alike.
    const std::string& Look() const { return _look; }
    engine::Ref<engine::SphereCollider> HeadHitCollider() const { return _model->HeadHitCollider(); }
    engine::Ref<engine::Collider> BodyHitCollider() const { return _model->BodyHitCollider(); }
    /// Whether the head is the first thing on those layers that a ray from the point meets.
    bool IsHeadVisibleFrom(engine::Vector3 point, uint32_t layers) const;
    void UpdateColliders();

    /// Answers whether the person is left without health.
    bool TakeDamages(float damage, KillType type);
    bool TakeDamage(float damage) { return TakeDamages(damage, KillType::Body); }
    void DoFeedBack(engine::Vector3 shotPoint, engine::Vector3 shotDirection, engine::SceneObject* hitObject,
                    KillType type);
    void Kill() { Kill(KillType::Head); }
    virtual void Kill(KillType type);
    void KillFeedback(engine::Vector3 shotPoint, engine::Vector3 shotDirection, KillType type);
    void OnFallEnded();
    void Relive();

    // Each of these instantiates a template on the model.
    void AttachToHead(Item original) { Attach(Slot::Head, original); }
    void AttachToBody(Item original) { Attach(Slot::Body, original); }
    void AttachToLeftHand(Item original) { Attach(Slot::LeftHand, original); }
    void AttachToRightHand(Item original) { Attach(Slot::RightHand, original); }
    void AttachToBelly(Item original) { Attach(Slot::Belly, original); }
    static Item CreateAttachemnt(Item original, engine::SceneObject* parent);

    void AttachInstanceToHead(Item item) { AttachInstance(Slot::Head, item); }
    void AttachInstanceToBody(Item item) { AttachInstance(Slot::Body, item); }
    void AttachInstanceToLeftHand(Item item) { AttachInstance(Slot::LeftHand, item); }
    void AttachInstanceToRightHand(Item item) { AttachInstance(Slot::RightHand, item); }
    void AttachInstanceToBelly(Item item) { AttachInstance(Slot::Belly, item); }

    void DestroyHeadAttachment() { engine::Destroy(Worn(Slot::Head)); }
    void DestroyBodyAttachment() { engine::Destroy(Worn(Slot::Body)); }
    void DestroyLeftHandAttachment() { engine::Destroy(Worn(Slot::LeftHand)); }
    void DestroyRightHandAttachment() { engine::Destroy(Worn(Slot::RightHand)); }

    Item RightHandAttachment() const { return _worn[static_cast<size_t>(Slot::RightHand)]; }
    /// Drops the item as a free body.
    void LeaveAttachment(Item item);
    void LeaveRightHandAttachment();
    void ResetRightHandAttachment();
    void TransparentUmbrella();

    void PlayAnimation(std::string trigger);
    /// Forgets the idle variations that have been asked for and not yet begun.
    void ResetIdleTriggers();
    void LookAtTarget(engine::SceneObject* target);
    void SetRiding(bool riding);
    void SetGravity(bool gravity);
    void StopShootFx();

protected:
    static Item Load(const std::string& path);
    /// The model's template. Without one the person is destroyed.
    virtual Item GetPrefab();

    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    std::vector<std::string> _prefabNames;

private:
    enum class Slot { Head, Body, LeftHand, RightHand, Belly };

    void BuildModel(Item prefab);
    void StopPathOnDamage();
    void Animate(const engine::RigidBody& body);
    void VaryIdle();

    // PersonAttachments.cpp
    Item& Worn(Slot slot) { return _worn[static_cast<size_t>(slot)]; }
    engine::Ref<engine::SceneObject> BoneOf(Slot slot) const;
    void Dress(bool female);
    void Attach(Slot slot, Item original);
    void AttachInstance(Slot slot, Item item);

    // PersonDamage.cpp
    int ChooseDeadType() const;
    int ChooseHeadType() const;
    int ChooseDeath(KillType type);
    /// How far the body goes on sliding once dead.
    engine::Vector3 SlideAfterDeath() const;
    /// Turns the body about its feet over the first moments of its fall.
    engine::Routine TurnAsItFalls(float yaw);
    engine::Routine DamageFeedBack(engine::Vector3 shotPoint, engine::Vector3 shotDirection, Item hitObject,
                                   KillType type);
    void PlayDeath(KillType type);
    /// The speed that `LeaveAttachment` gives the thing.
    engine::Vector3 LeaveVelocity(const engine::SceneObject& thing) const;
    void SpawnDeathEffects(engine::Vector3 shotPoint, engine::Vector3 shotDirection);
    /// The collider of the child "Collider", that it walks and bumps with.
    engine::Ref<engine::Collider> WalkerCollider() const;
    void BecomeCorpse();
    engine::Routine GroundFX(Item effect, Item hitEffect);
    engine::Routine DisableBody();
    engine::Routine RestoreVelocity();

    bool _forceToScale = false;
    float _modelScale = 1;
    float _health = 1;
    float _hitReactionTime = 1;
    float _deadFriction = 0;
    Mission::Action _onKilled;
    Mission::Action _onDamageTaken;
    bool _increaseAwarenessOnDamage = true;
    Item _preview;
    float _idleChangeMinTime = 0;
    float _idleChangeMaxTime = 0;
    bool _idleLoop = false;
    bool _idlePlay = true;
    std::string _controllerName = "一般男性";
    std::vector<std::string> _enabledIdles;
    uint32_t _groundMask = 0;
    bool _useGravityWhenDead = false;
    bool _continuePathWhenDead = false;
    bool _keepColliderActiveAfterDeath = false;
    /// The friction that the body collider gets on death.
    std::optional<float> _deadPhysicsMaterial;
    float _headShotDamageMultiplier = 1;
    float _bodyShotDamageMultiplier = 1;
    /// For a scene editor's edit mode, which this game has not.
    bool _lockXZRotation = true;
    bool isKinematic = false;
    /// 0 picks a variant at random.
    int _deadType = 0;
    int _headType = 0;
    Attachments _attachments;
    float _attachmentLeaveSpeed = 1;

    std::array<Item, 5> _worn;
    Item _modelInstance;
    engine::Ref<PersonModel> _model;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::RigidBody> _body;
    float _currentHealth = 0;
    bool _alive = true;
    bool _dying = false;
    /// The death has been shown.
    bool _dead = false;
    float _moveSpeed = 0;
    float _idleTimer = 0;
    bool _isOnKillCam = false;
    engine::Vector3 _velocityBkp;
    Item _hitEffect;
    BodyRest _rest;
    /// Degrees the falling body has yet to turn about its feet.
    float _turnToCome = 0;
    std::string _look;
    /// What it has let fall.
    std::vector<Item> _dropped;
};

/// A person whose model is always the same template.
class PersonFixedModel : public Person {
public:
    static void Reflect(engine::Type<PersonFixedModel>& type);

protected:
    Item GetPrefab() override { return _fixedPrefab; }

private:
    Item _fixedPrefab;
};

}  // namespace Person
