#include "game/events/wanted/WantedControl.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(Wanted::WantedControl);
