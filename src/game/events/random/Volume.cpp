/*
 * Registers the box component and exposes its bounds and colour.
 */
#include "game/events/random/Volume.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Volume);

void Volume::Reflect(engine::Type<Volume>& type) {
    type.Field("_bounds", &Volume::_bounds).Field("_color", &Volume::_color);
}
