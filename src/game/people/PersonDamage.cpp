#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Quality.h"
#include "game/level/props/SimpleGameObjectPool.h"
#include "game/mission/LevelController.h"
#include "game/people/ArenaHits.h"
#include "game/people/Parental.h"
#include "game/people/Person.h"
#include "game/people/PersonModel.h"
#include "game/people/PersonTarget.h"

namespace Person {
namespace {

constexpr int BodyDeaths = 5;
constexpr int HeadDeaths = 3;
/// Nearer than this, and two bodies lie side by side.
constexpr float SideBySide = 1;
/// Further apart than this, and two people cannot fall onto each other.
constexpr float BeyondReach = 5;
/// How far off those who still stand a body keeps, so that they have room to fall in turn.
constexpr float RoomToFall = 0.15f;
/// How far about the feet a falling body may turn to come to lie clear of others, least first, and how fast.
constexpr float FallTurns[] = {0, 15, -15, 30, -30, 45, -45, 60, -60, 90, -90};
constexpr float TurnSeconds = 0.4f;

/// Another's body where it lies, is falling to or stands, and whether it lies there looking like the one who now dies.
struct Neighbour {
    std::vector<BodyRest::Capsule> body;
    bool twin = false;
};

/// How a fall that comes to lie there would look: clear, lying beside a twin, or through another body.
struct Landing {
    float overlap = 0;
    bool besideTwin = false;

    /// The lower, the better; falls through bodies go by how far.
    int Rank() const { return overlap > 0 ? 2 : besideTwin ? 1 : 0; }
};

/// The people of the mission within that reach of a point: the dead whose bodies lie, or are falling, and, when asked,
/// the living, where they stand.
std::vector<engine::Ref<Person>> PeopleNear(engine::Vector3 point, float reach, bool living) {
    std::vector<engine::Ref<Person>> near;
    for (const auto& other : LevelController::Instance()->PersonList()) {
        if (!other || !other->Object().IsActiveInHierarchy()) continue;
        if (other->IsAlive() ? !living || !other->Model() : other->Rest().Empty()) continue;
        if (engine::Distance(other->Object().Position(), point) <= reach) near.push_back(other);
    }
    return near;
}

/// How far below a thing the ground may be for it to come down on it.
constexpr float FarthestFall = 20;
/// How much further a thing goes once down, as it rolls or slides to rest.
constexpr float RollsOnceDown = 0.05f;

/// Where a loose thing will lie: it comes down from where it is at the speed it has, under gravity alone, and lies
/// along its longest side as it is turned now, or, falling end first, may topple any way. None with no ground under it.
std::optional<BodyRest::Capsule> WhereItLands(const engine::SceneObject& thing, engine::Vector3 velocity,
                                              engine::LayerMask ground) {
    const auto collider = thing.GetComponentInChildren<engine::Collider>();
    if (!collider) return {};
    const engine::Shape shape = collider->WorldShape();
    const engine::Bounds bounds = shape.GetBounds();
    const auto below = engine::Physics::Raycast(engine::Ray(bounds.center, -engine::Up), FarthestFall, ground);
    if (!below) return {};
    const float drop = std::max(bounds.Min().y - below->point.y, 0.0f), gravity = -engine::Physics::Gravity.y;
    const float seconds = (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * gravity * drop)) / gravity;
    const engine::Vector3 down = engine::Flattened(bounds.center + velocity * seconds) + engine::Up * below->point.y;

