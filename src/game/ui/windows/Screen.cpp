/*
 * Publishes a screen's list of windows, which navigation later shows together.
 */
#include "game/ui/windows/Screen.h"

#include "engine/scene/Reflect.h"

namespace Menu {

REGISTER_TYPE(Screen);

void Screen::Reflect(engine::Type<Screen>& type) {
    type.Field("_windows", &Screen::_windows);
}

}  // namespace Menu
