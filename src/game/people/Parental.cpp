/*
 * Picks the effect templates for the gore level in force and stores the player's blood setting.
 * The levels come from the component's own data, while the numbers that `SetBloodOn` writes come
 * from the "Parental" remote section.
 */
#include "game/people/Parental.h"

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "game/app/App.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/prefs/CustomPrefs.h"

REGISTER_TYPE(Parental);

void Parental::Level::Reflect(engine::Type<Level>& type) {
    type.Field("_normalHit", &Level::_normalHit).Field("_killCamHit", &Level::_killCamHit);
    type.Field("_wallFX", &Level::_wallFX).Field("_groundFX", &Level::_groundFX);
}

void Parental::Config::Reflect(engine::Type<Config>& type) {
    type.Field("EnabledLevel", &Config::EnabledLevel).Field("DisabledLevel", &Config::DisabledLevel);
    type.Field("DefaultEnabled", &Config::DefaultEnabled);
}

// Defined here because `Config` is still incomplete inside its own body.
const Parental::Config Parental::Config::Default{};

bool Parental::Config::GetDefaul() const {
    engine::Log::Info("Get Default");
    return DefaultEnabled;
}

void Parental::Reflect(engine::Type<Parental>& type) {
    type.Field("_levels", &Parental::_levels);
}

Parental::Config Parental::GetConfig() {
    return RemoteConfig::Get<Config>("Parental");
}

Parental::Level Parental::GetParentalLevel() const {
    // Must precede the clamp, whose upper bound would be -1 for an empty list. The empty `Level`
    // means no effects.
    if (_levels.empty()) return {};
    return _levels.at(engine::Clamp(GetLevel(), 0, static_cast<int>(_levels.size()) - 1));
}

void Parental::SetBloodOn(bool on) {
    const Config config = GetConfig();
    // With the default values, on stores 2 and off stores 0.
    CustomPrefs::SetInt("ParentalLevel", on ? config.EnabledLevel : config.DisabledLevel);
    App::SaveGame();
}
