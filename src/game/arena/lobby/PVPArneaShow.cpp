/*
 * Registers both tab markers as scene types and holds no other logic.
 */
#include "game/arena/lobby/PVPArneaShow.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(PVPArneaShow);
REGISTER_TYPE(PVPRankRewardShow);
