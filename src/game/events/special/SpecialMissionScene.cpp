#include "game/events/special/SpecialMissionScene.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(SpecialMissionScene);
