/*
 * Registers a menu controller that adds a bound quit popup to `ScreenNavigator`.
 */
#include "game/ui/canvas/MenuControl.h"

#include "engine/scene/Reflect.h"

namespace Menu {

REGISTER_TYPE(MenuControl);

void MenuControl::Reflect(engine::Type<MenuControl>& type) {
    type.Base<ScreenNavigator>();
    type.Field("_quitConfirm", &MenuControl::_quitConfirm);
}

}  // namespace Menu
