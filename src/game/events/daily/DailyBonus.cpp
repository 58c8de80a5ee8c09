#include "game/events/daily/DailyBonus.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(DailyBonus);
