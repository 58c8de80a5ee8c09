#include "game/events/gifts/HelpsToReachSecondCity.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(HelpsToReachSecondCity);

void HelpsToReachSecondCity::Reflect(engine::Type<HelpsToReachSecondCity>& type) {
    type.Field("_coinsPrizeAmount", &HelpsToReachSecondCity::_coinsPrizeAmount);
}
