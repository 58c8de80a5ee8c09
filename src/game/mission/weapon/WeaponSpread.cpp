/*
 * Splits one shot into pellets. ShootTest aims a limited number of them at people and then props
 * inside the cone, one each at most, and sends the rest along random rays. The angle stored in an
 * aimed record is what PerformDamages later turns into a damage share, together with the distance
 * from the player, so both passes must use the same spread.
 */
#include "game/mission/weapon/WeaponSpread.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/app/utils/NumberUtils.h"
#include "game/content/weapons/WeaponData.h"
#include "game/level/events/Hitable.h"
#include "game/mission/LevelController.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/people/Person.h"

namespace Player {

REGISTER_TYPE(WeaponSpread);

void WeaponSpread::Reflect(engine::Type<WeaponSpread>& type) {
    type.Base<Weapon>().Field("_headShotChance", &WeaponSpread::_headShotChance);
    type.Field("_visibilityMask", &WeaponSpread::_visibilityMask);
}

// The caller's mask is ignored; the line-of-sight tests and the random rays use _visibilityMask
// instead.
Weapon::Hits WeaponSpread::ShootTest(engine::Ray shootRay, engine::LayerMask) {
    const WeaponParams stats = Data()->UpgradedParams();
    const Utils::Range budget = Data()->SpreadMaxHits();
    // Averaging two draws favours the middle of the range. Draws of 3 and 5 give 4 aimed pellets,
    // cut to 3 if the weapon fires only 3.
    const int aimedPellets =
        std::min(engine::RoundToInt((budget.RandomValue() + budget.RandomValue()) / 2), stats.ShotCount());

    Hits hits;
    const auto aimAtEach = [&](const auto& candidates) {
        for (const auto& candidate : candidates) {
            if (std::ssize(hits) >= aimedPellets || !candidate) continue;
            if (const std::optional<HitInfo> pellet = PelletFor(*candidate, shootRay, stats.Spread()))
                hits.push_back(*pellet);
        }
    };
    // The order gives people first call on the aimed pellets. With 8 pellets, 3 of them aimed, and
    // two people and one prop hit, the loop below adds 5 random ones. It adds one even for a shot
    // count of zero.
    aimAtEach(LivingPeople());
    aimAtEach(LevelController::Instance()->HitableList());
    while (std::ssize(hits) < std::max(1, stats.ShotCount())) hits.push_back(RandomPellet(shootRay, stats.Spread()));
    return hits;
}

std::optional<HitInfo> WeaponSpread::PelletFor(Person::Person& person, const engine::Ray& shootRay,
                                               float spread) const {
    engine::Collider& body = *person.BodyHitCollider();
    const float angle = engine::Angle(shootRay.direction, body.Object().Position() - shootRay.origin);
    // Spread is measured from the axis of the shot, so it is half the full width of the cone.
    if (angle > spread) return std::nullopt;

    std::optional<HitInfo> pellet;
    // A successful roll picks a random point inside the head sphere. If that point is hidden, the
    // pellet falls back to the body and is no headshot.
    if (engine::Random::Value() <= _headShotChance) {
        engine::SphereCollider& head = *person.HeadHitCollider();
        const engine::Vector3 point = head.Object().Position() + engine::Random::InsideUnitSphere() * head.Radius();
        pellet = PelletIfVisible(head, point, shootRay.origin, HitType::Flesh);
        if (pellet) pellet->headshot = true;
    }
    if (!pellet) pellet = PelletIfVisible(body, body.Object().Position(), shootRay.origin, HitType::Flesh);
    if (!pellet) return std::nullopt;
    pellet->person = person;
    pellet->angle = angle;
    return pellet;
}

std::optional<HitInfo> WeaponSpread::PelletFor(Hitable& prop, const engine::Ray& shootRay, float spread) const {
    const engine::Vector3 position = prop.Object().Position();
    const float angle = engine::Angle(shootRay.direction, position - shootRay.origin);
    const auto collider = prop.Object().GetComponentInChildren<engine::Collider>(engine::Inactive::Include);
    if (angle > spread || !collider) return std::nullopt;

    std::optional<HitInfo> pellet = PelletIfVisible(*collider, position, shootRay.origin, HitType::Concrete);
    if (!pellet) return std::nullopt;
    pellet->hitable = prop;
    pellet->angle = angle;
    return pellet;
}

std::optional<HitInfo> WeaponSpread::PelletIfVisible(engine::Collider& collider, engine::Vector3 point,
                                                     engine::Vector3 origin, HitType type) const {
    // The line runs from the target back to the muzzle; anything it meets in the mask hides the
    // target.
    if (engine::Physics::Linecast(point, origin, _visibilityMask)) return std::nullopt;
    return HitAt(collider, point, engine::Normalized(origin - point), type);
}

HitInfo WeaponSpread::RandomPellet(const engine::Ray& shootRay, float spread) const {
    // A point in a disc one unit ahead, scaled by the tangent, keeps the ray within the spread: 45
    // degrees gives a disc of radius 1.
    const engine::Vector2 offset = engine::Random::InsideUnitCircle() * std::tan(spread * engine::DegreesToRadians);
    const engine::Ray ray(shootRay.origin, engine::LookRotation(shootRay.direction) * engine::Vector3(offset, 1));
    if (const auto hit = engine::Physics::Raycast(ray, TestDistance, _visibilityMask)) {
        return ComputeHit(nullptr, nullptr, *hit, ray.direction, false);
    }
    HitInfo miss = Miss(ray.origin, ray.direction);
    miss.direction = shootRay.direction;
    return miss;
}

void WeaponSpread::PerformDamages(Hits& hitInfos) {
    LevelController& mission = *LevelController::Instance();
    const WeaponParams stats = Data()->UpgradedParams();
    for (HitInfo& hit : hitInfos) {
        // Runs from 1 on the axis to 0 at the edge of the cone: with a spread of 10, an angle of 5
        // gives 0.5.
        const float centredness = Utils::LinearTranfer(hit.angle, 0, stats.Spread(), 1, 0);
        const float distance = engine::Distance(hit.point, mission.GetPlayer()->Object().Position());
        const float share =
            Data()->DamageOverDistanceCurve().Evaluate(distance) * Data()->DamageFalloffCurve().Evaluate(centredness);
        if (hit.person) {
            // The headshot bonus is added before the share is applied, so it shrinks as well: 10
            // damage plus a bonus of 5 at a share of 0.5 deals 7.5.
            const float damage = (hit.headshot ? stats.HeadshotDamageBonus() : 0) + stats.DamageOutput();
            hit.killed = hit.person->TakeDamages(damage * share, hit.killType);
            if (hit.killed && hit.headshot) mission.ComputeHeadshot();
        }
        if (hit.hitable) hit.hitable->Takehit(stats.DamageOutput() * share, hit.point, hit.normal, hit.direction);
    }
}

}  // namespace Player
