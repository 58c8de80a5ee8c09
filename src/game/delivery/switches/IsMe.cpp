/*
 * Registers the component with the engine's reflection and adds no fields.
 */
#include "game/delivery/switches/IsMe.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(IsMe);
