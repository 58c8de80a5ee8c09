#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Shader;
}

/// What one quality level allows.
struct QualityValues {
    bool AudioDsp = false;
    bool AudioAmbient = false;
    bool LevelFog = false;
    bool CityFillers = false;
    bool LoadCityDetails = false;
    bool UnloadAssetsFirstOnLoading = false;
    int TargetFrameRate = 0;
    int CarShowPercent = 0;
    int ExtraCharactersPercent = 0;
    bool DisableRenderEffects = false;
    bool DisableKillCamEffects = false;
    int MaxWallFx = 0;
    int MaxKillHits = 0;
};

/// Picks the engine's quality level for the device, and turns whichever level is in force into game settings.
class Quality : public engine::Component {
public:
    struct Level : QualityValues {
        struct ShaderLod {
            static void Reflect(engine::Type<ShaderLod>& type);

            engine::Ref<engine::Shader> Shader;
            int Lod = 0;
        };

        static void Reflect(engine::Type<Level>& type);

        std::vector<ShaderLod> ShaderLods;
    };

    static void Reflect(engine::Type<Quality>& type);

    /// Raised in the frame after the engine's level has changed, once the values are applied.
    engine::Event<> LevelChanged;

    void AutoSetLevel();
    void ApplyLevel();
    void SetPersistentQuality(int level);
    const Level& CurrentLevel() const { return _levels.at(_level); }

    bool AudioDsp() const { return _live.AudioDsp; }
    bool AudioAmbient() const { return _live.AudioAmbient; }
    bool LevelFog() const { return _live.LevelFog; }
    bool CityFillers() const { return _live.CityFillers; }
    bool LoadCityDetails() const { return _live.LoadCityDetails; }
    bool UnloadAssetsFirstOnLoading() const { return _live.UnloadAssetsFirstOnLoading; }
    int TargetFrameRate() const { return _live.TargetFrameRate; }
    int CarShowPercent() const { return _live.CarShowPercent; }
    int ExtraCharactersPercent() const { return _live.ExtraCharactersPercent; }
    bool DisableRenderEffects() const { return _live.DisableRenderEffects; }
    /// Quality never switches them off, whatever the level holds.
    bool DisableKillCamEffects() const { return false; }
    int MaxWallFx() const { return _live.MaxWallFx; }
    int MaxKillHits() const { return _live.MaxKillHits; }

    /// For changing a value until the next level is applied.
    QualityValues& LiveValues() { return _live; }
    void SetTargetFrameRate(int rate);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    std::vector<Level> _levels;
    int _level = 0;
    QualityValues _live;
};
