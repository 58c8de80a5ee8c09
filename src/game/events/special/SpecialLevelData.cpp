#include "game/events/special/SpecialLevelData.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(SpecialLevelData);
