/*
 * Turns one ray into a blast. ShootTest finds the impact point, VictimsAround makes a hit record
 * for the people and props near it, and PerformDamages later charges the damage through the person
 * and hitable links in those records. Beside this, the round on the model is hidden at the shot
 * and shown again by the reload.
 */
#include "game/mission/weapon/WeaponAreaDamage.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Reflect.h"
#include "game/content/weapons/WeaponData.h"
#include "game/level/events/Hitable.h"
#include "game/mission/LevelController.h"
#include "game/people/Person.h"

namespace Player {

REGISTER_TYPE(WeaponAreaDamage);

void WeaponAreaDamage::Reflect(engine::Type<WeaponAreaDamage>& type) {
    type.Base<Weapon>()
        .Field("_radius", &WeaponAreaDamage::_radius)
        .Field("_projectilePrefab", &WeaponAreaDamage::_projectilePrefab)
        .Field("_delayMultiplier", &WeaponAreaDamage::_delayMultiplier)
        .Field("_weaponProjectile", &WeaponAreaDamage::_weaponProjectile);
}

void WeaponAreaDamage::OnFirstFrame() {
    Weapon::OnFirstFrame();
    _weaponProjectile->SetActive(true);
}

void WeaponAreaDamage::FireInternal() {
    _weaponProjectile->SetActive(false);
    Weapon::FireInternal();
}

void WeaponAreaDamage::CustomShoot(const engine::Ray& shootRay) {
    engine::Instantiate(_projectilePrefab, shootRay.origin, engine::LookRotation(shootRay.direction));
}

Weapon::Hits WeaponAreaDamage::ShootTest(engine::Ray shootRay, engine::LayerMask shootMask) {
    Hits hits;
    if (const auto impact = engine::Physics::Raycast(shootRay, TestDistance, shootMask)) {
        _lastHitPos = impact->point;
        engine::Log::Info("shoot hit");
        hits = VictimsAround(impact->point);
    }
    // The list is never returned empty: a ray that met nothing, or a blast that caught nobody,
    // still yields one miss record.
    if (hits.empty()) hits.push_back(Miss(shootRay.origin, shootRay.direction));
    for (const HitInfo& hit : hits) {
        const engine::SceneObject* object = hit.person ? &hit.person->Object() : hit.HitObject();
        engine::Log::Info("{}", object ? object->Name() : "Hit null");
    }
    return hits;
}

Weapon::Hits WeaponAreaDamage::VictimsAround(engine::Vector3 impact) const {
    Hits hits;
    for (const auto& person : LivingPeople()) {
        const engine::Vector3 away = person->Object().Position() - impact;
        // Distance runs to the object's position, not to the surface of its collider, and the edge
        // is excluded: at a radius of 5, somebody exactly 5 away is spared.
        if (engine::Length(away) >= _radius) continue;
        engine::Collider& body = *person->BodyHitCollider();
        hits.push_back(HitAt(body, body.Object().Position(), engine::Normalized(away), HitType::Concrete));
        hits.back().person = person;
    }
    for (const auto& prop : LevelController::Instance()->HitableList()) {
        if (!prop || prop->Destroyed()) continue;
        const engine::Vector3 away = prop->Object().Position() - impact;
        // Colliders on inactive children count too. A prop without one is passed over, because the
        // hit record is built from a collider.
        const auto collider = prop->Object().GetComponentInChildren<engine::Collider>(engine::Inactive::Include);
        if (engine::Length(away) >= _radius || !collider) continue;
        hits.push_back(HitAt(*collider, prop->Object().Position(), engine::Normalized(away), HitType::Concrete));
        hits.back().hitable = prop;
    }
    return hits;
}

void WeaponAreaDamage::PerformDamages(Hits& hitInfos) {
    const float damage = Data()->UpgradedParams().DamageOutput();
    for (HitInfo& hit : hitInfos) {
        // The result goes back into the record, so the caller can read from the list who died.
        if (hit.person) hit.killed = hit.person->TakeDamages(DamageTo(*hit.person, damage), hit.killType);
        if (hit.hitable) hit.hitable->Takehit(damage, hit.point, hit.normal, hit.direction);
    }
}

}  // namespace Player
