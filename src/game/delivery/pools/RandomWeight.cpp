/*
 * Exposes the weight to reflection under its field name, so authored data can set it.
 */
#include "game/delivery/pools/RandomWeight.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Framework::RandomWeight);

namespace Framework {

void RandomWeight::Reflect(engine::Type<RandomWeight>& type) {
    type.Field("_weight", &RandomWeight::_weight);
}

}  // namespace Framework
