#pragma once

#include "game/level/movers/Movement.h"

class Volume;

namespace Person {

/// A random walk: every few seconds a new heading or a stop, kept inside a volume if there is one.
class Wander : public Movement {
public:
    static void Reflect(engine::Type<Wander>& type);

    void Enable() override;
    void Disable() override;

protected:
    void OnPhysicsStep() override;

private:
    engine::Routine ChangeHeadings();

    float _moveSpeed = 1.5f;
    float _acceleration = 4;
    float _changeMinTime = 1;
    float _changeMaxTime = 5;
    float _stopChance = 0.5f;
    float _rotationSpeed = 5;
    engine::Ref<Volume> _moveSpace;

    engine::Vector3 _moveDirection;
    bool _wandering = false;
};

}  // namespace Person
