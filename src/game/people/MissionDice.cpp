/*
 * Both overloads ask for the mission's seeded generator on each call and fall back to the
 * engine's; with a seed, adding or removing a draw shifts the results of those after it.
 */
#include "game/people/MissionDice.h"

#include "engine/core/Random.h"
#include "game/events/random/RandomLevelController.h"

namespace MissionDice {

int Range(int min, int max) {
    const auto seeded = RandomMission::RandomLevelController::Random();
    return seeded ? seeded->Range(min, max) : engine::Random::Range(min, max);
}

float Range(float min, float max) {
    const auto seeded = RandomMission::RandomLevelController::Random();
    return seeded ? seeded->Range(min, max) : engine::Random::Range(min, max);
}

}  // namespace MissionDice
