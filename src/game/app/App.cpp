/*
 * Drives the application from waking to quitting. Waking starts a session, loads the game and its
 * settings and picks the language; the first frame then runs the rest of the start-up as a
 * routine. A pause saves and adds to a stored total of session time, and a resume either carries
 * the session on or, after a long enough pause, starts a new one. The static functions give other
 * code the single instance's state and answer what the player owns.
 */
#include "game/app/App.h"

#include "engine/assets/Texture.h"
#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Device.h"
#include "engine/services/Preferences.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/TestController.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TextUtils.h"
#include "game/content/profile/Profile.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/delivery/Bundles.h"
#include "game/delivery/audio/AudioClipInfo.h"
#include "game/menus/splash/Loading.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/services/presenters/StorePresenterFactory.h"
#include "game/services/presenters/ToastFactory.h"
#include "game/store/Store.h"
#include "game/store/packs/StoreItemPackData.h"
#include "game/ui/AppMenusNavigationInfo.h"

namespace {

constexpr int kDebugHardCurrency = 1000;
constexpr int kDebugSoftCurrency = 1'000'000;
constexpr int kNormalLevelOpeningVideoBonus = 8;

template <class T>
engine::Ref<T> CreateUnique() {
    // A component that already exists is used as it is, so a scene can bring its own and a second
    // call makes no duplicate.
    const engine::Ref<T> existing = engine::FindComponent<T>();
    return existing ? existing : engine::SceneObject::Create(Framework::SingletonName(typeid(T)))->AddComponent<T>();
}

// Negative seconds are allowed: Resume uses them to take a session's length back out.
void AddToTotalSessionTime(double seconds) {
    engine::Preferences& preferences = engine::Preferences::Get();
    preferences.SetFloat(App::TotalSessionTimesKey,
                         preferences.GetFloat(App::TotalSessionTimesKey) + static_cast<float>(seconds));
}

engine::SystemLanguage WantedLanguage() {
    // Where IsDomesticAndroid holds, the device's language is not consulted.
    return UserAppraiseScoreManager::IsDomesticAndroid() ? engine::SystemLanguage::Chinese
                                                         : engine::Device::Get().language;
}

bool Serves(engine::SystemLanguage translation, engine::SystemLanguage wanted) {
    using enum engine::SystemLanguage;
    // A plain Chinese translation also serves players who want the simplified or traditional form.
    // It does not work the other way: a simplified translation does not serve plain Chinese.
    return translation == wanted ||
           (translation == Chinese && (wanted == ChineseSimplified || wanted == ChineseTraditional));
}

using PackGetter = UserSelf::Profile::Pack (UserSelf::Profile::*)() const;

bool OwnsPack(PackGetter pack) {
    // With no store or no profile the answer is false, not an error for the caller to handle.
    if (!App::GetStore() || !App::User()) return false;
    // Ownership is read from the store's answer to a trial purchase: each result that sorts before
    // Succeeded counts as owned. The order of the BuyResult values therefore matters here.
    return App::GetStore()->CanBuy((App::User().Get()->*pack)(), Store::Currency::Iap, 1) < Store::BuyResult::Succeeded;
}

bool OwnsWeaponOf(const StoreItemPackData& pack) {
    // Only the first item is looked at, and a pack that starts with something other than a weapon
    // gives false.
    const auto weapon = pack.Items().at(0).Item().As<WeaponData>();
    return weapon && weapon->Owned();
}

}  // namespace

REGISTER_TYPE(App);

// The app's single instance doubles as the switches, so it must exist before this is called.
AppSwitches& AppSwitches::OwnSwitches() {
    return *App::Instance();
}

void App::HeadIconConfig::Reflect(engine::Type<HeadIconConfig>& type) {
    type.Field("_headNomalPic", &HeadIconConfig::_headNomalPic).Field("_headBigPic", &HeadIconConfig::_headBigPic);
}

void App::Reflect(engine::Type<App>& type) {
    type.Base<AppBase>()
        .Field("_mainSceneName", &App::_mainSceneName)
        .Field("_menusSceneName", &App::_menusSceneName)
        .Field("_menusSceneName1", &App::_menusSceneName1)
        .Field("_loading", &App::_loading)
        .Field("_payWait", &App::_payWait)
        .Field("_pausedMinutesThreshold", &App::_pausedMinutesThreshold)
        .Field("_userProfileData", &App::_userProfileData)
        .Field("_startMissionAudio", &App::_startMissionAudio)
        .Field("_localizationLanguages", &App::_localizationLanguages)
        .Field("_headIcons", &App::_headIcons)
        .Field("_abTestUpgradeCostMultiplier", &App::_abTestUpgradeCostMultiplier)
        .Field("_disableBallistic", &App::_disableBallistic)
        .Field("_usePowerups", &App::_usePowerups)
        .Field("_dynamicDifficulty", &App::_dynamicDifficulty)
        .Field("_comebackGifts", &App::_comebackGifts)
        .Field("_newRegion1Ending", &App::_newRegion1Ending)
        .Field("_useNewWeaponCosts", &App::_useNewWeaponCosts)
        .Field("_useNewWeaponUpgradeCosts", &App::_useNewWeaponUpgradeCosts)
        .Field("_superiorTierWeaponsOnlyBuyableWithHard", &App::_superiorTierWeaponsOnlyBuyableWithHard)
        .Field("_useNewRepetitionReward", &App::_useNewRepetitionReward)
        .Field("_useNewRepetitionRequirement", &App::_useNewRepetitionRequirement)
        .Field("_mostWantedEnabled", &App::_mostWantedEnabled)
        .Field("_monthlyCardsEnabled", &App::_monthlyCardsEnabled)
        .Field("_keepV1Store", &App::_keepV1Store)
        .Field("_buyUpgradesWithHard", &App::_buyUpgradesWithHard)
        .Field("_iapPricingGroup", &App::_iapPricingGroup)
        .Field("_interstitialConfigIndex", &App::_interstitialConfigIndex);
}

