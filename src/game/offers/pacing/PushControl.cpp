#include "game/offers/pacing/PushControl.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(PushControl);
