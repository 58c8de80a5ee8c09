/*
 * Decides what a shot's ray reaches and deals the damage, and also keeps the spread, the mounted
 * parts and the muzzle flash. ShootTest turns a ray into a list of hits, and PerformDamages takes
 * such a list, hurts people and props, and marks in it who was killed. Both read the weapon's
 * data, as the spread methods do, so SetData has to come first. The flash is created in
 * OnFirstFrame and must exist before any firing feedback.
 */
#include "game/mission/weapon/Weapon.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/tweens/Tweens.h"
#include "game/content/weapons/WeaponData.h"
#include "game/level/events/HitTags.h"
#include "game/level/events/Hitable.h"
#include "game/mission/LevelController.h"
#include "game/mission/RealStepClock.h"
#include "game/mission/sight/Scope.h"
#include "game/people/Person.h"

namespace Player {
namespace {

constexpr float KillCamFlashGrowth = 0.6f;
constexpr float MountedPartScale = 50;
constexpr engine::Vector3 MountedPartAngles{0, 0, 270};

/// The part is turned relative to the slot's parent, but placed and scaled relative to the slot. A scope's position
/// tween is switched off; a muzzle's is left as its template has it.
engine::Ref<engine::SceneObject> Mount(engine::Ref<engine::SceneObject> original, engine::SceneObject& slot,
                                       engine::Vector3 position, bool isSight) {
    const engine::Ref<engine::SceneObject> part = engine::Instantiate(original, slot.Parent());
    if (const auto tween = part->GetComponent<engine::PositionTween>(); tween && isSight) tween->SetEnabled(false);
    part->SetLocalEulerAngles(MountedPartAngles);
    part->SetParent(&slot);
    part->SetLocalScale(engine::Vector3(MountedPartScale));
    part->SetLocalPosition(position);
    return part;
}

}  // namespace

REGISTER_TYPE(Weapon);

void Weapon::Reflect(engine::Type<Weapon>& type) {
    type.Field("_muzzleTarget", &Weapon::_muzzleTarget)
        .Field("_muzzleSlot", &Weapon::_muzzleSlot)
        .Field("_scopeSlot", &Weapon::_scopeSlot)
        .Field("_clipSlot", &Weapon::_clipSlot)
        .Field("_muzzleFireFxName", &Weapon::_muzzleFireFxName)
        .Field("_fireDuration", &Weapon::_fireDuration)
        .Field("_killCamBullet", &Weapon::_killCamBullet)
        .Field("_barrelOffset", &Weapon::_barrelOffset)
        .Field("_shootSound", &Weapon::_shootSound)
        .Field("_silencedShootSound", &Weapon::_silencedShootSound)
        .Field("_reloadSound", &Weapon::_reloadSound)
        .Field("_reloadSound2", &Weapon::_reloadSound2)
        .Field("_reloadingPosition", &Weapon::_reloadingPosition)
        .Field("_reloadingRotation", &Weapon::_reloadingRotation)
        .Field("muzzlePos", &Weapon::muzzlePos)
        .Field("scopePos", &Weapon::scopePos);
}

void Weapon::OnFirstFrame() {
    _muzzleFire = engine::Instantiate(engine::Resources::Load<engine::SceneObject>("Effect/" + _muzzleFireFxName));
    _muzzleFire->SetActive(false);
    // As a child of the muzzle target, the flash follows the barrel; zeroing the local position
    // and rotation aligns it with that target.
    _muzzleFire->SetParent(_muzzleTarget);
    _muzzleFire->SetLocalPosition({});
    _muzzleFire->SetLocalRotation({});
    // The first shot shows it, as does the kill camera's first frame.
    engine::GraphicsDevice::PrepareDraws(*_muzzleFire);
    Object().SetActive(false);
}

void Weapon::SetData(engine::Ref<WeaponData> data) {
    _data = data;
    // The data is stored even when attachments are hidden, because spread and damage depend on it.
    if (LevelController::Instance()->HideWeaponAttachments()) return;
    const WeaponParams stats = data->UpgradedParams();
    SetParts(stats.GetPrefabForPart("Scope"), stats.GetPrefabForPart("Muzzle"), stats.GetPrefabForPart("Clip"));
}

// A missing slot or a null part leaves whatever is mounted there unchanged. A scope template needs
// a Scope component, since its target is read straight after mounting.
void Weapon::SetParts(engine::Ref<engine::SceneObject> scope, engine::Ref<engine::SceneObject> muzzle,
                      engine::Ref<engine::SceneObject> /*clip*/) {
    if (_scopeSlot && scope) {
        engine::Destroy(_scope);
        _scope = Mount(scope, *_scopeSlot, scopePos, true);
        _scopeTarget = _scope->GetComponent<::Scope>()->ScopeTarget();
    }
    if (_muzzleSlot && muzzle) {
        engine::Destroy(_muzzle);
        _muzzle = Mount(muzzle, *_muzzleSlot, muzzlePos, false);
    }
}

// The result is an offset to add to the aim, not a direction of its own. Dropping z and rotating
// into the ray's frame keeps it perpendicular to the aim. With a Spread of 0.02 and a curve value
// of 0.5, the offset is at most 0.01 long.
engine::Vector3 Weapon::GetSpreadDirection(const engine::Ray& shootRay) const {
    const float spread = _data->UpgradedParams().Spread() * _data->SpreadCurve().Evaluate(_spreadAmount);
    const engine::Vector3 offset = engine::Random::InsideUnitSphere() * spread;
    return engine::LookRotation(shootRay.direction) * engine::Vector3(offset.x, offset.y, 0);
}

// The clamp keeps the amount on the curve. With an end time of 1 and a sensitivity of 0.3,
// successive calls from zero give 0.3, 0.6, 0.9 and then 1.
void Weapon::IncreaseSpread() {
    _spreadAmount = engine::Clamp(_spreadAmount + _data->SpreadSensivity(), 0.0f, _data->SpreadCurve().EndTime());
}

// One call recovers one frame's worth of time, so the rate holds only if it runs once a frame. At
// a recovery speed of 0.3, an amount of 0.9 takes three seconds to reach zero.
void Weapon::RecoverSpread() {
    if (_spreadAmount > 0)
        _spreadAmount = std::max(0.0f, _spreadAmount - _data->SpreadRecoverSpeed() * engine::Time::Delta());
}

// Stopping at the first obstacle relies on the ray hits arriving nearest first. For a person, a
// wall and a second person in line, the list holds the first person and the wall.
Weapon::Hits Weapon::ShootTest(engine::Ray shootRay, engine::LayerMask shootMask) {
    const engine::Ray ray(shootRay.origin, shootRay.direction + GetSpreadDirection(shootRay));
    Hits hits;
    for (const engine::RayHit& hit : engine::Physics::RaycastAll(ray, TestDistance, shootMask)) {
        const auto person = hit.Object().GetComponent<Person::Person>();
        const auto prop = hit.Object().GetComponent<Hitable>();
        // The dead neither count as hits nor stop the bullet.
        if (person && !person->IsAlive()) continue;
        // The duplicate check can also change the earlier entry's kill type, so it has to run for
        // every further collider of the same person.
        if (person && !CheckDuplicatedHit(hits, person, hit.collider->Object())) {
            hits.push_back(ComputeHit(person, nullptr, hit, ray.direction, false));
        }
        // An intact prop stops the bullet and a destroyed one lets it through. Without a prop,
        // anything that is not a person counts as an obstacle.
        const bool stopsTheBullet = prop ? !prop->Destroyed() : !person;
        if (!stopsTheBullet) continue;
        hits.push_back(ComputeHit(nullptr, prop, hit, ray.direction, false));
        break;
    }
    // Callers read the first hit without checking. The far point is added only when nothing was
    // hit, not when a bullet leaves a person and flies on.
    if (hits.empty()) hits.push_back(Miss(ray.origin, ray.direction));
    return hits;
}

// A ray that enters the torso and then the heart gives one hit of type Heart, still at the torso's
// entry point. An earlier Head hit stays Head.
bool Weapon::CheckDuplicatedHit(Hits& hitList, const Person::Person* person, const engine::SceneObject& curHit) {
    const auto earlier = std::ranges::find_if(hitList, [&](const HitInfo& hit) { return hit.person == person; });
    if (earlier == hitList.end()) return false;
    if (earlier->killType == KillType::Body && curHit.GetComponent<TagHeart>()) earlier->killType = KillType::Heart;
    return true;
}

HitInfo Weapon::ComputeHit(Person::Person* person, Hitable* hitable, const engine::RayHit& hit,
                           engine::Vector3 direction, bool miss) {
    HitInfo info{
        .person = person, .hitable = hitable, .point = hit.point, .normal = hit.normal, .collider = hit.collider};
    info.direction = direction;
    info.hitType = person ? HitType::Flesh : hitable || !miss ? HitType::Concrete : HitType::None;
    // A miss has no object, so its local point stays at the default and its kill type remains
    // Body. An object with both tags counts as Heart, which is tested last.
    if (const engine::SceneObject* object = info.HitObject()) {
        info.localPoint = object->ToLocalPoint(hit.point);
        if (object->GetComponent<TagHead>()) info.killType = KillType::Head;
        if (object->GetComponent<TagHeart>()) info.killType = KillType::Heart;
    }
    return info;
}

// The point lies TestDistance along the direction, and the normal faces back to the shooter. With
// no collider set, InstantPoint returns this same point.
HitInfo Weapon::Miss(engine::Vector3 origin, engine::Vector3 direction) {
    return ComputeHit(nullptr, nullptr, {.point = origin + direction * TestDistance, .normal = -direction}, direction,
                      true);
}

HitInfo Weapon::HitAt(engine::Collider& collider, engine::Vector3 point, engine::Vector3 direction, HitType type) {
    return {.point = point,
            .normal = direction,
            .collider = collider,
            .localPoint = collider.Object().ToLocalPoint(point),
            .hitType = type,
            .direction = direction};
}

// The list is copied before filtering, so the mission's own list keeps everyone.
std::vector<engine::Ref<Person::Person>> Weapon::LivingPeople() {
    std::vector<engine::Ref<Person::Person>> people = LevelController::Instance()->PersonList();
    std::erase_if(people, [](Person::Person* person) {
        return !person || !person->Object().IsActiveInHierarchy() || !person->IsAlive();
    });
    return people;
}

// While any hit kills, a person with 80 health takes 81, whatever the weapon's damage.
float Weapon::DamageTo(const Person::Person& person, float damage) {
    return LevelController::Instance()->HitKillEnabled ? person.CurrentHealth() + 1 : damage;
}

void Weapon::PerformDamages(Hits& hitInfos) {
    LevelController& mission = *LevelController::Instance();
    const WeaponParams stats = _data->UpgradedParams();
    // Clearing first means the list holds this shot's kills alone.
    mission.GetKillList().Clear();
    for (HitInfo& hit : hitInfos) {
        if (hit.hitable) hit.hitable->Takehit(stats.DamageOutput(), hit.point, hit.normal, hit.direction);
        if (!hit.person) continue;

        // Head and heart hits both earn the headshot bonus: with a damage of 50 and a bonus of 30
        // they deal 80, and a body hit deals 50.
        const bool isVital = hit.killType != KillType::Body;
        const float damage = stats.DamageOutput() + (isVital ? stats.HeadshotDamageBonus() : 0);
        hit.killed = hit.person->TakeDamages(DamageTo(*hit.person, damage), hit.killType);
        // Body kills are marked in the hit but neither scored here nor put on the kill list.
        if (!hit.killed || !isVital) continue;
        hit.killType == KillType::Head ? mission.ComputeHeadshot() : mission.ComputeHeartshot();
        mission.AddToKillList(hit);
    }
}

// The check stays outside the virtual FireInternal, so an override is not reached from here while
// the weapon is hidden.
void Weapon::FireFeedback() {
    if (Object().IsActiveInHierarchy()) FireInternal();
}

void Weapon::FireInternal() {
    RestartMuzzleFire();
}

engine::Routine Weapon::FireKillCam() {
    RestartMuzzleFire();
    RealStepClock clock;
    clock.Restart();
    while (LevelController::Instance()->State() == LevelController::LevelState::KillCam) {
        AWAIT(engine::EndOfFrame());
        // The growth is added to the scale, not multiplied: a flash at scale 1 reaches 2.2 after
        // two seconds.
        _muzzleFire->SetLocalScale(_muzzleFire->LocalScale() + KillCamFlashGrowth * clock.Step());
    }
}

// Switching the object off first makes an effect that is still showing start again.
void Weapon::RestartMuzzleFire() {
    _muzzleFire->SetActive(false);
    _muzzleFire->SetActive(true);
}

}  // namespace Player
