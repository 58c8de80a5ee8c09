/*
 * Decides whether a category row is visible and which status icon it carries.
 */
#include "game/menus/arsenal/stats/WeaponInfoComparer.h"

#include <algorithm>

#include "engine/scene/Reflect.h"

namespace Menu {

REGISTER_TYPE(WeaponInfoComparer);

void WeaponInfoComparer::Reflect(engine::Type<WeaponInfoComparer>& type) {
    type.Base<IconWeaponComparer>()
        .Field("_category", &WeaponInfoComparer::_category)
        .Field("_orObject", &WeaponInfoComparer::_orObject);
}

void WeaponInfoComparer::SetParams(WeaponCategory selectedCategory,
                                   const std::vector<WeaponCategory>& allowedCategories, bool required) {
    _selectedCategory = selectedCategory;
    _allowedCategories = allowedCategories;
    _required = required;
    UpdateUI();
}

void WeaponInfoComparer::UpdateUI() {
    // The status is about the selected category, the visibility about the row's own. With A and B
    // allowed and C selected, rows A and B both show and both report unmet; with A selected, both
    // report Ok.
    _status = StatusOf(std::ranges::count(_allowedCategories, _selectedCategory) > 0, _required);
    Object().SetActive(std::ranges::count(_allowedCategories, _category) > 0);
    ShowStatusIcon();
}

}  // namespace Menu
