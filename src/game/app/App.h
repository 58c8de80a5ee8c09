#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app/AppBase.h"
#include "game/app/AppManagers.h"
#include "game/app/AppSettings.h"
#include "game/app/AppSwitches.h"
#include "game/app/config/ABTest.h"

// Nearly every file includes this one, so it only names the rest of the game.
class AppMenusNavigationInfo;
class Bundles;
class IToastPresenter;
class WeaponData;
enum class WeaponCategory;
namespace engine {
class Texture;
enum class SystemLanguage;
}  // namespace engine
namespace Framework {
class AudioClipInfo;
class ISaveable;
class SaveDocument;
class SaveObject;
}  // namespace Framework
namespace Social {
class ISocialInteractor;
}
namespace StorePresenter {
class IStorePresenter;
}
namespace UserSelf {
class Profile;
struct ProfileData;
}  // namespace UserSelf
class Loading;

/// The one application object, made from the template "App" and kept for the whole run. It owns the profile and the
/// settings, saves and loads the game, moves between the menus and the missions, and carries the features' managers.
/// A getter is `GetFoo()` where a type is called `Foo`.
class App : public Framework::AppBase, public AppSettings, public AppSwitches, public AppManagers {
public:
    using ABTest = ::ABTest;
    using ABTestToggle = ::ABTestToggle;
    using ABTestTriple = ::ABTestTriple;
    using ABTestQuad = ::ABTestQuad;
    using ABTestHex = ::ABTestHex;

    NESTED_ENUM(AppState, None, Main, Menus, Level);
    NESTED_ENUM(MenusScreen, Default, Hub, MissionUpgrades, Arsenal, PVP);
    NESTED_ENUM(SaveTag, UserProfile, Store, ABTestsGroups, Offers, UseZoomSlider, BuildNumber, DailyBonus,
                DailyMission, UseTouchControl, StartupBanners, RemoteOffer, CustomPrefs, FacebookGiftsManager,
                FinishLevelRewardVideoInteractor, TurnOnNotificationsOfferInteractor, ChristmasInteractor,
                MonthlyCardsInteractor, Ads, CloudSaveReminderScheduler, WantedPinTutorialInteractor,
                HelpsToReachSecondCity, RewardBoostInteractor, TournamentManager, TimeLimitedEventInteractor,
                GooglePlayAutoConnect, CrossPromoChancePicker);

    // In config/AppConfig.h.
    struct Config;
    struct LevelBan;
    struct LevelsConfig;

    struct HeadIconConfig {
        static void Reflect(engine::Type<HeadIconConfig>& type);

        engine::Ref<engine::Texture> _headNomalPic;
        engine::Ref<engine::Texture> _headBigPic;
    };

    /// A plain preference. That it exists tells that the game has run on this device before.
    static constexpr std::string_view TotalSessionTimesKey = "TotalSessionTimes";

    static void Reflect(engine::Type<App>& type);

    App();
    ~App() override;

    /// At start-up, and on resuming after a long pause.
    static inline engine::Event<> SessionStarted;
    /// The level's asset name and its number.
    static inline engine::Event<std::string, int> LevelLoaded;
    static inline engine::Event<> MenusLoaded;
    /// Nothing raises these two.
    static inline engine::Event<std::string> OnUserIdChanged;
    static inline engine::Event<> OnABTestsChanged;

    // Notes that screens leave for each other. They are not saved.
    static inline bool beRestartGame = false;
    static inline bool BeTutorialUpdateByFail = false;
    static inline bool beTutorialMapPVP = false;
    static inline bool EnabledDailyRewardBoost = false;
    static inline bool EnabledHeadshotRewardBoost = false;
    static inline bool EnabledWantedCorrectiveMeasures = false;
    static inline bool ShouldShowAggressiveUpgradesPopup = false;
    static inline bool ShouldShowWantedAggressiveTutorials = false;
    static inline WeaponCategory tutorialSelectWeaponDataCategory{};

