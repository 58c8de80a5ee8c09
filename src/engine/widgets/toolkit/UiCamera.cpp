/*
 * Registers the camera component and reads the current touch id from the router.
 */
#include "engine/widgets/toolkit/UiCamera.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/core/UiSystem.h"

namespace engine {

REGISTER_TYPE(UiCamera);

int UiCamera::CurrentTouchId() {
    return SystemOf<UiSystem>().Router().CurrentTouchId();
}

}  // namespace engine
