/*
 * Registers the canvas button, whose behaviour all comes from ButtonBase.
 */
#include "engine/widgets/canvas/CanvasButton.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(CanvasButton);

}  // namespace engine
