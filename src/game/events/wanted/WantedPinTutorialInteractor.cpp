#include "game/events/wanted/WantedPinTutorialInteractor.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(WantedPinTutorialInteractor);
