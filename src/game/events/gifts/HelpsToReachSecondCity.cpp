#include "game/events/gifts/HelpsToReachSecondCity.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(HelpsToReachSecondCity);
