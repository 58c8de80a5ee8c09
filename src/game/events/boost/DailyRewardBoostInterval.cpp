#include "game/events/boost/DailyRewardBoostInterval.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(DailyRewardBoostInterval);
