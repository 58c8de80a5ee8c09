/*
 * Registers the component and exposes its one authored scale.
 */
#include "game/delivery/placement/ForceScale.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(ForceScale);

void ForceScale::Reflect(engine::Type<ForceScale>& type) {
    type.Field("_scale", &ForceScale::_scale);
}
