#pragma once

#include "game/people/movement/CurveMovement.h"

namespace Person {

/// Moves a string of bodies along one curve, each with its right-hand axis ahead. A train always stops at the end.
class TrainMovement : public CurveMovement {
public:
    static void Reflect(engine::Type<TrainMovement>& type);

    engine::Vector3 StartingPoint() const;
    /// When a body has hit a person: runs the collision action, if there is one, and stops the train.
    void OnCollisionHappened();

protected:
    void OnEnable() override;
    void OnPhysicsStep() override;
    engine::Vector3 Rewind() override;
    int LeadPoint() const override { return _currentPoints.empty() ? 0 : _currentPoints.front(); }
    void ReleaseBodies() override;

private:
    /// Answers where that body is to be after this step.
    engine::Vector3 Advance(size_t car);
    void Halt();

    /// The lead body first.
    std::vector<engine::Ref<engine::RigidBody>> _bodiesToMove;
    Mission::Action _collisionAction;
    std::vector<int> _currentPoints;
};

}  // namespace Person
