/*
 * Registers the canvas toggle, which runs on ToggleBase.
 */
#include "engine/widgets/canvas/CanvasToggle.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(CanvasToggle);

}  // namespace engine
