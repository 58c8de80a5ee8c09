/*
 * Registers the progress bar; its own behaviour is inline in the class.
 */
#include "engine/widgets/toolkit/ProgressBar.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(ProgressBar);

}  // namespace engine
