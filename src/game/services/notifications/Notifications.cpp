#include "game/services/notifications/Notifications.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Notifications);
