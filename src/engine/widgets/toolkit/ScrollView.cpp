/*
 * Registers the scroll view, which adds nothing to its base class.
 */
#include "engine/widgets/toolkit/ScrollView.h"

#include "engine/scene/Reflect.h"

namespace engine {

REGISTER_TYPE(ScrollView);

}  // namespace engine
