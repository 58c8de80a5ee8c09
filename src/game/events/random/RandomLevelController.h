#pragma once

#include "game/delivery/RandomGenerator.h"
#include "game/mission/LevelController.h"

namespace RandomMission {

// TODO(#14)
class RandomLevelController : public LevelController {
public:
    /// The seeded source of the generated mission in play; null in any other mission.
    static Framework::IRandom* Random() { return nullptr; }
};

}  // namespace RandomMission
