/*
 * Registers the popup with its base, its locker field and the method that switches the locker on
 * or off.
 */
#include "game/ui/windows/LoadingPopup.h"

#include "engine/scene/Reflect.h"

namespace Menu {

REGISTER_TYPE(LoadingPopup);

void LoadingPopup::Reflect(engine::Type<LoadingPopup>& type) {
    type.Base<PopupWindow>();
    type.Field("_inputLocker", &LoadingPopup::_inputLocker);
    type.Method("SetLockInput", &LoadingPopup::SetLockInput);
}

}  // namespace Menu
