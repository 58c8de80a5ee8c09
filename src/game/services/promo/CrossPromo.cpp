#include "game/services/promo/CrossPromo.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(CrossPromo);
