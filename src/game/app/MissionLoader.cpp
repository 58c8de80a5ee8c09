/*
 * Loads scenes additively one after the other, the optional city details first and the mission
 * last, so that the mission's scene arrives in a complete city.
 */
#include "game/app/MissionLoader.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/content/levels/LevelData.h"
#include "game/delivery/Quality.h"
#include "game/mission/LevelController.h"

REGISTER_TYPE(MissionLoader);

void MissionLoader::Reflect(engine::Type<MissionLoader>& type) {
    type.Field("_detailSceneName", &MissionLoader::_detailSceneName);
}

void MissionLoader::OnFirstFrame() {
    if (App::Instance()) StartRoutine(AddScenes(_levelData ? _levelData : App::selectLevelData));
}

engine::Routine MissionLoader::AddScenes(engine::Ref<LevelData> level) {
    if (App::GetQuality()->LoadCityDetails() && !_detailSceneName.empty())
        AWAIT(App::LoadSceneAdditiveAsync(_detailSceneName));
    if (!level) co_return;
    // Set before the load starts, so code in the mission's scene can read its level as soon as it
    // runs.
    LevelController::Data = level;
    AWAIT(App::LoadSceneAdditiveAsync(App::MissionSceneName(*level)));
}
