#include "game/services/social/AchievementManager.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Social::AchievementManager);
