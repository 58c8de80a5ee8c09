#include "game/events/gifts/Gifts.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Gifts);
