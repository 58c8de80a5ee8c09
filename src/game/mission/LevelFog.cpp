/*
 * Stores a level's fog values and passes each one to the engine as it is set. ApplySettings writes
 * all four again and leaves _fog untouched, so calling it after a quality change can bring the fog
 * back.
 */
#include "game/mission/LevelFog.h"

#include "game/app/App.h"
#include "game/delivery/Quality.h"

void LevelFog::SetFog(bool fog) {
    engine::RenderSettings::OverrideFog().enabled = _fog = fog;
}

void LevelFog::SetFogMode(engine::FogMode mode) {
    engine::RenderSettings::OverrideFog().mode = _fogMode = mode;
}

void LevelFog::SetFogStartDistance(float distance) {
    engine::RenderSettings::OverrideFog().start = _fogStartDistance = distance;
}

void LevelFog::SetFogEndDistance(float distance) {
    engine::RenderSettings::OverrideFog().end = _fogEndDistance = distance;
}

void LevelFog::ApplySettings() {
    auto& fog = engine::RenderSettings::OverrideFog();
    fog.enabled = _fog && App::GetQuality()->LevelFog();
    fog.mode = _fogMode;
    fog.start = _fogStartDistance;
    fog.end = _fogEndDistance;
}
