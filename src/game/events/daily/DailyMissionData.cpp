#include "game/events/daily/DailyMissionData.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(DailyMissionData);

void DailyMissionData::Reflect(engine::Type<DailyMissionData>& type) {
    type.Base<NormalLevelData>().Field("_initialSeed", &DailyMissionData::_initialSeed);
}
