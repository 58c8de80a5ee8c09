#include "game/services/cloud/CloudSave.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(CloudSave);
