#include "game/events/daily/DailyMission.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(DailyMission);
