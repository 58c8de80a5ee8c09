/*
 * Keeps the enabled environments in the order they were enabled and puts the newest one's lighting
 * and shader values into global state. Enabling appends to the list and applies at once; disabling
 * withdraws the values and hands over to the last one left, or to default lighting if none is.
 */
#include "engine/render/Environment.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct EnabledEnvironments : System {
    std::vector<Ref<Environment>> all;
};

}  // namespace

REGISTER_TYPE(Environment);

void Environment::Reflect(Type<Environment>& type) {
    type.Field("sky", &Lighting::sky).Field("sunDirection", &Lighting::sunDirection);
    type.Field("sunColor", &Lighting::sunColor).Field("ambientSky", &Lighting::ambientSky);
    type.Field("ambientGround", &Lighting::ambientGround).Field("fogColor", &Lighting::fogColor);
    type.Field("fog", &Fog::enabled).Field("fogMode", &Fog::mode).Field("fogDensity", &Fog::density);
    type.Field("fogStart", &Fog::start).Field("fogEnd", &Fog::end);
    type.Field("lightVariant", &Lighting::lightVariant).Field("lightMaps", &Lighting::lightMaps);
    type.Field("shadowArea", &Lighting::shadowArea).Field("values", &Environment::_values);
}

void Environment::OnEnable() {
    SystemOf<EnabledEnvironments>().all.emplace_back(this);
    Apply();
}

void Environment::OnDisable() {
    // Before the successor is applied: a name that both use is removed here and set again by its
    // `Apply`.
    for (const ShaderValue& value : _values.All()) Shader::Globals().Remove(value.name);
    auto& others = SystemOf<EnabledEnvironments>().all;
    // Dead references go too, so that `back()` below is a live one.
    std::erase_if(others, [this](Environment* environment) { return !environment || environment == this; });
    others.empty() ? RenderSettings::Adopt({}) : others.back()->Apply();
}

void Environment::Apply() const {
    Lighting lighting = *this;
    // The fog fields are read into the `Fog` base, not into `Lighting::fog`, so they are copied
    // across.
    lighting.fog = *this;
    RenderSettings::Adopt(lighting);
    for (const ShaderValue& value : _values.All()) {
        Shader::Globals().SetVector(value.name, value.numbers);
        Shader::Globals().SetTexture(value.name, value.texture);
    }
}

}  // namespace engine
