#include "game/services/cloud/CloudSaveReminderScheduler.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(CloudSaveReminderScheduler);
