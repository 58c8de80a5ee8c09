/*
 * Only registers the marker; it has no fields to reflect.
 */
#include "game/delivery/looks/CombineChildren.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Framework::CombineChildren);

namespace Framework {}  // namespace Framework
