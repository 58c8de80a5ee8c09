#pragma once

#include <vector>

#include "game/content/weapons/WeaponParams.h"
#include "game/menus/arsenal/stats/AbstractWeaponComparer.h"

namespace Menu {

/// The row of one weapon category, shown when the mission names it among those it allows.
class WeaponInfoComparer : public IconWeaponComparer {
public:
    static void Reflect(engine::Type<WeaponInfoComparer>& type);

    void SetParams(WeaponCategory selectedCategory, const std::vector<WeaponCategory>& allowedCategories,
                   bool required);
    /// All but the last category row end in an "or".
    void SetIsLast(bool last) { _orObject->SetActive(!last); }
    WeaponParamStatus Status() const override { return _status; }

private:
    void UpdateUI();

    WeaponCategory _category{};
    engine::Ref<engine::SceneObject> _orObject;
    std::vector<WeaponCategory> _allowedCategories;
    WeaponCategory _selectedCategory{};
    bool _required = false;
    WeaponParamStatus _status = WeaponParamStatus::Ok;
};

}  // namespace Menu
