#include "game/store/monthly/MonthlyCardStoreItemControl.h"

#include "engine/scene/Reflect.h"
#include "game/store/monthly/MonthlyItemData.h"

REGISTER_TYPE(MonthlyCardStoreItemControl);

void MonthlyCardStoreItemControl::Reflect(engine::Type<MonthlyCardStoreItemControl>& type) {
    type.Field("_card", &MonthlyCardStoreItemControl::_card);
}
