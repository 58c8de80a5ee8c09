#include "game/offers/RPG7AvailabilityChecker.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(RPG7AvailabilityChecker);
