#include "game/services/notifications/PushTokenClient.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(PushTokenClient);
