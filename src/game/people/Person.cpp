/*
 * Sets up a person and runs it from frame to frame. `OnWake` takes the rigid body, picks a model
 * template, builds and dresses the model and sets health; `OnFirstFrame` then registers the person
 * with the level. From there `OnFrame` corrects the body's velocity and feeds the animator, while
 * `OnPhysicsStep` brakes a corpse. `_alive` and `_dead` are separate stages, the second set only
 * once the death has been shown, and the kill camera acts on the time before it. `_body` is used
 * without a test throughout, but the model and animator may be absent.
 */
#include "game/people/Person.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "game/app/time/BackgroundWorker.h"
#include "game/app/utils/RandomUtils.h"
#include "game/content/levels/LevelData.h"
#include "game/mission/LevelController.h"
#include "game/people/MissionDice.h"
#include "game/people/movement/Flee.h"
#include "game/people/movement/FollowPath.h"

REGISTER_TYPE(Person::Person);
REGISTER_TYPE(Person::PersonFixedModel);

namespace Person {
namespace {

constexpr const char* FallbackModel = "new_man/大衣白帽黑人男";
constexpr std::string_view FemaleMark = "女";
constexpr float SmallestUsualScale = 1.2f;
constexpr float BystanderShareOfDamage = 0.5f;
constexpr float SecondsToSettle = 1;
constexpr float KillCamAnimationSpeed = 0.5f;
constexpr float SpeedSmoothing = 10;
constexpr float StandingSpeed = 0.1f;

// Without a `LevelController` no state holds, so people outside a mission are neither held still
// for a briefing nor given idle variations.
bool IsMissionIn(LevelController::LevelState state) {
    return LevelController::Instance() && LevelController::Instance()->State() == state;
}

}  // namespace

void Person::Attachments::Reflect(engine::Type<Attachments>& type) {
    type.Field("AttachToHead", &Attachments::AttachToHead).Field("AttachToBody", &Attachments::AttachToBody);
    type.Field("AttachToLeftHand", &Attachments::AttachToLeftHand)
        .Field("AttachToRightHand", &Attachments::AttachToRightHand);
    type.Field("AttachToBelly", &Attachments::AttachToBelly);
}

void Person::Reflect(engine::Type<Person>& type) {
    // The string is the name the field is known by and need not match the member: `_OnKilled`
    // fills `_onKilled`.
    type.Field("_prefabNames", &Person::_prefabNames)
        .Field("_forceToScale", &Person::_forceToScale)
        .Field("_modelScale", &Person::_modelScale)
        .Field("_health", &Person::_health)
        .Field("_hitReactionTime", &Person::_hitReactionTime)
        .Field("_deadFriction", &Person::_deadFriction)
        .Field("_OnKilled", &Person::_onKilled)
        .Field("_OnDamageTaken", &Person::_onDamageTaken)
        .Field("_increaseAwarenessOnDamage", &Person::_increaseAwarenessOnDamage)
        .Field("_preview", &Person::_preview)
        .Field("_idleChangeMinTime", &Person::_idleChangeMinTime)
        .Field("_idleChangeMaxTime", &Person::_idleChangeMaxTime)
        .Field("_idleLoop", &Person::_idleLoop)
        .Field("_idlePlay", &Person::_idlePlay)
        .Field("_controllerName", &Person::_controllerName)
        .Field("_enabledIdles", &Person::_enabledIdles)
        .Field("_groundMask", &Person::_groundMask)
        .Field("_useGravityWhenDead", &Person::_useGravityWhenDead)
        .Field("_continuePathWhenDead", &Person::_continuePathWhenDead)
        .Field("_keepColliderActiveAfterDeath", &Person::_keepColliderActiveAfterDeath)
        .Field("_deadPhysicsMaterial", &Person::_deadPhysicsMaterial)
        .Field("_headShotDamageMultiplier", &Person::_headShotDamageMultiplier)
        .Field("_bodyShotDamageMultiplier", &Person::_bodyShotDamageMultiplier)
        .Field("_lockXZRotation", &Person::_lockXZRotation)
        .Field("isKinematic", &Person::isKinematic)
        .Field("_deadType", &Person::_deadType)
        .Field("_headType", &Person::_headType)
        .Field("_attachments", &Person::_attachments)
        .Field("_attachmentLeaveSpeed", &Person::_attachmentLeaveSpeed);

    // `Kill` is overloaded, so a plain member pointer would be ambiguous; the lambda settles on
    // the version without arguments.
    type.Method(
            "Kill", +[](Person& person) { person.Kill(); })
        .Method("TakeDamage", &Person::TakeDamage)
        .Method("OnFallEnded", &Person::OnFallEnded)
        .Method("PlayAnimation", &Person::PlayAnimation)
        .Method("LookAtTarget", &Person::LookAtTarget)
        .Method("SetRiding", &Person::SetRiding)
        .Method("SetGravity", &Person::SetGravity)
        .Method("StopShootFx", &Person::StopShootFx)
        .Method("AttachToHead", &Person::AttachToHead)
        .Method("AttachToBody", &Person::AttachToBody)
        .Method("AttachToLeftHand", &Person::AttachToLeftHand)
        .Method("AttachToRightHand", &Person::AttachToRightHand)
        .Method("AttachToBelly", &Person::AttachToBelly)
        .Method("AttachInstanceToLeftHand", &Person::AttachInstanceToLeftHand)
        .Method("AttachInstanceToRightHand", &Person::AttachInstanceToRightHand)
        .Method("LeaveRightHandAttachment", &Person::LeaveRightHandAttachment)
        .Method("DestroyHeadAttachment", &Person::DestroyHeadAttachment)
        .Method("DestroyBodyAttachment", &Person::DestroyBodyAttachment)
        .Method("DestroyLeftHandAttachment", &Person::DestroyLeftHandAttachment)
        .Method("DestroyRightHandAttachment", &Person::DestroyRightHandAttachment);
}

void PersonFixedModel::Reflect(engine::Type<PersonFixedModel>& type) {
    type.Base<Person>().Field("_fixedPrefab", &PersonFixedModel::_fixedPrefab);
}

Person::Item Person::Load(const std::string& path) {
    return engine::Resources::Load<engine::SceneObject>(path);
}

Person::Item Person::GetPrefab() {
    if (_prefabNames.empty()) return nullptr;
    // The pick goes through `MissionDice`, so a generated mission's seed brings back the same
    // person. A name that fails to load is logged and replaced by the fallback, while an empty
    // list gives no template at all.
    if (const Item prefab = Load(MissionDice::Pick(_prefabNames))) return prefab;
    engine::Log::Error("{}上存在旧人物", Object().Name());
    return Load(FallbackModel);
}

void Person::OnWake() {
    if (_preview) _preview->SetActive(false);
    _body = GetComponent<engine::RigidBody>();
    const Item prefab = GetPrefab();
    if (!prefab) return engine::Destroy(&Object());

    _look = prefab->Name();
    // The model must exist before `Dress`, since what is worn is attached to it.
    BuildModel(prefab);
    Dress(prefab->Name().find(FemaleMark) != std::string::npos);
    // Level data overrides the health set on the component: half the required weapon damage,
    // rounded down, so a requirement of 101 gives 50.
    if (const auto level = LevelController::GetLevelData()) {
        SetMaxHealth(engine::FloorToInt(BystanderShareOfDamage * level->WeaponRequirements().Damage()));
    }
    // The body stays under physics for its first second and only then becomes kinematic. From then
    // on `OnFrame` leaves its velocity alone.
    if (isKinematic) BackgroundWorker::Instance()->Play(SecondsToSettle, {this, [this] { _body->SetKinematic(true); }});
    // A timer of -1 lets the first idle variation start as soon as `VaryIdle` allows one;
    // otherwise a random wait comes first.
    _idleTimer = _idlePlay ? -1 : engine::Random::Range(_idleChangeMinTime, _idleChangeMaxTime);
    // A person that can both follow a path and flee must drop the path when hurt, or the two would
    // compete to move it.
    if (GetComponent<FollowPath>() && GetComponent<Flee>()) StopPathOnDamage();
}

void Person::BuildModel(Item prefab) {
    _modelInstance = engine::Instantiate(prefab, &Object());
    // Unless `_forceToScale` is set, a model is never smaller than 1.2: a `_modelScale` of 1 is
    // raised to 1.2, and 1.5 stays.
    const float scale = _forceToScale ? _modelScale : std::max(_modelScale, SmallestUsualScale);
    _modelInstance->SetLocalPose({}, {}, engine::Vector3(scale));
    _model = _modelInstance->GetComponent<PersonModel>();
    _animator = _modelInstance->GetComponent<engine::Animator>();
    if (!_animator) return;
    if (!_controllerName.empty())
        _animator->SetController(engine::Resources::Load<engine::AnimatorController>(_controllerName));
    // Drawn from the engine rather than `MissionDice`, so it takes nothing from a seeded mission's
    // sequence.
    _animator->SetFloat("RandomNumber", engine::Random::Value());
}

// Replaces the whole list of damage actions, including those set in the scene. The method and
// component are given by name, so the strings must follow any renaming.
void Person::StopPathOnDamage() {
    const Mission::ActionElement stop{.Type = Mission::ActionElement::ActionType::CallMethod,
                                      .messageName = "Disable",
                                      .componentName = "FollowPath"};
    _onDamageTaken.Actions = {std::make_shared<Mission::ActionElement>(stop)};
}

void Person::OnFirstFrame() {
    // There is no model when `OnWake` found no template, and such a person must not be registered
    // with the level.
    if (!_modelInstance) return;
    if (const auto level = LevelController::Instance()) level->RegisterPerson(this);
    if (_animator) _animator->SetBool("IdleLoop", _idleLoop);
    UpdateColliders();
}

void Person::UpdateColliders() {
    const auto level = LevelController::Instance();
    if (!level || !_model) return;
    // The scale is set, not multiplied, so repeated calls do not add up. Zero or less leaves the
    // hit zone as it is.
    const auto resize = [](const engine::Collider& zone, float scale) {
        if (scale > 0) zone.Object().SetLocalScale(engine::Vector3(scale));
    };
    resize(*HeadHitCollider(), level->ScalePersonHeadColliders());
    resize(*BodyHitCollider(), level->ScalePersonBodyColliders());
}

bool Person::IsHeadVisibleFrom(engine::Vector3 point, uint32_t layers) const {
    // The line ends at the centre of the head's collider, so the head itself must be what it hits.
    // If `layers` leaves out the head's layer, the answer is false even in plain view.
    const auto hit = engine::Physics::Linecast(point, HeadHitCollider()->Object().Position(), layers);
    return hit && hit->collider == HeadHitCollider().Get();
}

// Also refills current health, so `HealthRatio` is 1 afterwards for any health above zero.
void Person::SetMaxHealth(int health) {
    _health = _currentHealth = static_cast<float>(health);
}

void Person::SetIsOnKillCam(bool isOnKillCam) {
    // Saved before `OnFrame` begins to zero the velocity, since `Animate` needs the speed the
    // person had when the camera took over.
    if (isOnKillCam) _velocityBkp = _body->Velocity();
    _isOnKillCam = isOnKillCam;
}

void Person::OnFrame() {
    engine::RigidBody& body = *_body;
    const bool moved = !body.IsKinematic();
    if (moved && IsMissionIn(LevelController::LevelState::Briefing)) {
        // During the briefing people stand still but may still drop to the ground, so the vertical
        // speed is kept. This comes before `Animate`, which then sees no walking speed.
        body.SetVelocity({0, body.Velocity().y, 0});
        body.SetAngularVelocity({});
    }
    if (_animator) Animate(body);
    // Held in place only until the death is shown; after that the body is free to slide.
    if (moved && _isOnKillCam && !_dead) body.SetVelocity({});
    if (moved && !_alive && !_continuePathWhenDead) body.SetVelocity(engine::Flattened(body.Velocity()));
}

void Person::Animate(const engine::RigidBody& body) {
    // On the kill camera the real velocity is held at zero, so the saved one stands in for it.
    const engine::Vector3 velocity = _isOnKillCam ? _velocityBkp : body.Velocity();
    // Closes a share of the gap each frame, which hides sudden jumps in speed. With a frame of
    // 0.02 s the share is 0.2: from 0 towards 3 it goes to 0.6, then 1.08.
    _moveSpeed = engine::Lerp(_moveSpeed, engine::Length(velocity), SpeedSmoothing * engine::Time::Delta());
    if (!_isOnKillCam) {
        _animator->SetFloat("Speed", _moveSpeed);
        _animator->SetFloat("SpeedY", velocity.y);
        VaryIdle();
    } else if (!_dead) {
        // The slowdown is also handed to the level, together with this person. Once `_dead` is
        // set, neither branch touches the animator's speed again while the kill camera is on.
        _animator->SetSpeed(KillCamAnimationSpeed);
        LevelController::Instance()->SetKillAnimtorSpeed(KillCamAnimationSpeed, this);
    }
}

void Person::VaryIdle() {
    // A minimum time of 0 turns variations off. The early returns also stop the timer, so time
    // spent walking or outside the sniping state does not count towards the next variation.
    if (_moveSpeed >= StandingSpeed || _idleChangeMinTime == 0 || _enabledIdles.empty()) return;
    if (!IsMissionIn(LevelController::LevelState::Sniping)) return;
    if (_idleTimer <= 0) {
        // Someone running away gets no variation, yet a new wait is still drawn, so none fires the
        // moment the running stops.
        const auto flee = GetComponent<Flee>();
        if (!flee || !flee->IsRunning())
            _animator->SetTrigger(_enabledIdles.at(Utils::RandomIndex(_enabledIdles.size())));
        _idleTimer = engine::Random::Range(_idleChangeMinTime, _idleChangeMaxTime);
    }
    _idleTimer -= engine::Time::Delta();
}

void Person::OnPhysicsStep() {
    // The braking force grows with the sliding speed: at speed 3 and a friction of 2 it is 6,
    // against the motion. With the default friction of 0 nothing is added.
    if (_dead) _body->AddForce(-engine::Flattened(_body->Velocity()) * _deadFriction);
}

void Person::PlayAnimation(std::string trigger) {
    if (_animator) _animator->SetTrigger(trigger);
}

// Covers only the triggers in `_enabledIdles`, so one set through `PlayAnimation` under another
// name stays pending.
void Person::ResetIdleTriggers() {
    if (!_animator) return;
    for (const std::string& trigger : _enabledIdles) _animator->ResetTrigger(trigger);
}

void Person::LookAtTarget(engine::SceneObject* target) {
    if (target) Object().LookAt(target->Position());
}

void Person::SetRiding(bool riding) {
    _body->SetKinematic(riding);
    // Gravity is switched on when riding ends, even if it was off before the ride.
    if (!riding) SetGravity(true);
}

void Person::SetGravity(bool gravity) {
    _body->SetUseGravity(gravity);
}

void Person::StopShootFx() {
    if (_model) _model->EndShoot();
}

}  // namespace Person
