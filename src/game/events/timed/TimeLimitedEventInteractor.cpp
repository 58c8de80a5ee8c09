#include "game/events/timed/TimeLimitedEventInteractor.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TimeLimitedEventInteractor);
