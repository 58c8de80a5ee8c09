#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/people/KillType.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine
namespace Person {
class Person;
}
class Hitable;

/// The kind of impact that a tracer shows.
NAMED_ENUM(HitType, None, Concrete, Flesh, Glass);

namespace Player {

/// One hit of a shot: a person, a prop, an obstacle, or the far point of a miss.
struct HitInfo {
    /// Where the hit point is now, on a body that has moved since the shot.
    engine::Vector3 InstantPoint() const;
    /// The collider's object; null for a miss.
    engine::SceneObject* HitObject() const;

    engine::Ref<Person::Person> person;
    engine::Ref<Hitable> hitable;
    engine::Vector3 point;
    engine::Vector3 normal;
    engine::Ref<engine::Collider> collider;
    engine::Vector3 localPoint;
    /// A pellet's degrees off the aim axis.
    float angle = 0;
    /// A pellet aimed at the head.
    bool headshot = false;
    bool killed = false;
    HitType hitType = HitType::None;
    KillType killType = KillType::Body;
    engine::Vector3 direction;
};

}  // namespace Player
