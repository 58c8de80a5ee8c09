/*
 * Moves lighting settings both ways between this component's fields and the engine: ApplySettings
 * writes the fields out, and CopySettings reads the current values in. Both are reflected as
 * methods, so they can be called by name. Waking applies no settings; it only hides the rain
 * child.
 */
#include "game/delivery/looks/RenderSettingsAdditive.h"

#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/delivery/Quality.h"

REGISTER_TYPE(RenderSettingsAdditive);

void RenderSettingsAdditive::Reflect(engine::Type<RenderSettingsAdditive>& type) {
    type.Field("_fog", &RenderSettingsAdditive::_fog);
    type.Field("_fogMode", &RenderSettingsAdditive::_fogMode);
    type.Field("_fogColor", &RenderSettingsAdditive::_fogColor);
    type.Field("_fogDensity", &RenderSettingsAdditive::_fogDensity);
    type.Field("_fogStartDistance", &RenderSettingsAdditive::_fogStartDistance);
    type.Field("_fogEndDistance", &RenderSettingsAdditive::_fogEndDistance);
    type.Field("_skybox", &RenderSettingsAdditive::_skybox);
    type.Field("_ambientLight", &RenderSettingsAdditive::_ambientLight);
    type.Field("m_Lightmaps", &RenderSettingsAdditive::m_Lightmaps);
    type.Method("ApplySettings", &RenderSettingsAdditive::ApplySettings);
    type.Method("CopySettings", &RenderSettingsAdditive::CopySettings);
}

void RenderSettingsAdditive::ApplySettings() {
    // Fog needs both the scene's wish and the quality level's consent: with _fog true and
    // LevelFog() false it is off, though its mode, distances and density are still written.
    engine::RenderSettings::OverrideFog() = {.enabled = _fog && App::GetQuality()->LevelFog(),
                                             .mode = _fogMode,
                                             .start = _fogStartDistance,
                                             .end = _fogEndDistance,
                                             .density = _fogDensity};
    engine::Lighting& lighting = engine::RenderSettings::Current();
    lighting.sky = _skybox;
    // One stored colour serves for sky and ground alike, so the ambient light is the same from
    // above and below.
    lighting.ambientSky = lighting.ambientGround = _ambientLight;
    lighting.fogColor = _fogColor;
    HideRain();
}

void RenderSettingsAdditive::CopySettings() {
    const engine::Lighting& lighting = engine::RenderSettings::Current();
    _fog = lighting.fog.enabled;
    _fogMode = lighting.fog.mode;
    _fogDensity = lighting.fog.density;
    _fogStartDistance = lighting.fog.start;
    _fogEndDistance = lighting.fog.end;
    _skybox = lighting.sky;
    // Only the sky's ambient colour is kept; a different ground colour is lost when the settings
    // are applied again.
    _ambientLight = lighting.ambientSky;
    _fogColor = lighting.fogColor;
    m_Lightmaps = lighting.lightMaps;
}

void RenderSettingsAdditive::HideRain() {
    // Both spellings are looked up, and an object with neither child is left alone.
    for (const char* name : {"Rain", "rain"}) {
        if (const auto child = Object().FindChild(name)) child->SetActive(false);
    }
}
