/*
 * Holds the player's switches on the application object and mirrors them in two stores. Sound,
 * music and the inverted axis go to the custom preferences, which are part of the save document,
 * so changing one saves the game. The kill effect and the one-time flags go through `UPlayerUtils`
 * and do not save the game. `LoadSettings` fills the fields, so it must run after the custom
 * preferences have been loaded.
 */
#include "game/app/AppSettings.h"

#include "engine/audio/Audio.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "game/app/App.h"
#include "game/app/prefs/CustomPrefs.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/delivery/audio/Music.h"
#include "game/mission/LevelController.h"
#include "game/sdk/SDKInit.h"

namespace {

// These names are the stored keys; changing one makes the player's existing choice unreadable.
constexpr const char* kAudioKey = "AudioEnabled";
constexpr const char* kMusicKey = "MusicEnabled";
constexpr const char* kInvertedAxisKey = "InvertedYaxis";
constexpr const char* kKillEffectKey = "KillEffectEnabled";
constexpr int kMegabytesForKillEffects = 1024;

/// Earlier versions kept these settings in the plain preferences.
bool LoadSetting(const char* key, bool defaultValue) {
    // The plain preference serves as the default for the custom one. With no custom value and a
    // plain 0, the setting is off even if `defaultValue` is true. Only a stored 1 counts as on.
    return CustomPrefs::GetInt(key, engine::Preferences::Get().GetInt(key, defaultValue)) == 1;
}

// The value has to be set first, because the save collects the custom preferences. If the game
// cannot be saved yet, the value waits there for the next save.
void StoreSetting(const char* key, bool value) {
    CustomPrefs::SetInt(key, value);
    App::SaveGame();
}

}  // namespace

// Works because the application object is itself an `AppSettings`; all the static accessors share
// its fields.
AppSettings& AppSettings::OwnSettings() {
    return *App::Instance();
}

// Each field is set before its update call, which reads the field and not the store.
void AppSettings::LoadSettings() {
    _audioEnabled = LoadSetting(kAudioKey, true);
    UpdateAudioListener();
    _musicEnabled = LoadSetting(kMusicKey, true);
    UpdateMusicEnabled();
    _invertedYaxis = LoadSetting(kInvertedAxisKey, false);
}

// Sound runs only when it is enabled and not muted; either condition alone pauses it.
void AppSettings::UpdateAudioEnabled() const {
    engine::Audio::SetPaused(App::IsAudioMuted() || !_audioEnabled);
}

void AppSettings::UpdateMusicEnabled() {
    Framework::Music::SetMute(!MusicEnabled());
}

void AppSettings::SetAudioEnabled(bool enabled) {
    OwnSettings()._audioEnabled = enabled;
    StoreSetting(kAudioKey, enabled);
    UpdateAudioListener();
    if (!enabled) AudioManager::Instance()->StopAllAudio();
}

void AppSettings::SetMusicEnabled(bool enabled) {
    OwnSettings()._musicEnabled = enabled;
    StoreSetting(kMusicKey, enabled);
    UpdateMusicEnabled();
    if (enabled) {
        AudioManager::Instance()->ResumeBgm();
    } else {
        AudioManager::Instance()->StopBGM();
    }
}

void AppSettings::SetInvertYAxis(bool inverted) {
    OwnSettings()._invertedYaxis = inverted;
    StoreSetting(kInvertedAxisKey, inverted);
}

// When the effect is not allowed, it answers false and leaves both the field and the stored choice
// alone, so that choice returns once it is allowed. Until the player chooses, memory decides: 1024
// megabytes gives on, 1023 off.
bool AppSettings::KillEffectEnabled() {
    if (!SDKInit::Instance() || !SDKInit::Instance()->KillEffectShowEnable()) return false;
    const bool hasTheMemory = engine::Device::Get().systemMemoryMegabytes >= kMegabytesForKillEffects;
    return OwnSettings()._killEffectEnable = UPlayerUtils::GetInt(kKillEffectKey, hasTheMemory) == 1;
}

void AppSettings::SetKillEffectEnabled(bool enabled) {
    OwnSettings()._killEffectEnable = enabled;
    UPlayerUtils::SaveFlag(kKillEffectKey, enabled);
    // Lets a running mission take up the change at once; in the menus there may be no controller.
    if (LevelController::Instance()) LevelController::Instance()->CheckKillCam();
}

bool AppSettings::IsGameing() {
    // This key carries a prefix the method's name lacks; getter and setter must keep the same
    // text.
    return UPlayerUtils::GetFlag("APP_IsGameing");
}

void AppSettings::SetIsGameing(bool value) {
    UPlayerUtils::SaveFlag("APP_IsGameing", value);
}

bool AppSettings::HasMapPVPTutorials() {
    return UPlayerUtils::GetFlag("HasMapPVPTutorials");
}

void AppSettings::SetHasMapPVPTutorials(bool value) {
    UPlayerUtils::SaveFlag("HasMapPVPTutorials", value);
}

bool AppSettings::BeTutorialHelpDisdance() {
    // The spelling is part of the stored key. Correcting it would make flags that are already set
    // read as unset.
    return UPlayerUtils::GetFlag("BeTutorialHelpDisdance");
}

void AppSettings::SetBeTutorialHelpDisdance(bool value) {
    UPlayerUtils::SaveFlag("BeTutorialHelpDisdance", value);
}

bool AppSettings::BeTutorialHelpWind() {
    return UPlayerUtils::GetFlag("BeTutorialHelpWind");
}

void AppSettings::SetBeTutorialHelpWind(bool value) {
    UPlayerUtils::SaveFlag("BeTutorialHelpWind", value);
}

bool AppSettings::BeTutorialRepetitionMissionWeapon() {
    return UPlayerUtils::GetFlag("BeTutorialRepetitionMissionWeapon");
}

void AppSettings::SetBeTutorialRepetitionMissionWeapon(bool value) {
    UPlayerUtils::SaveFlag("BeTutorialRepetitionMissionWeapon", value);
}

bool AppSettings::HasDailyDiamondPackage() {
    return UPlayerUtils::GetFlag("HasDailyDiamondPackage");
}

void AppSettings::SetHasDailyDiamondPackage(bool value) {
    UPlayerUtils::SaveFlag("HasDailyDiamondPackage", value);
}

bool AppSettings::HasDailyCoinPackage() {
    return UPlayerUtils::GetFlag("HasDailyCoinPackage");
}

void AppSettings::SetHasDailyCoinPackage(bool value) {
    UPlayerUtils::SaveFlag("HasDailyCoinPackage", value);
}

// Clears both flags together, so that each package counts as not yet taken for the new day.
void AppSettings::TimeUpdateByDaily() {
    SetHasDailyDiamondPackage(false);
    SetHasDailyCoinPackage(false);
}
