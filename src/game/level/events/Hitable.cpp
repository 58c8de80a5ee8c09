/*
 * Keeps a prop's hit points and runs its scripted reactions when it is hit. OnWake sets the points
 * from the level's required damage, and the prop is registered with the mission from its first
 * frame until it is destroyed.
 */
#include "game/level/events/Hitable.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/content/levels/LevelData.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(Hitable);

void Hitable::Reflect(engine::Type<Hitable>& type) {
    type.Field("_hitPointMultiplier", &Hitable::_hitPointMultiplier)
        .Field("_indestructable", &Hitable::_indestructable);
    type.Field("_onDamage", &Hitable::_onDamage).Field("_onDestroyed", &Hitable::_onDestroyed);
    type.Field("_hitFeedback", &Hitable::_hitFeedback).Field("_destroyFeedback", &Hitable::_destroyFeedback);
    type.Method("DoFeedBack", &Hitable::DoFeedBack);
}

void Hitable::OnWake() {
    const float requiredDamage = LevelController::GetLevelData()->WeaponRequirements().Damage();
    // A required damage of 25 with a multiplier of 0.5 gives floor(12.5) = 12.
    _currentHitpoints = std::floor(std::max(1.0f, requiredDamage) * _hitPointMultiplier);
}

void Hitable::OnFirstFrame() {
    LevelController::Instance()->RegisterHitable(this);
}

void Hitable::OnDestroy() {
    // The mission may already be gone when the scene is torn down.
    if (const auto mission = LevelController::Instance()) mission->RemoveHitable(this);
}

void Hitable::Takehit(float damage, engine::Vector3 hitPoint, engine::Vector3 hitNormal, engine::Vector3) {
    // Later hits stop here, so _onDestroyed is performed once.
    if (Destroyed()) return;
    // An indestructible prop still performs _onDamage and shows _hitFeedback.
    if (!_indestructable) _currentHitpoints -= damage;
    (Destroyed() ? _onDestroyed : _onDamage).PerformAction(&Object());
    if (const auto effect = Destroyed() ? _destroyFeedback : _hitFeedback) {
        engine::Instantiate(effect, hitPoint, engine::LookRotation(hitNormal));
    }
}

void Hitable::DoFeedBack() {
    if (!Destroyed()) return;
    // This spelling is the one Explosion registers, not this class's own DoFeedBack.
    Object().SendMessage("DoFeedback");
    engine::Log::Info("BoomTime:{}", engine::Time::Now());
}
