/*
 * Takes entries out of the mission's lists and passes new hit-zone scales on to everybody. A
 * removed target leaves its list but stays in the total, and removing an entry that is not listed
 * does nothing.
 */
#include "game/mission/LevelRegistries.h"

#include <algorithm>

#include "game/level/events/Hitable.h"
#include "game/people/Person.h"
#include "game/people/PersonTarget.h"

namespace {

template <class List, class Entry>
void RemoveFirst(List& list, const Entry& entry) {
    if (const auto found = std::find(list.begin(), list.end(), entry); found != list.end()) list.erase(found);
}

void UpdateEverybodysColliders() {
    // Searches the scene, as the people list also keeps those already destroyed.
    for (const auto& person : engine::FindComponents<Person::Person>()) person->UpdateColliders();
}

}  // namespace

void LevelRegistries::RegisterTarget(Target target) {
    _targets.push_back(target);
    ++_totalTargets;
}

bool LevelRegistries::IsLastTarget(Person::Person* person) const {
    // The list must already be empty, so a person's own target has to be removed before this is
    // asked.
    return person && person->GetComponent<PersonTarget>() && _targets.empty();
}

void LevelRegistries::RemoveTarget(const Target& target) {
    RemoveFirst(_targets, target);
}

void LevelRegistries::RemoveHitable(const Hitable* hitable) {
    RemoveFirst(_hitableList, hitable);
}

void LevelRegistries::SetScalePersonBodyColliders(float scale) {
    _scaleBodyColliders = scale;
    UpdateEverybodysColliders();
}

void LevelRegistries::SetScalePersonHeadColliders(float scale) {
    _scaleHeadColliders = scale;
    UpdateEverybodysColliders();
}