App::App() = default;
App::~App() = default;

void App::OnWake() {
    AppBase::OnWake();
    ConfigureDependencies();
    // Gives each test an entry before anything is loaded, so this loop cannot overwrite a group
    // that is set later.
    for (const ABTest test : engine::EnumValues<ABTest>()) _abTestsGroups[test] = UnassignedABTestGroup;
    _appState = GetAppStateForScene(engine::Scenes::CurrentName());
    StartSession(true);
    LoadGame();
    LoadSettings();
    // A first session gets no notice of a new version, even if the build number counts as changed.
    _notifyNewVersion = HasBuildNumberChanged() && !_isFirstSession;
    if (GetRemoteConfig()) GetRemoteConfig()->Changed.Add(this, &App::OnRemoteConfigChanged);
    ApplyMainLanguage();
    RequestTopRegion();
    engine::Log::Info("Language: {}", engine::Localization::Language());
    AppDateTime::TimeUpdateByDaily.Add(this, [] { TimeUpdateByDaily(); });
}

void App::ConfigureDependencies() {
    _bundles = CreateUnique<Bundles>();
    _toast = ToastFactory().CreatePresenter();
}

// Needs the profile, which is why OnWake calls it after LoadGame.
void App::RequestTopRegion() {
    RegionData& top = *_userProfile->Regions().Top();
    top.Request();
    if (!top.IsCached()) top.Cache();
}

void App::OnFirstFrame() {
    // Without a profile the whole routine is skipped, including the fade and the removal of the
    // splash.
    if (_userProfile) StartRoutine(FinishStartUp());
}

engine::Routine App::FinishStartUp() {
    UpdateLevelsConfig();
    // Only a start in the main scene leads on to the menus; one in a menu or level scene stays
    // there. The wait keeps the fade and the splash removal until the menus call is done.
    if (_appState == AppState::Main) AWAIT(GotoMenusInternal(false, MenusScreen::Default));
    InitialFadeFromBlack();
    if (_loading) _loading->RemoveSplash();
    CheckABTestOldUser();
    // With this switch on, the currency is added at every completed start-up, not just the first.
    if (TestController::Switches().initAddCoinAndDiamond) {
        _userProfile->AddHardCurrency(kDebugHardCurrency);
        _userProfile->AddSoftCurrency(kDebugSoftCurrency);
    }
}

void App::OnFrame() {
    if (_userProfile) _userProfile->Update();
}

void App::OnApplicationPause(bool paused) {
    if (!_userProfile) return;
    if (paused) {
        Pause();
    } else {
        Resume();
    }
}

void App::Pause() {
    SaveGame();
    _pauseTime = engine::Time::RealNow();
    // Adds the whole session so far, not just the time since the last pause. Resume takes it back
    // if the same session goes on.
    AddToTotalSessionTime(SessionLength());
}

void App::Resume() {
    UpdateAudioListener();
    UpdateMusicEnabled();
    // The threshold is in minutes: 5 means that a pause of exactly 300 seconds already starts a
    // new session, and the time added by Pause then stays in the total. For a shorter one, take a
    // session begun at 100 and paused at 160: Pause adds 60, Resume takes 60 away, and a pause at
    // 200 adds 100, so the total is 100 and not 160.
    if (engine::Time::RealNow() - _pauseTime >= _pausedMinutesThreshold * 60.0) {
        _isFirstSession = false;
        StartSession(false);
    } else {
        // The session goes on, and its next pause adds its whole length again.
        AddToTotalSessionTime(_sessionStartTime - _pauseTime);
    }
}

void App::OnApplicationQuit() {
    // The save goes before the base class handles the quit.
    if (_userProfile) SaveGame();
    AppBase::OnApplicationQuit();
}

void App::OnDestroy() {
    // Goes first, so that the flag is already down while the profile is emptied and released.
    _canSave = false;
    if (_userProfile) _userProfile->Clear();
    _userProfile.reset();
    AppBase::OnDestroy();
}

// Gives null, and logs an error, when there is no instance or no profile. The instance keeps
// ownership of the profile, which OnDestroy releases, so the result should not be held past that.
engine::Ref<UserSelf::Profile> App::User() {
    UserSelf::Profile* profile = Instance() ? Instance()->_userProfile.get() : nullptr;
    if (!profile) engine::Log::Error("profile is null");
    return profile;
}

