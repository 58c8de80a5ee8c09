#pragma once

#include "game/people/movement/Walker.h"

namespace Person {

/// A walker who runs off in alarm, at once or after looking around for a while.
class Runner : public Walker {
public:
    static void Reflect(engine::Type<Runner>& type);

protected:
    /// A wait that has begun ends in the start, even if the movement is disabled meanwhile.
    void StartSoon();
    virtual void StartRunning() = 0;

    void SetAnimatorBool(std::string_view name, bool value);
    /// Only bystanders scream.
    void ShoutUnlessTarget();

    float _runAcceleration = 3;
    bool _delaying = false;

private:
    engine::Routine StartAfterWait();

    float _waitTime = 0;
};

}  // namespace Person
