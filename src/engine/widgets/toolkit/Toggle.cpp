/*
 * Registers the toggle, whose behaviour comes from its base class.
 */
#include "engine/widgets/toolkit/Toggle.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(Toggle);

}  // namespace engine
