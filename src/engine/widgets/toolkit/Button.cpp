/*
 * Registers Button as a type; its behaviour comes from ButtonBase.
 */
#include "engine/widgets/toolkit/Button.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(Button);

}  // namespace engine
