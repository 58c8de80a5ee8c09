/*
 * Publishes the tweened base and the panel layer; the panel name is set through `Init`.
 */
#include "game/ui/windows/Window.h"

#include "engine/scene/Reflect.h"

namespace Menu {

REGISTER_TYPE(Window);

void Window::Reflect(engine::Type<Window>& type) {
    type.Base<TweenedWindow>();
    type.Field("panelEnum", &Window::panelEnum);
}

}  // namespace Menu
