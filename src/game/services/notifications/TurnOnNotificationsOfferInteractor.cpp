#include "game/services/notifications/TurnOnNotificationsOfferInteractor.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(TurnOnNotificationsOfferInteractor);
