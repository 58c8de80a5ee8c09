#include "game/arena/PVPLevelData.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(PVPLevelData);
