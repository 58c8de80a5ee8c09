#pragma once

#include <string>

#include "game/people/Person.h"

namespace Wanted {

class WantedTargetData;

/// A most-wanted target hiding in a mission's crowd. It turns up by its target's chance, and killing it eliminates the
/// target for good.
class WantedPerson : public ::Person::Person {
public:
    static void Reflect(engine::Type<WantedPerson>& type);

    /// The target it plays: the one set, else the one of its id.
    engine::Ref<WantedTargetData> WantedData();
    /// Once only: a dead person is not eliminated again.
    void Kill(KillType type) override;

protected:
    void OnWake() override;
    Item GetPrefab() override;

private:
    void Vanish();

    std::string _wantedDataId;
    engine::Ref<WantedTargetData> _wantedDataRef;
};

}  // namespace Wanted
