#include "game/offers/Offers.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Offers);
