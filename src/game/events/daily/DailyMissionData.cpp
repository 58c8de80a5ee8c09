#include "game/events/daily/DailyMissionData.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(DailyMissionData);
