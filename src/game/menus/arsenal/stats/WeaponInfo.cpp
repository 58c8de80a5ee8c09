/*
 * Fills in the steps that the base block leaves open: it writes the weapon's title and category,
 * gathers the stat rows below this object and lays out the grid.
 */
#include "game/menus/arsenal/stats/WeaponInfo.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/TextFace.h"
#include "engine/widgets/toolkit/Grid.h"
#include "game/content/weapons/WeaponData.h"

namespace Menu {

REGISTER_TYPE(WeaponInfo);

void WeaponInfo::Reflect(engine::Type<WeaponInfo>& type) {
    type.Base<WeaponInfoBlock>().Field("_weaponNameLabel", &WeaponInfo::_weaponNameLabel);
    type.Field("_weaponLabel", &WeaponInfo::_weaponLabel).Field("_uiGrid", &WeaponInfo::_uiGrid);
}

void WeaponInfo::ShowWeapon(const WeaponData& weapon) {
    _weaponNameLabel->SetText(weapon.Title());
    _weaponLabel->SetText(weapon.WeaponCategoryText());
}

// Inactive rows count too, since UpdateUI has the rows filled before it activates _info.
std::vector<engine::Ref<WeaponStatRow>> WeaponInfo::StatRows() {
    return Object().GetComponentsInChildren<WeaponStatRow>(engine::Inactive::Include);
}

void WeaponInfo::Arrange() {
    if (_uiGrid) _uiGrid->Reposition();
}

}  // namespace Menu
