/*
 * Gives distances to a point and random spots around it, all at the point's own height.
 */
#include "game/people/movement/GroundPoint.h"

#include "engine/core/Random.h"
#include "engine/scene/Reflect.h"

void GroundPoint::Reflect(engine::Type<GroundPoint>& type) {
    type.Field("_radius", &GroundPoint::_radius);
}

float GroundPoint::DistanceTo(const engine::SceneObject& object) const {
    return engine::Distance(Object().Position(), object.Position());
}

engine::Vector3 GroundPoint::RandomPosition() const {
    // Normalizing pushes the offset out to the rim; RandomPositionInside leaves it as drawn, so an
    // offset of length 0.5 with radius 4 lands 2 away.
    return Object().Position() + engine::Normalized(RandomGroundOffset()) * _radius;
}

engine::Vector3 GroundPoint::RandomPositionInside() const {
    return Object().Position() + RandomGroundOffset() * _radius;
}

engine::Vector3 RandomGroundOffset() {
    const engine::Vector2 point = engine::Random::InsideUnitCircle();
    return {point.x, 0, point.y};
}
