#pragma once

#include <optional>
#include <vector>

#include "game/content/weapons/WeaponParams.h"

class WeaponData;

namespace Menu {

/// What a list of weapons is to show. A list is rebuilt when this changes.
struct WeaponListing {
    using Weapons = std::vector<engine::Ref<WeaponData>>;

    WeaponCategory category = WeaponCategory::None;
    /// The special weapons, in place of a category.
    bool special = false;
    /// Either of these replaces the above, the promotion first.
    std::optional<Weapons> promotion{};
    engine::Ref<WeaponData> offer{};

    /// A category is in the inventory's order, without weapons that are not available.
    Weapons Contents() const;

    bool operator==(const WeaponListing&) const = default;
};

}  // namespace Menu
