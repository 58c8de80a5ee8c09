#include "game/services/analytics/Analytics.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Analytics);
