#pragma once

#include "game/people/movement/CurveMovement.h"

namespace Person {

/// A scripted walk or drive: a carrot travels the curve, and the body is pulled after it.
class FollowPath : public CurveMovement {
public:
    void Disable() override;

protected:
    void OnPhysicsStep() override;
    engine::Vector3 Rewind() override;
    int LeadPoint() const override { return _currentPoint; }
    void ReleaseBodies() override;

private:
    void MoveCarrot();
    void PassEnd();

    engine::Vector3 _startPosition;
    engine::Vector3 _carrot;
    engine::Vector3 _lookDirection;
    int _currentPoint = 0;
    bool _forward = true;
};

}  // namespace Person
