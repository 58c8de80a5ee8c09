#include "game/offers/ADControl.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(ADControl);
