/*
 * Works through a list of owner-bound checks, passing over entries whose owner is null.
 */
#include "game/ui/windows/BackVeto.h"

#include <algorithm>

namespace Menu {

void BackVeto::Remove(const engine::Entity* owner) {
    std::erase_if(_checks, [&](const Check& check) { return check.owner == owner; });
}

bool BackVeto::IsSet() const {
    return std::ranges::any_of(_checks, [](const Check& check) { return check.owner != nullptr; });
}

bool BackVeto::Allows() const {
    bool allowed = true;
    // Walks a copy, so a check may add or remove entries while it runs.
    for (const Check& check : std::vector(_checks)) {
        if (check.owner) allowed = check.allows();
    }
    return allowed;
}

}  // namespace Menu
