/*
 * Registers the plain rectangle that visible canvas elements build on.
 */
#include "engine/widgets/canvas/CanvasRect.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(CanvasRect);

}  // namespace engine
