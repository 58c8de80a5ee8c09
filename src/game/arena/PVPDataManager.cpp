#include "game/arena/PVPDataManager.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(PVPDataManager);
