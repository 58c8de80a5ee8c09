/*
 * Keeps the game's quality values in step with the engine's quality level. On waking it picks a
 * starting level, then copies that level's authored values into `_live`, which the getters read.
 * From then on the engine's level is the master: each frame compares it with `_level`, and a
 * difference applies the new values before listeners hear of it.
 */
#include "game/delivery/Quality.h"

#include "engine/assets/Shader.h"
#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Reflect.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "game/delivery/quality/DeviceLevels.h"

namespace {

constexpr std::string_view StoredQualityKey = "QualityOptions";
constexpr std::string_view ModelWithoutRenderEffects = "samsung GT-I9500";

}  // namespace

REGISTER_TYPE(Quality);

void Quality::Level::ShaderLod::Reflect(engine::Type<ShaderLod>& type) {
    type.Field("_shader", &ShaderLod::Shader).Field("_lod", &ShaderLod::Lod);
}

void Quality::Level::Reflect(engine::Type<Level>& type) {
    type.Field("_audioDsp", &Level::AudioDsp).Field("_audioAmbient", &Level::AudioAmbient);
    type.Field("_levelFog", &Level::LevelFog).Field("_cityFillers", &Level::CityFillers);
    type.Field("_loadCityDetails", &Level::LoadCityDetails);
    type.Field("_unloadAssetsFirstOnLoading", &Level::UnloadAssetsFirstOnLoading);
    type.Field("_targetFrameRate", &Level::TargetFrameRate).Field("_carShowPercent", &Level::CarShowPercent);
    type.Field("_extraCharactersPercent", &Level::ExtraCharactersPercent).Field("_shaderLods", &Level::ShaderLods);
    type.Field("_disableRenderEffects", &Level::DisableRenderEffects);
    type.Field("_disableKillCamEffects", &Level::DisableKillCamEffects);
    type.Field("_maxWallFx", &Level::MaxWallFx).Field("_maxKillHits", &Level::MaxKillHits);
}

void Quality::Reflect(engine::Type<Quality>& type) {
    type.Field("_levels", &Quality::_levels).Method("SetPersistentQuality", &Quality::SetPersistentQuality);
}

void Quality::OnWake() {
    // The order matters: `ApplyLevel` looks up its values through `_level`, so the engine's level
    // must be chosen and read first. As `_level` then already matches, the starting level does not
    // raise `LevelChanged`.
    AutoSetLevel();
    _level = engine::QualitySettings::GetLevel();
    ApplyLevel();
}

void Quality::OnFrame() {
    if (std::exchange(_level, engine::QualitySettings::GetLevel()) == engine::QualitySettings::GetLevel()) return;
    ApplyLevel();
    LevelChanged();
}

void Quality::AutoSetLevel() {
    const engine::Preferences& preferences = engine::Preferences::Get();
    // A stored choice beats any guess from the device. Without one, an iPhone keeps the level the
    // engine already has, Android is rated by graphics chip and model, and other platforms get the
    // highest index.
    if (preferences.HasKey(StoredQualityKey))
        return engine::QualitySettings::SetLevel(preferences.GetInt(StoredQualityKey));
    engine::Log::Info("Set Default Quality:");
    const engine::Device& device = engine::Device::Get();
    if (device.platform == engine::RuntimePlatform::IPhone) return;
    engine::QualitySettings::SetLevel(device.platform == engine::RuntimePlatform::Android
                                          ? AndroidQualityLevel(device.graphicsDeviceName, device.model)
                                          : engine::QualitySettings::LevelCount - 1);
}

void Quality::ApplyLevel() {
    // Copies only the `QualityValues` part, which is why the shader list below is read from the
    // level itself. The copy overwrites earlier changes made through `LiveValues`, so the
    // per-model override has to come after it.
    _live = CurrentLevel();
    SetTargetFrameRate(_live.TargetFrameRate);
    for (const Level::ShaderLod& entry : CurrentLevel().ShaderLods) entry.Shader->SetMaximumLod(entry.Lod);
    if (engine::Device::Get().model == ModelWithoutRenderEffects) _live.DisableRenderEffects = true;
    engine::Log::Info("Quality applied: {}", engine::QualitySettings::Current().name);
}

void Quality::SetPersistentQuality(int level) {
    // Only stores the choice and moves the engine's level; the next `OnFrame` applies it. Choosing
    // the level already in force therefore reapplies nothing.
    engine::Preferences::Get().SetInt(StoredQualityKey, level);
    engine::Preferences::Get().Save();
    engine::QualitySettings::SetLevel(level);
}

void Quality::SetTargetFrameRate(int rate) {
    _live.TargetFrameRate = rate;
    engine::Time::SetTargetFrameRate(rate);
}
