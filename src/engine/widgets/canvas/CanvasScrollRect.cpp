/*
 * Registers the canvas scroll view, which runs on ScrollBase.
 */
#include "engine/widgets/canvas/CanvasScrollRect.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(CanvasScrollRect);

}  // namespace engine
