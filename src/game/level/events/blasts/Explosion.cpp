/*
 * Deals blast damage in one step and shows it in another. Explode harms the living people and the
 * props in range and keeps a list of those people; DoFeedback later plays their reactions from
 * that list and swaps the object for its effect.
 */
#include "game/level/events/blasts/Explosion.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/content/levels/LevelData.h"
#include "game/level/events/Hitable.h"
#include "game/mission/LevelController.h"
#include "game/people/Person.h"

REGISTER_TYPE(Explosion);

void Explosion::Reflect(engine::Type<Explosion>& type) {
    type.Field("_radius", &Explosion::_radius).Field("_force", &Explosion::_force);
    type.Field("_explosionFeedback", &Explosion::_explosionFeedback);
    type.Field("_overrideDamagePercent", &Explosion::_overrideDamagePercent)
        .Field("ignoreTagList", &Explosion::ignoreTagList);
    type.Method("Explode", &Explosion::Explode).Method("DoFeedback", &Explosion::DoFeedback);
}

bool Explosion::Reaches(const engine::SceneObject& object) const {
    // Distance is measured between object positions, not colliders, and exactly _radius is already
    // out of reach.
    return std::ranges::count(ignoreTagList, object.Tag()) == 0 &&
           engine::Distance(object.Position(), Object().Position()) < _radius;
}

float Explosion::DamageTo(float health) const {
    if (_overrideDamagePercent <= 0) return health;
    // The percentage is a fraction: 0.5 with a required damage of 40 deals 20.
    return LevelController::GetLevelData()->WeaponRequirements().Damage() * _overrideDamagePercent;
}

void Explosion::Explode() {
    const engine::Vector3 origin = Object().Position();
    // Starts a fresh list, dropping that of an earlier blast.
    _killList.emplace();
    for (const auto& person : engine::FindComponents<Person::Person>()) {
        if (!person->IsAlive() || !Reaches(person->Object())) continue;
        _killList->push_back({person, person->Object().Position() - origin});
        person->TakeDamages(DamageTo(person->CurrentHealth()), KillType::Body);
    }
    for (const auto& prop : engine::FindComponents<Hitable>()) {
        // This also leaves out the exploding object itself, as it carries an Explosion.
        if (prop->GetComponent<Explosion>() || !Reaches(prop->Object())) continue;
        const auto collider = prop->GetComponent<engine::Collider>();
        const engine::Vector3 center = collider ? collider->GetBounds().center : prop->Object().Position();
        // The normal points back at the blast and the direction away from it.
        prop->Takehit(DamageTo(prop->HitPoints()), center, origin - center, center - origin);
    }
}

void Explosion::DoFeedback() {
    if (!_killList) engine::Log::Info("Kill list null");
    // Without an earlier Explode the list counts as empty, and the effect still plays.
    for (const KillInfo& kill : _killList.value_or(std::vector<KillInfo>())) {
        if (!kill.Person) continue;
        engine::SceneObject& zone = kill.Person->BodyHitCollider()->Object();
        kill.Person->DoFeedBack(zone.Position(), engine::Normalized(kill.HitDirection), &zone, KillType::Body);
    }
    // With no effect to take its place, the object stays active.
    if (!_explosionFeedback) return;
    engine::Instantiate(_explosionFeedback, Object().Position(), Object().Rotation())->SetActive(true);
    Object().SetActive(false);
}
