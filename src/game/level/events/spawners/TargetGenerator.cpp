/*
 * Gives out spawn points around its object's position, by scaling a random ground offset with the
 * radius; a radius of 0 always gives the centre.
 */
#include "game/level/events/spawners/TargetGenerator.h"

#include "engine/scene/Reflect.h"
#include "game/people/movement/RunawayPoint.h"

REGISTER_TYPE(TargetGenerator);

void TargetGenerator::Reflect(engine::Type<TargetGenerator>& type) {
    type.Field("_firstWaypoint", &TargetGenerator::_firstWaypoint)
        .Field("_spawnRadius", &TargetGenerator::_spawnRadius);
}

engine::Vector3 TargetGenerator::RandomSpawnPoint() const {
    return Object().Position() + RandomGroundOffset() * _spawnRadius;
}
