/*
 * Keeps the enabled lights and boils them down to one beam for each layer.
 */
#include "engine/render/Light.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct EnabledLights : System {
    std::vector<Ref<Light>> newestFirst;
};

}  // namespace

REGISTER_TYPE(Light);

void Light::Reflect(Type<Light>& type) {
    type.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("cullingMask", &Light::cullingMask);
}

Light::Beams Light::BeamsByLayer() {
    Beams beams;
    // Runs from newest to oldest and overwrites, so the oldest has the last word. With A enabled
    // before B and both on layer 3, B is written first and A replaces it. A layer that no light
    // reaches stays black.
    for (const Ref<Light>& light : SystemOf<EnabledLights>().newestFirst) {
        const Beam beam{-light->Object().Forward(), light->color * light->intensity};
        for (size_t layer = 0; layer < beams.size(); ++layer) {
            // A mask of 5 shines on layers 0 and 2.
            if (light->cullingMask >> layer & 1) beams[layer] = beam;
        }
    }
    return beams;
}

void Light::OnEnable() {
    auto& lights = SystemOf<EnabledLights>().newestFirst;
    lights.emplace(lights.begin(), this);
}

void Light::OnDisable() {
    std::erase_if(SystemOf<EnabledLights>().newestFirst, [this](Light* light) { return !light || light == this; });
}

}  // namespace engine
