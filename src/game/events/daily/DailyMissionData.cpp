#include "game/events/daily/DailyMissionData.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/events/daily/DailyMission.h"

REGISTER_TYPE(DailyMissionData);

void DailyMissionData::Reflect(engine::Type<DailyMissionData>& type) {
    type.Base<NormalLevelData>()
        .Field("_initialSeed", &DailyMissionData::_initialSeed)
        .Field("_relativeTimeTiers", &DailyMissionData::_relativeTimeTiers);
}

void DailyMissionData::Win() {
    NormalLevelData::Win();
    App::GetDailyMission()->ScheduleNext();
    App::SaveGame();
}
