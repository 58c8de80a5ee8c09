/*
 * Tracks a bounded level for each named part of an item. Lookups share PositionOf, a linear
 * search, and saves are keyed by part name, so reordering the parts does not mix up their levels.
 */
#include "game/content/items/UpgradesLevels.h"

#include <algorithm>
#include <utility>

#include "game/app/utils/NumberUtils.h"

// An unknown name gives _parts.size(): Has tests for that value, and at() turns it into the
// exception. With duplicate names the first part is found.
std::size_t UpgradesLevels::PositionOf(const std::string& name) const {
    return std::ranges::find(_parts, name, &Part::name) - _parts.begin();
}

bool UpgradesLevels::Has(const std::string& name) const {
    return PositionOf(name) < _parts.size();
}

// The clamped level is stored before Changed is raised, and nothing is raised if it stays the
// same.
void UpgradesLevels::Set(const std::string& name, int level) {
    Part& part = _parts.at(PositionOf(name));
    const int oldLevel = std::exchange(part.level, std::clamp(level, 0, part.maxLevel));
    if (part.level != oldLevel) Changed(name, oldLevel, part.level);
}

// Also true for an item without parts.
bool UpgradesLevels::IsAllMaxedOut() const {
    return std::ranges::all_of(_parts, [](const Part& part) { return part.level >= part.maxLevel; });
}

int UpgradesLevels::Total() const {
    int total = 0;
    for (const Part& part : _parts) total += part.level;
    return total;
}

bool UpgradesLevels::CanUpgrade(const std::string& name, int amount) const {
    int exceeded = 0;
    return CanUpgrade(name, amount, exceeded);
}

// At level 3 of 5, adding 4 gives 4 + (3 - 5) = 2 exceeded and false; adding 2 gives 0 and true.
bool UpgradesLevels::CanUpgrade(const std::string& name, int amount, int& exceeded) const {
    exceeded = std::max(Utils::AddWithoutOverflow(amount, (*this)[name] - GetMaxLevel(name)), 0);
    return exceeded == 0;
}

// A part that the save lacks keeps its current level; a saved level above the present maximum is
// lowered to it.
void UpgradesLevels::Load(const Framework::SaveValue& save, const Framework::SaveDocument&) {
    for (Part& part : _parts) {
        if (save.Has(part.name)) part.level = std::clamp(save[part.name].ToInt(), 0, part.maxLevel);
    }
}

Framework::SaveValue UpgradesLevels::Save(const Framework::SaveDocument&) {
    Framework::SaveObject save;
    for (const Part& part : _parts) save.Set(part.name, part.level);
    return save;
}
