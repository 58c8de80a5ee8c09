/*
 * Records the waking component as the shared instance, then has `App` create the application
 * object.
 */
#include "game/app/AppInitializer.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"

REGISTER_TYPE(AppInitializer);

void AppInitializer::OnWake() {
    _instance = this;
    engine::Log::Error("AppInitializer");
    App::Create();
}