    // Its sides: a box's own, else those of the room it takes.
    engine::Vector3 halves = bounds.extents;
    engine::Quaternion turn = engine::AngleAxis(0, engine::Up);
    if (shape.form == engine::Shape::Form::Box) halves = shape.size, turn = shape.rotation;
    const int longest = halves.x >= halves.y && halves.x >= halves.z ? 0 : halves.y >= halves.z ? 1 : 2;
    engine::Vector3 axis(0);
    axis[longest] = 1;
    const engine::Vector3 along = engine::Flattened(turn * axis);
    const float width = std::max({halves[(longest + 1) % 3], halves[(longest + 2) % 3]}) + RollsOnceDown;
    if (engine::Length(along) < 0.5f) return BodyRest::Capsule{down, down, halves[longest] + RollsOnceDown};
    const engine::Vector3 reach = engine::Normalized(along) * std::max(halves[longest] - width, 0.0f);
    return BodyRest::Capsule{down - reach, down + reach, width};
}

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
    _dropped.clear();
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

int Person::ChooseDeath(KillType type) {
    const bool head = type == KillType::Head;
    const std::string_view trigger = head ? "KillHead" : "KillBody", kind = head ? "HeadType" : "DeadType";
    const int authored = head ? _headType : _deadType, variants = head ? HeadDeaths : BodyDeaths;
    const auto restAfter = [&](int variant) { return BodyRest::OfDeath(*_animator, Object(), trigger, kind, variant); };

    std::vector<Neighbour> neighbours;
    // Those who still stand count as well: a body that fell across the feet of one would have him fall into it.
    for (const auto& other : PeopleNear(Object().Position(), BeyondReach, true)) {
        if (other == this) continue;
        if (other->IsAlive()) {
            std::vector<BodyRest::Capsule> standing =
                BodyRest::AsPosed(other->Model()->Object(), other->Object()).Placed(other->Object());
            for (BodyRest::Capsule& capsule : standing) capsule.radius += RoomToFall;
            neighbours.push_back({std::move(standing)});
        } else
            neighbours.push_back({other->WhereItWillLie(), other->Look() == _look});
        // So do the things that others have dropped, and those that it drops as it dies, where they will come down:
        // a body that came down on one would lie through it, since a death is a clip.
        for (const BodyRest::Capsule& thing : other->WhereItsThingsLie()) neighbours.push_back({{thing}});
    }
    for (const Slot hand : {Slot::LeftHand, Slot::RightHand}) {
        Item held = Worn(hand);
        if (!held) continue;
        if (const auto collider = held->GetComponentInChildren<engine::Collider>()) held = collider->Object();
        if (const auto lands = WhereItLands(*held, LeaveVelocity(*held), _groundMask)) neighbours.push_back({{*lands}});
    }
    int chosen = authored;
    if (authored == 0 && neighbours.empty()) chosen = engine::Random::Range(1, variants + 1);
    if (authored != 0 || neighbours.empty()) {
        _rest = restAfter(chosen);
        return chosen;
    }

    // Bodies do not collide: each death is a clip. The fall is drawn from those that come to lie clear of the bodies
    // and things near by, turning as little as may be on the way down; else from those that at least lie beside a
    // twin rather than through anyone; else it is the one that lies least through them.
    struct Fall {
        int variant;
        float yaw;
        Landing landing;
    };
    std::vector<BodyRest> rests;
    std::vector<Fall> falls;
    const engine::Vector3 slide = SlideAfterDeath();
    for (int variant = 1; variant <= variants; ++variant) {
        rests.push_back(restAfter(variant));
        for (const float yaw : FallTurns) {
            const std::vector<BodyRest::Capsule> body = rests.back().Placed(Object(), slide, yaw);
            Landing landing;
            for (const Neighbour& neighbour : neighbours) {
                landing.overlap = std::max(landing.overlap, BodyRest::Overlap(body, neighbour.body));
                landing.besideTwin |= neighbour.twin && BodyRest::Gap(body, neighbour.body) < SideBySide;
            }
            falls.push_back({variant, yaw, landing});
        }
    }
    const auto better = [](const Fall& one, const Fall& other) {
        if (one.landing.Rank() != other.landing.Rank()) return one.landing.Rank() < other.landing.Rank();
        if (one.landing.Rank() == 2 && one.landing.overlap != other.landing.overlap)
            return one.landing.overlap < other.landing.overlap;
        return std::abs(one.yaw) < std::abs(other.yaw);
    };
    const Fall best = std::ranges::min(falls, better);
    std::vector<const Fall*> fitting;
    for (const Fall& fall : falls)
        if (!better(best, fall)) fitting.push_back(&fall);
    const Fall& fall = *fitting.at(engine::Random::Range(0, static_cast<int>(fitting.size())));
    chosen = fall.variant;
    _rest = rests.at(chosen - 1);
    _turnToCome = fall.yaw;
    if (fall.yaw != 0) StartRoutine(TurnAsItFalls(fall.yaw));
    return chosen;
}

engine::Routine Person::TurnAsItFalls(float yaw) {
    for (float turned = 0; turned < TurnSeconds;) {
        AWAIT(engine::NextFrame());
        const float step = std::min(engine::Time::Delta(), TurnSeconds - turned);
        turned += step;
        _turnToCome -= yaw * step / TurnSeconds;
        Object().SetRotation(engine::AngleAxis(yaw * step / TurnSeconds, engine::Up) * Object().Rotation());
    }
    _turnToCome = 0;
}

std::vector<BodyRest::Capsule> Person::WhereItWillLie() const {
    // A dead body slides on against its brake from the speed it has now, as far as that speed times its mass over the
    // brake, and ends the turn it has begun.
    engine::Vector3 slide;
    if (!_alive && !_body->IsKinematic() && !_useGravityWhenDead && _deadFriction > 0)
        slide = engine::Flattened(_body->Velocity()) * (_body->Mass() / _deadFriction);
    return _rest.Placed(Object(), slide, _turnToCome);
}

std::vector<BodyRest::Capsule> Person::WhereItsThingsLie() const {
    std::vector<BodyRest::Capsule> things;
    for (const Item& thing : _dropped) {
        const auto body = thing ? thing->GetComponent<engine::RigidBody>() : nullptr;
        if (!body) continue;
        if (const auto lands = WhereItLands(*thing, body->Velocity(), _groundMask)) things.push_back(*lands);
    }
    return things;
}

engine::Vector3 Person::SlideAfterDeath() const {
    // The brake of a dead body takes off speed in proportion to it, so it stops as far off as that.
    if (_body->IsKinematic() || _useGravityWhenDead || _deadFriction <= 0) return {};
    return engine::Flattened(_isOnKillCam ? _velocityBkp : _body->Velocity()) * (_body->Mass() / _deadFriction);
}

float Person::RoomAt(engine::Vector3 point, const std::string& look) {
    const BodyRest::Capsule there{point, point, 0};
    float room = BeyondReach;
    for (const auto& body : PeopleNear(point, BeyondReach, false)) {
        const float gap = BodyRest::Gap({there}, body->WhereItWillLie());
        room = std::min(room, body->Look() == look ? gap - SideBySide : gap);
    }
    return room;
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
    const Item held[] = {Worn(Slot::LeftHand), Worn(Slot::RightHand)};
    for (const Item& item : held) LeaveAttachment(item);
    if (_model) {
        _model->SetLimbsSolid(true, WalkerCollider().Get());
        for (const Item& item : held)
            if (item) _model->LetThrough(*item);
    }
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
    const int variant = ChooseDeath(type);
    switch (type) {
        case KillType::Head: level.ShowHeadShotAnim(variant, _animator); break;
        case KillType::Heart: level.ShowHeartShotAnim(variant, _animator); break;
        default: level.ShowBodyShotAnim(variant, _animator);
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
    if (_model) _model->LetThroughWhatLimbsTouch();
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
