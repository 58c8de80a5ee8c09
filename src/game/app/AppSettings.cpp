// App: the player's settings, the one-time flags, and what follows from the profile.

#include "engine/audio/Audio.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "game/app/App.h"
#include "game/app/prefs/CustomPrefs.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/delivery/audio/Music.h"
#include "game/mission/LevelController.h"
#include "game/sdk/SDKInit.h"
#include "game/store/Store.h"
#include "game/store/packs/StoreItemPackData.h"

namespace {

constexpr const char* kAudioKey = "AudioEnabled";
constexpr const char* kMusicKey = "MusicEnabled";
constexpr const char* kInvertedAxisKey = "InvertedYaxis";
constexpr const char* kKillEffectKey = "KillEffectEnabled";
constexpr int kMegabytesForKillEffects = 1024;
constexpr int kNormalLevelOpeningVideoBonus = 8;

/// Earlier versions kept these settings in the plain preferences.
bool LoadSetting(const char* key, bool defaultValue) {
    return CustomPrefs::GetInt(key, engine::Preferences::Get().GetInt(key, defaultValue)) == 1;
}

void StoreSetting(const char* key, bool value) {
    CustomPrefs::SetInt(key, value);
    App::SaveGame();
}

using PackGetter = UserSelf::Profile::Pack (UserSelf::Profile::*)() const;

bool OwnsPack(PackGetter pack) {
    if (!App::GetStore() || !App::User()) return false;
    return App::GetStore()->CanBuy((App::User().Get()->*pack)(), Store::Currency::Iap, 1) < Store::BuyResult::Succeeded;
}

bool OwnsWeaponOf(const StoreItemPackData& pack) {
    const auto weapon = pack.Items().at(0).Item().As<WeaponData>();
    return weapon && weapon->Owned();
}

}  // namespace

void App::LoadSettings() {
    _audioEnabled = LoadSetting(kAudioKey, true);
    UpdateAudioListener();
    _musicEnabled = LoadSetting(kMusicKey, true);
    UpdateMusicEnabled();
    _invertedYaxis = LoadSetting(kInvertedAxisKey, false);
}

void App::UpdateAudioListener() {
    engine::Audio::SetPaused(IsAudioMuted() || !AudioEnabled());
}

void App::UpdateMusicEnabled() {
    Framework::Music::SetMute(!MusicEnabled());
}

void App::SetAudioEnabled(bool enabled) {
    Instance()->_audioEnabled = enabled;
    StoreSetting(kAudioKey, enabled);
    UpdateAudioListener();
    if (!enabled) AudioManager::Instance()->StopAllAudio();
}

void App::SetMusicEnabled(bool enabled) {
    Instance()->_musicEnabled = enabled;
    StoreSetting(kMusicKey, enabled);
    UpdateMusicEnabled();
    if (enabled) {
        AudioManager::Instance()->ResumeBgm();
    } else {
        AudioManager::Instance()->StopBGM();
    }
}

void App::SetInvertYAxis(bool inverted) {
    Instance()->_invertedYaxis = inverted;
    StoreSetting(kInvertedAxisKey, inverted);
}

bool App::KillEffectEnabled() {
    if (!SDKInit::Instance() || !SDKInit::Instance()->KillEffectShowEnable()) return false;
    const bool hasTheMemory = engine::Device::Get().systemMemoryMegabytes >= kMegabytesForKillEffects;
    return UPlayerUtils::GetInt(kKillEffectKey, hasTheMemory) == 1;
}

void App::SetKillEffectEnabled(bool enabled) {
    UPlayerUtils::SaveFlag(kKillEffectKey, enabled);
    if (LevelController::Instance()) LevelController::Instance()->CheckKillCam();
}

bool App::IsGameing() {
    return UPlayerUtils::GetFlag("APP_IsGameing");
}

void App::SetIsGameing(bool value) {
    UPlayerUtils::SaveFlag("APP_IsGameing", value);
}

bool App::HasMapPVPTutorials() {
    return UPlayerUtils::GetFlag("HasMapPVPTutorials");
}

void App::SetHasMapPVPTutorials(bool value) {
    UPlayerUtils::SaveFlag("HasMapPVPTutorials", value);
}

bool App::BeTutorialHelpDisdance() {
    return UPlayerUtils::GetFlag("BeTutorialHelpDisdance");
}

void App::SetBeTutorialHelpDisdance(bool value) {
    UPlayerUtils::SaveFlag("BeTutorialHelpDisdance", value);
}

bool App::BeTutorialHelpWind() {
    return UPlayerUtils::GetFlag("BeTutorialHelpWind");
}

void App::SetBeTutorialHelpWind(bool value) {
    UPlayerUtils::SaveFlag("BeTutorialHelpWind", value);
}

bool App::BeTutorialRepetitionMissionWeapon() {
    return UPlayerUtils::GetFlag("BeTutorialRepetitionMissionWeapon");
}

void App::SetBeTutorialRepetitionMissionWeapon(bool value) {
    UPlayerUtils::SaveFlag("BeTutorialRepetitionMissionWeapon", value);
}

bool App::HasDailyDiamondPackage() {
    return UPlayerUtils::GetFlag("HasDailyDiamondPackage");
}

void App::SetHasDailyDiamondPackage(bool value) {
    UPlayerUtils::SaveFlag("HasDailyDiamondPackage", value);
}

bool App::HasDailyCoinPackage() {
    return UPlayerUtils::GetFlag("HasDailyCoinPackage");
}

void App::SetHasDailyCoinPackage(bool value) {
    UPlayerUtils::SaveFlag("HasDailyCoinPackage", value);
}

void App::TimeUpdateByDaily() {
    SetHasDailyDiamondPackage(false);
    SetHasDailyCoinPackage(false);
}

bool App::ShowVideoBonusOnMenu() {
    RegionData& firstRegion = *User()->Regions()[0];
    return firstRegion.NormalLevels().IsLevelComplete(kNormalLevelOpeningVideoBonus) ||
           firstRegion.SpecialLevels().IsLevelComplete(0);
}

float App::WeaponUpgradeCostMultiplier() {
    return UseNewUpgradeCost() ? Instance()->_abTestUpgradeCostMultiplier : 1;
}

float App::SoftCurrencyRewardsMultiplier() {
    const engine::Ref<RewardBoostInteractor> boost = GetRewardBoostInteractor();
    return 1 + (boost ? boost->CurrentBonusMultiplier() : 0);
}

engine::Ref<WeaponData> App::TutorialRepetitionWeapon() {
    return User()->TutorialRepetitionWeapon();
}

bool App::HasVIP() {
    return OwnsPack(&UserSelf::Profile::VIP);
}

bool App::HasStartPack() {
    return OwnsPack(&UserSelf::Profile::StartPack);
}

bool App::HasSniperPackage() {
    return OwnsPack(&UserSelf::Profile::SniperPackage);
}

bool App::HasMidPackage() {
    return OwnsPack(&UserSelf::Profile::MidPackage);
}

bool App::HasStartPackWeapon() {
    return OwnsWeaponOf(*User()->StartPack());
}

bool App::HasSniperPackWeapon() {
    return OwnsWeaponOf(*User()->SniperPackage());
}

bool App::HasMidPackWeapon() {
    return OwnsWeaponOf(*User()->MidPackage());
}
