/*
 * Moves a body about at random by pushing it toward a heading that changes over time. Enable
 * starts the ChangeHeadings routine, which waits, draws a heading or a stop, and repeats while
 * _wandering holds. OnPhysicsStep reads that heading, may overrule it, and turns it into a force.
 * The two sides share nothing but _moveDirection and _wandering.
 */
#include "game/people/movement/Wander.h"

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Reflect.h"
#include "game/events/random/Volume.h"
#include "game/people/movement/GroundPoint.h"

REGISTER_TYPE(Person::Wander);

namespace Person {

void Wander::Reflect(engine::Type<Wander>& type) {
    type.Base<Movement>().Field("_moveSpeed", &Wander::_moveSpeed).Field("_acceleration", &Wander::_acceleration);
    type.Field("_changeMinTime", &Wander::_changeMinTime).Field("_changeMaxTime", &Wander::_changeMaxTime);
    type.Field("_stopChance", &Wander::_stopChance).Field("_rotationSpeed", &Wander::_rotationSpeed);
    type.Field("_moveSpace", &Wander::_moveSpace);
}

void Wander::Enable() {
    Movement::Enable();
    // Must be set before the routine starts, since its loop tests the flag before the first wait.
    _wandering = true;
    StartRoutine(ChangeHeadings());
}

void Wander::Disable() {
    _wandering = false;
    _moveDirection = {};
}

engine::Routine Wander::ChangeHeadings() {
    while (_wandering) {
        // The wait comes before the draw, so someone inside the volume stands for the first 1 to 5
        // seconds by default.
        AWAIT(engine::Seconds(engine::Random::Range(_changeMinTime, _changeMaxTime)));
        _moveDirection =
            engine::Random::Value() < _stopChance ? engine::Vector3() : engine::Normalized(RandomGroundOffset());
    }
}

void Wander::OnPhysicsStep() {
    if (!_wandering) return;
    const engine::Vector3 position = Object().Position();
    if (_moveSpace && !_moveSpace->Contains(position)) {
        // Outside the volume this overwrites the drawn heading on each step. Once back inside, the
        // walk goes on toward the centre until the next draw.
        _moveDirection = engine::Normalized(engine::Flattened(_moveSpace->Center() - position));
    }
    // Comes after the volume check so that a hit also stops someone who is outside.
    if (IsReactingToDamage()) _moveDirection = {};
    if (_moveDirection != engine::Vector3(0)) {
        // The push shrinks as the velocity nears the wanted one: with speed 1.5 and acceleration 4
        // it is 6 from rest and 0 at full speed.
        Body().AddForce((_moveDirection * _moveSpeed - Body().Velocity()) * _acceleration,
                        engine::ForceMode::Acceleration);
    }
    FaceMotion(_rotationSpeed);
}

}  // namespace Person
