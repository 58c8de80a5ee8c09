#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

/// A scene's fog, sky and ambient light, kept on an object to be applied on request.
class RenderSettingsAdditive : public engine::Component {
public:
    static void Reflect(engine::Type<RenderSettingsAdditive>& type);

    void ApplySettings();
    /// Takes the settings in force into its fields.
    void CopySettings();

protected:
    void OnWake() override { HideRain(); }

private:
    void HideRain();

    bool _fog = false;
    engine::FogMode _fogMode = engine::FogMode::Linear;
    engine::Color _fogColor;
    float _fogDensity = 0;
    float _fogStartDistance = 0;
    float _fogEndDistance = 0;
    engine::Ref<engine::Material> _skybox;
    engine::Color _ambientLight;
    std::vector<engine::Ref<engine::Texture>> m_Lightmaps;
};
