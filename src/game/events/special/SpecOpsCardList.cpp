#include "game/events/special/SpecOpsCardList.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(SpecOpsCard);
REGISTER_TYPE(SpecOpsCardList);
