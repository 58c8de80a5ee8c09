/*
 * Registers the three status icons of a mission demand row and switches on the one that matches
 * its status.
 */
#include "game/menus/arsenal/stats/AbstractWeaponComparer.h"

#include "engine/scene/Reflect.h"

namespace Menu {

void IconWeaponComparer::Reflect(engine::Type<IconWeaponComparer>& type) {
    type.Field("_okIcon", &IconWeaponComparer::_okIcon)
        .Field("_recommendedIcon", &IconWeaponComparer::_recommendedIcon);
    type.Field("_requiredIcon", &IconWeaponComparer::_requiredIcon);
}

// Reads the virtual Status(), so a derived row must store its new status before it calls this.
void IconWeaponComparer::ShowStatusIcon() {
    const WeaponParamStatus status = Status();
    _okIcon->SetActive(status == WeaponParamStatus::Ok);
    _recommendedIcon->SetActive(status == WeaponParamStatus::Recommended);
    _requiredIcon->SetActive(status == WeaponParamStatus::Required);
}

}  // namespace Menu