    // The run (App.cpp).
    /// None, and logged, before the game has loaded.
    static engine::Ref<UserSelf::Profile> User();
    static AppState State() { return Instance()->_appState; }
    static AppState GetAppStateForScene(const std::string& scene);
    static std::string MenusSceneName();
    /// The level being played or last played.
    static engine::Ref<LevelData> CurrentLevel() { return Instance()->_currentLevel; }
    static void SetCurrentLevel(engine::Ref<LevelData> level) { Instance()->_currentLevel = level; }
    static void StartSession(bool startup);
    static float SessionLength();
    static bool IsFirstSession() { return Instance()->_isFirstSession; }
    static void ApplyMainLanguage();
    static AppMenusNavigationInfo& MenusNavigationInfo();
    /// The overlay shown while a payment is pending.
    static engine::Ref<engine::SceneObject> PayWait() { return Instance()->_payWait; }

    // There are no accounts, so the user id stays empty.
    static std::string UserId() { return Instance() ? Instance()->_userId : std::string(); }
    /// "-" for no user id.
    static std::string UserIdShort();
    static std::string CreateUserId();
    static std::string GetUniqueUserId() { return CreateUserId(); }
    static void SetUserId(const std::string&) {}
    static void ResetUserId() {}
    /// Never calls back.
    static void SocialConnect(const engine::Callback<bool>&) {}
    /// Nothing to set up.
    static void InitializeEvents() {}

    // Scene flow (AppSceneFlow.cpp). Both requests are ignored while a scene is changing.
    static void PlayLevel(engine::Ref<LevelData> level);
    /// The preference that keeps the language chosen in the settings.
    static constexpr const char* ChosenLanguageKey = "Language";
    static void GotoMenus(MenusScreen screen = MenusScreen::Default);
    engine::RoutineHandle PlayLevelInternal(engine::Ref<LevelData> level, bool fadeOut);
    engine::RoutineHandle GotoMenusInternal(bool fadeOut, MenusScreen screen);
    /// The level's own scene, in this edition's variant.
    static std::string MissionSceneName(LevelData& level);
    static void UncacheRegions();
    /// Reports a step of loading a level to the publisher.
    static void SendDownloadStep(int step);

    // Saving (AppSaving.cpp, docs/save-format.md).
    /// False, and logged, when it could not be written; the previous save then stays.
    static bool SaveGame();
    static Framework::SaveDocument CreateGameSaveDocument();
    static void UploadGame(bool solvingConflict);
    /// Replaces the save with the document and restarts the game from it.
    static bool SaveAndReset(const Framework::SaveDocument* document);
    static std::optional<Framework::SaveDocument> GetDocumentFromPath(const std::string& path);
    /// None for no document.
    static const Framework::SaveObject* DocRoot(const Framework::SaveDocument* document);
    /// -1 for a document without a profile.
    static int GetPlayerLevel(const Framework::SaveObject* root);
    /// Paths without the extension: the save's, then the older ones that are read at start-up.
    static std::string SaveFilePath();
    static std::string InternalFilePath();
    static std::string ExternalFilePath();
    static std::string TraditionalFilePath();
    static std::string NoMountFilePath();
    static std::string DefaultSaveGameKey();
    static std::string SaveGameKey() { return SaveGameKeyFromUserId(UserId()); }
    static std::string SaveGameKeyFromUserId(const std::string& userId);

    // What follows from the profile (App.cpp). A pack counts as owned whenever the store would refuse to sell it.
    static bool ShowVideoBonusOnMenu();
    static float WeaponUpgradeCostMultiplier();
    static float SoftCurrencyRewardsMultiplier();
    static engine::Ref<WeaponData> TutorialRepetitionWeapon();
    static bool HasVIP();
    static bool HasStartPack();
    static bool HasSniperPackage();
    static bool HasMidPackage();
    static bool HasStartPackWeapon();
    static bool HasSniperPackWeapon();
    static bool HasMidPackWeapon();

