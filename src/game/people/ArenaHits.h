#pragma once

#include "game/people/KillType.h"

namespace Person {
class Person;
}

/// What the player's hits on a person mean in an arena match. Anywhere else these do nothing.
namespace ArenaHits {

bool IsArenaLevel();
void ShowDamage(const Person::Person& victim, float damage, KillType type);
void ScoreWound(const Person::Person& victim, KillType type);
void ScoreKill(const Person::Person& victim, KillType type);

}  // namespace ArenaHits
