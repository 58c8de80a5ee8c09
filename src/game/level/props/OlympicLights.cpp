/*
 * Switches start lamps, one at a time or the whole row, by activating one of a lamp's three
 * objects and deactivating the others.
 */
#include "game/level/props/OlympicLights.h"

#include "engine/scene/Reflect.h"

REGISTER_TYPE(LightControl);
REGISTER_TYPE(OlympicLights);

void LightControl::Reflect(engine::Type<LightControl>& type) {
    type.Field("_green", &LightControl::_green).Field("_red", &LightControl::_red).Field("_off", &LightControl::_off);
}

void LightControl::Show(const engine::SceneObject* look) {
    // Sets all three each time, so the result does not depend on what was shown before.
    for (const auto& each : {_green, _red, _off}) each->SetActive(each == look);
}

void OlympicLights::Reflect(engine::Type<OlympicLights>& type) {
    type.Field("_lights", &OlympicLights::_lights);
}

void OlympicLights::SetOff() {
    for (const auto& light : _lights) light->SetOff();
}

void OlympicLights::SetAllGreen() {
    for (const auto& light : _lights) light->SetGreen();
}
