/*
 * Lets a cloned target row be given its stat at run time. SetParamType takes the number format
 * from the same config as the stat rows, and keeps the earlier format if the stat has no config.
 */
#include "game/menus/arsenal/stats/canvas/UWeaponInfoParamComparer.h"

#include "engine/scene/Reflect.h"
#include "game/ui/canvas/UIConfigManager.h"

namespace Menu {

REGISTER_TYPE(UWeaponInfoParamComparer);

void UWeaponInfoParamComparer::Reflect(engine::Type<UWeaponInfoParamComparer>& type) {
    type.Base<WeaponInfoParamComparer>().Field("context", &UWeaponInfoParamComparer::context);
}

void UWeaponInfoParamComparer::SetParamType(WeaponParam param) {
    _paramType = param;
    if (const auto* config = UIConfigManager::Instance()->GetWeaponInfoConfig(param))
        _parameterText = config->paramValueName;
}

}  // namespace Menu
