/*
 * Registers the slider, a progress bar that does take touches.
 */
#include "engine/widgets/toolkit/Slider.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(Slider);

}  // namespace engine