    // Configuration and A/B tests (config/AppConfig.cpp).
    static const Config& GetConfig();
    static const LevelsConfig& GetLevelsConfig();
    static int GetABTestGroup(ABTest test) { return Instance()->GetABTestGroupInternal(test); }
    static void SetABTestGroup(ABTest test, int group) { Instance()->SetABTestGroupInternal(test, group); }
    int GetABTestGroupInternal(ABTest test) const { return _abTestsGroups.at(test); }
    void SetABTestGroupInternal(ABTest test, int group) { _abTestsGroups[test] = group; }
    /// Unassigned when the configuration gives no chances.
    static int GetABTestRandomGroup(ABTest test);
    /// The group that ends the test for everyone; 0 while it runs.
    static int CheckABFinish(ABTest test);
    static bool IsLevelBanned(const LevelData* level);
    /// `type` 1 is the big picture. An unknown index gives the first icon.
    static engine::Ref<engine::Texture> GetHeadIcon(int index, int type);
    static int HeadIconCount() { return static_cast<int>(Instance()->_headIcons.size()); }
    /// "01:02:05".
    static std::string AdjustTimeByHour(int seconds);
    /// `type` 1 formats with the text "SoftCurrency".
    static std::string GetIntNumberToString(int type, int num);
    static void GetRegionalInfo(std::string& locale, std::string& region, std::string& timeZone);

    // Services (App.cpp). The managers on the template are in `AppManagers`.
    static engine::Ref<Bundles> GetBundles() { return Instance()->_bundles; }
    static IToastPresenter& Toast() { return *Instance()->_toast; }
    static StorePresenter::IStorePresenter& GetStorePresenter();
    /// Null unless the platform has supplied one.
    static Social::ISocialInteractor* SocialInteractor() { return Instance()->SocialInteractorImpl.get(); }

    std::shared_ptr<Social::ISocialInteractor> SocialInteractorImpl;

protected:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    using Saveables = std::vector<std::pair<SaveTag, Framework::ISaveable*>>;

    void ConfigureDependencies();
    void RequestTopRegion();
    engine::Routine FinishStartUp();
    void Pause();
    void Resume();

    engine::Routine LoadLevel(engine::Ref<LevelData> level, bool fadeOut);
    engine::Routine WaitForWeapon();
    void BeginLevel(engine::Ref<LevelData> level);
    engine::Routine LoadMenus(bool fadeOut, MenusScreen screen);

    Saveables saveables() const;
    void Save(Framework::SaveDocument& document) const;
    bool WriteSave(const Framework::SaveDocument& document, const std::optional<std::string>& key);
    bool LoadGame();
    void Load(const Framework::SaveDocument& document);
    void LoadABTests(const Framework::SaveObject& root);
    void NewGame();
    void CreateProfile();

    void OnRemoteConfigChanged();
    void UpdateLevelsConfig();
    void CheckABTestOldUser();
    void ResetNewUserOnlyTests();

    std::string _mainSceneName;
    std::string _menusSceneName;
    std::string _menusSceneName1;
    engine::Ref<Loading> _loading;
    engine::Ref<engine::SceneObject> _payWait;
    float _pausedMinutesThreshold = 0;
    std::shared_ptr<UserSelf::ProfileData> _userProfileData;
    std::shared_ptr<Framework::AudioClipInfo> _startMissionAudio;
    std::vector<engine::SystemLanguage> _localizationLanguages;
    std::vector<HeadIconConfig> _headIcons;
    float _abTestUpgradeCostMultiplier = 1;
    /// Nothing turns it off.
    bool _showMenuVideoBonus = true;
    /// Nothing sets it.
    std::string _userId;

    std::unique_ptr<UserSelf::Profile> _userProfile;
    AppState _appState = AppState::None;
    bool _isFirstSession = false;
    double _sessionStartTime = 0;
    double _pauseTime = 0;
    std::map<ABTest, int> _abTestsGroups;
    engine::Ref<Bundles> _bundles;
    std::shared_ptr<IToastPresenter> _toast;
    std::shared_ptr<StorePresenter::IStorePresenter> _storePresenter;
    std::shared_ptr<AppMenusNavigationInfo> _appMenuNavigationInfo;

    engine::Ref<LevelData> _currentLevel;
    std::optional<engine::RoutineHandle> _loadLevelIE;
    /// The level that has been started and paid for, while it waits for its region's content.
    engine::Ref<LevelData> _waitingLevel;
    /// Files found unreadable at start-up. They are set aside before a save could overwrite them.
    std::vector<std::string> _unreadableSaves;
    /// While loading, the game is incomplete; after SaveAndReset, it is outdated. Neither may be saved.
    bool _canSave = false;
};