App::AppState App::GetAppStateForScene(const std::string& scene) {
    if (scene == MenusSceneName()) return AppState::Menus;
    // A scene that is neither the menus nor the main one counts as a level, whatever its name.
    return scene == Instance()->_mainSceneName ? AppState::Main : AppState::Level;
}

std::string App::MenusSceneName() {
    // The choice made here also decides which scene GetAppStateForScene recognises as the menus.
    return TestController::Switches().ChangeUIDirection ? Instance()->_menusSceneName1 : Instance()->_menusSceneName;
}

void App::StartSession(bool startup) {
    Instance()->_sessionStartTime = engine::Time::RealNow();
    // The start-up call comes before LoadGame, so regions are uncached only for later sessions.
    if (!startup) UncacheRegions();
    SessionStarted();
}

float App::SessionLength() {
    // Real time since the session began, so pauses too short to end the session are part of it.
    return static_cast<float>(engine::Time::RealNow() - Instance()->_sessionStartTime);
}

void App::ApplyMainLanguage() {
    // The player's own choice in the settings comes first.
    const std::string chosen = engine::Preferences::Get().GetString(ChosenLanguageKey);
    // A stored choice counts only if it names one of the listed translations. Otherwise the search
    // goes on with the wanted language, as if nothing had been chosen.
    for (const engine::SystemLanguage translation : Instance()->_localizationLanguages) {
        if (!chosen.empty() && engine::EnumName(translation) == chosen)
            return engine::Localization::SetLanguage(chosen);
    }
    const engine::SystemLanguage wanted = WantedLanguage();
    engine::Log::Info("{}", wanted);
    // The first match in the list's order wins. If Chinese is listed before ChineseTraditional, a
    // device set to traditional Chinese gets Chinese, so a more exact translation has to stand
    // earlier.
    for (const engine::SystemLanguage translation : Instance()->_localizationLanguages) {
        engine::Log::Info("{}", translation);
        if (!Serves(translation, wanted)) continue;
        engine::Localization::SetLanguage(engine::EnumName(translation));
        engine::Log::Info("ApplyMainLanguage 1");
        return;
    }
    // English is the fallback even if the list does not contain it.
    engine::Localization::SetLanguage("English");
    engine::Log::Info("ApplyMainLanguage 2");
}

AppMenusNavigationInfo& App::MenusNavigationInfo() {
    auto& info = Instance()->_appMenuNavigationInfo;
    // Made on first use, so callers can take the reference without setting anything up.
    if (!info) info = std::make_shared<AppMenusNavigationInfo>();
    return *info;
}

std::string App::UserIdShort() {
    constexpr std::size_t kHalf = 4;
    const std::string id = UserId();
    // "abcdefghij" becomes "abcd-efgh", and the short "abc" becomes "abc-". The minimum keeps the
    // second start within the string, because substr throws when it begins past the end.
    return id.empty() ? "-" : id.substr(0, kHalf) + "-" + id.substr(std::min(id.size(), kHalf), kHalf);
}

std::string App::CreateUserId() {
    return Utils::NewGuid();
}

StorePresenter::IStorePresenter& App::GetStorePresenter() {
    auto& presenter = Instance()->_storePresenter;
    if (!presenter) presenter = StorePresenter::StorePresenterFactory::CreateStorePresenter();
    return *presenter;
}

bool App::ShowVideoBonusOnMenu() {
    RegionData& firstRegion = *User()->Regions()[0];
    // Either level is enough to open the bonus, but the instance's own flag can still hold it
    // back.
    const bool isOpen = firstRegion.NormalLevels().IsLevelComplete(kNormalLevelOpeningVideoBonus) ||
                        firstRegion.SpecialLevels().IsLevelComplete(0);
    return isOpen && Instance()->_showMenuVideoBonus;
}

float App::WeaponUpgradeCostMultiplier() {
    // Without the new upgrade costs the factor is 1, which leaves prices as they are.
    return UseNewUpgradeCost() ? Instance()->_abTestUpgradeCostMultiplier : 1;
}

float App::SoftCurrencyRewardsMultiplier() {
    const engine::Ref<RewardBoostInteractor> boost = GetRewardBoostInteractor();
    // The boost is a share on top: 0.5 gives a factor of 1.5, and having no boost gives 1.
    return 1 + (boost ? boost->CurrentBonusMultiplier() : 0);
}

engine::Ref<WeaponData> App::TutorialRepetitionWeapon() {
    return User()->TutorialRepetitionWeapon();
}

// Passes the getter and not its result, so the profile is touched only after OwnsPack has found
// that there is one.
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

// Asks about the weapon alone and not about the store, so it can differ from HasStartPack. Unlike
// that one, it needs a profile to be there.
bool App::HasStartPackWeapon() {
    return OwnsWeaponOf(*User()->StartPack());
}

bool App::HasSniperPackWeapon() {
    return OwnsWeaponOf(*User()->SniperPackage());
}

bool App::HasMidPackWeapon() {
    return OwnsWeaponOf(*User()->MidPackage());
}
