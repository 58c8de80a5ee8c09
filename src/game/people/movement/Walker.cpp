/*
 * Supplies the steering basics for movements on foot: the velocity wanted toward a spot, the test
 * for having reached it, and a route of corners to follow. Wounds feed into the wanted velocity
 * through a multiplier that DamageHit lowers.
 */
#include "game/people/movement/Walker.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/scene/Reflect.h"

namespace Person {

void Walker::Reflect(engine::Type<Walker>& type) {
    type.Base<Movement>().Field("_waypointThreshold", &Walker::_waypointThreshold);
    type.Field("_rotationSpeed", &Walker::_rotationSpeed)
        .Field("_injurySpeedMultiplier", &Walker::_injurySpeedMultiplier);
}

void Walker::DamageHit() {
    Movement::DamageHit();
    // The factors compound: at 0.6 per wound, two wounds leave 0.36 of the speed.
    _currentInjuryMultiplier *= _injurySpeedMultiplier;
}

engine::Vector3 Walker::WantedVelocity(engine::Vector3 spot, float speed) const {
    // While a hit is being reacted to, the wanted velocity is zero, so callers slow down without a
    // check of their own.
    if (IsReactingToDamage()) return {};
    return engine::Normalized(engine::Flattened(spot - Object().Position())) * speed * _currentInjuryMultiplier;
}

bool Walker::HasReached(engine::Vector3 spot) const {
    return engine::Length(engine::Flattened(spot - Object().Position())) < _waypointThreshold;
}

bool Walker::Route::Find(engine::Vector3 from, engine::Vector3 to) {
    std::optional<engine::NavPath> path = engine::FindPath(from, to);
    // Returning before the assignment leaves both the corners and the position among them as they
    // were.
    if (!path) return false;
    _corners = std::move(*path);
    _current = 0;
    return true;
}

}  // namespace Person
