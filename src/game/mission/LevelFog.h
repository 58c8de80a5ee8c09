#pragma once

#include "engine/render/RenderSettings.h"

/// The fog that a level scene sets, reached through `LevelController`. Each setter also sets the engine's fog.
class LevelFog {
public:
    bool Fog() const { return _fog; }
    void SetFog(bool fog);
    engine::FogMode FogMode() const { return _fogMode; }
    void SetFogMode(engine::FogMode mode);
    float FogStartDistance() const { return _fogStartDistance; }
    void SetFogStartDistance(float distance);
    float FogEndDistance() const { return _fogEndDistance; }
    void SetFogEndDistance(float distance);
    /// Sets the engine's fog from the level's, on only where the quality level allows it.
    void ApplySettings();

protected:
    bool _fog = false;
    engine::FogMode _fogMode = engine::FogMode::Linear;
    float _fogStartDistance = 0;
    float _fogEndDistance = 0;
};
