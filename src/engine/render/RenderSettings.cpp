/*
 * Keeps the lighting twice: as last adopted, and as in force, which callers may edit through
 * `Current`. Unloading a scene drops those edits and the fog override by going back to the adopted
 * copy.
 */
#include "engine/render/RenderSettings.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine::RenderSettings {
namespace {

struct SceneLighting : System {
    SceneLighting() {
        Scenes::Unloaded().Add(this, [this] {
            fogOverridden = false;
            current = adopted;
        });
    }

    Lighting current;
    Lighting adopted;
    bool fogOverridden = false;
};

}  // namespace

Lighting& Current() {
    return SystemOf<SceneLighting>().current;
}

Fog& OverrideFog() {
    SystemOf<SceneLighting>().fogOverridden = true;
    return Current().fog;
}

void Adopt(const Lighting& lighting) {
    SceneLighting& scene = SystemOf<SceneLighting>();
    // Copied before `current` is overwritten below. `adopted` still receives the environment's own
    // fog, to return to later.
    const Fog fog = scene.fogOverridden ? scene.current.fog : lighting.fog;
    scene.current = scene.adopted = lighting;
    scene.current.fog = fog;
}

}  // namespace engine::RenderSettings
