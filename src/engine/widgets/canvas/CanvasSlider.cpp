/*
 * Registers the canvas slider, which runs on RangeBase.
 */
#include "engine/widgets/canvas/CanvasSlider.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(CanvasSlider);

}  // namespace engine
