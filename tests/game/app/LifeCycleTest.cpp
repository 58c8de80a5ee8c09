/*
 * Drives the whole game through launches, quits, crashes, pauses and clock jumps, and checks what
 * each leaves in the save, the preferences and the game's statics. Most tests arrange the faked
 * services (files, preferences, clock, web, device) first and launch afterwards, because the game
 * reads them as it starts; settings changed under a running game show only at the next launch. The
 * spans given to successive launches add up on one clock. The tests at the end need no game and
 * run on the bare engine: preferences, singletons made on demand, and typed routines. Statics that
 * outlive a test are put back by GameStatics.cpp.
 */
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/app/remoteoffer/OAuthSigner.h"
#include "game/app/remoteoffer/RemoteOffer.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/singletons/AutoCreateSingleton.h"
#include "game/app/singletons/Coroutine.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/time/TimeDataManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/content/levels/LevelData.h"
#include "game/content/profile/UnlimitedEnergy.h"
#include "support/AppTest.h"

namespace life_cycle_test {

using engine::TimeSpan;
using testing::HasSubstr;

struct Application : AppTest {
    // The current save. The previous one lies beside it with ".bkp" added, and a damaged one that
    // was put aside with ".damaged".
    std::string File() const { return services.userFolder + "/savegame.bin"; }
    // Returns void because a fatal assertion needs that. A failure leaves only this helper, and
    // the calling test goes on.
    void SaveWithCoins(int coins) {
        User().SetSoftCurrency(coins);
        ASSERT_TRUE(App::SaveGame());
    }
    // Launches first and then stores the document under the running build's number, since a cache
    // with another number is ignored. The configuration counts only from the next launch, which
    // the caller must make.
    void CacheConfiguration(const std::string& document) {
        Launch();
        services.preferences.SetString("RemoteConfig.CacheVersion", App::BuildNumber());
        services.preferences.SetString("RemoteConfig.CacheData", document);
    }
};

TEST_F(Application, QuittingSavesTheGameAndTheSoundSettings) {
    Launch();
    User().SetSoftCurrency(777);
    App::SetMusicEnabled(false);
    // Nothing has called SaveGame, so the values can come back only if this relaunch saved the
    // game it closed.
    Launch();
    EXPECT_EQ(User().SoftCurrency(), 777);
    EXPECT_FALSE(App::MusicEnabled());
    EXPECT_TRUE(App::AudioEnabled());

    const auto document = App::GetDocumentFromPath(App::SaveFilePath());
    // The order of the sections is checked too, by position and not by key.
    EXPECT_EQ(document->Root().begin()[0].key, "CustomPrefs");
    EXPECT_EQ(document->Root().begin()[1].key, "UserProfile");
    EXPECT_EQ(document->Root()["ABTestsGroups"].Entries().Count(), 17u);
}

TEST_F(Application, SoundMusicAndAimSettingsSurviveARestart) {
    Launch();
    App::SetAudioEnabled(false);
    App::SetMusicEnabled(false);
    App::SetInvertYAxis(true);
    // A crash and not a quit: the three settings must have reached the file when they were set,
    // without a save on the way out.
    CrashAndLaunch();
    EXPECT_FALSE(App::AudioEnabled());
    EXPECT_FALSE(App::MusicEnabled());
    EXPECT_TRUE(App::InvertYAxis());
    const auto prefs = App::GetDocumentFromPath(App::SaveFilePath())->Root()["CustomPrefs"]["Ints"];
    EXPECT_EQ(prefs["AudioEnabled"].ToInt(), 0);
    EXPECT_EQ(prefs["MusicEnabled"].ToInt(), 0);
    EXPECT_EQ(prefs["InvertedYaxis"].ToInt(), 1);
}

TEST_F(Application, ANewBuildFillsTheEnergyOnceOnItsFirstStart) {
    Launch();
    User().SetEnergy(0);
    // Any number other than the current build's makes the next launch count as the first of a new
    // build. That launch must store the current number, or the launch after it would fill the
    // energy again.
    services.preferences.SetString("LastRunBuildNumber", "an older build");
    Launch();
    EXPECT_EQ(User().Energy(), User().MaxEnergy());
    User().SetEnergy(0);
    Launch();
    EXPECT_EQ(User().Energy(), 0);
}

TEST_F(Application, TheDailyPacksAreOnSaleAgainOnceTheNextDayIsConfirmed) {
    Launch();
    App::SetHasDailyDiamondPackage(true);
    App::SetHasDailyCoinPackage(true);
    // The spans add up: 5 hours after the start it is still the same day, and 5 + 7 = 12 hours
    // after it the next one.
    Launch(TimeSpan::FromHours(5));
    EXPECT_TRUE(App::HasDailyDiamondPackage());
    Launch(TimeSpan::FromHours(7));
    EXPECT_FALSE(App::HasDailyDiamondPackage());
    EXPECT_FALSE(App::HasDailyCoinPackage());
}

TEST_F(Application, TheDomesticEditionsFreeMissionsRunOnceForTheirHour) {
    const auto unlimited = [] { return UnlimitedEnergy::Instance(); };
    Launch();
    User().SetEnergy(0);
    EXPECT_FALSE(unlimited()->CheckCanUnlimitedEnergy());

    // The edition is read at launch, so the game already running still refuses the free missions.
    SetForEveryLaunch("UserAppraiseScoreManager._appVersion=国内Android");
    Launch();
    User().SetEnergy(0);
    ASSERT_TRUE(unlimited()->CheckCanUnlimitedEnergy());
    // This call starts the hour and fills the energy as well.
    unlimited()->SetUnlimitedEnergy(false);
    EXPECT_EQ(User().Energy(), User().MaxEnergy());
    Launch(TimeSpan::FromMinutes(30));
    EXPECT_TRUE(unlimited()->CheckInUnlimitedEnergy());
    // Half of the hour is left, 60 - 30 = 30 minutes or 1800 seconds; the tolerance takes up the
    // seconds that the launch itself runs.
    EXPECT_NEAR(unlimited()->UnlimitEnergyLastTime(), 1800, 5);
    // 30 + 31 = 61 minutes since the start, just past the hour.
    Launch(TimeSpan::FromMinutes(31));
    EXPECT_FALSE(unlimited()->CheckInUnlimitedEnergy());
    // The energy is empty again, as it was when the offer stood, so a refusal now can only mean
    // that the hour has been used up.
    User().SetEnergy(0);
    EXPECT_FALSE(unlimited()->CheckCanUnlimitedEnergy());
    // One more launch shows that the used hour is remembered and not offered afresh.
    Launch();
    EXPECT_FALSE(unlimited()->CheckInUnlimitedEnergy());
    EXPECT_TRUE(unlimited()->BeEndUseUnlimitedEnergy());
}

TEST_F(Application, APauseStartsANewSessionOnlyFromTheThresholdOn) {
    // The threshold is in minutes, so one minute is the 60 seconds tried below.
    SetForEveryLaunch("App._pausedMinutesThreshold=1");
    Launch();
    ASSERT_TRUE(App::IsFirstSession());
    int sessions = 0;
    // Owned here, so that the listener goes with the count it adds to.
    const engine::Entity counter;
    App::SessionStarted.Add(&counter, [&sessions] { ++sessions; });
    engine::World& world = engine::World::Current();
    // From a whole second of the clock, so that the length of each pause is exact.
    world.Frame(std::ceil(engine::Time::RealNow()) - engine::Time::RealNow());
    // The frame run while paused carries the length of the pause; the game measures it when the
    // pause is lifted.
    const auto pauseFor = [&world](double seconds) {
        world.SetPaused(true);
        world.Frame(seconds);
        world.SetPaused(false);
    };

    // One second short of the threshold: the session goes on, yet the total of the session times
    // is already stored.
    pauseFor(59);
    EXPECT_EQ(sessions, 0);
    EXPECT_TRUE(App::IsFirstSession());
    EXPECT_TRUE(services.preferences.HasKey(App::TotalSessionTimesKey));
    // Exactly the threshold is enough, so the comparison includes it.
    pauseFor(60);
    EXPECT_EQ(sessions, 1);
    EXPECT_FALSE(App::IsFirstSession());
}

TEST_F(Application, TheLanguageIsTheDevicesWhereThereIsATranslationElseEnglish) {
    // The template translates into English, then Chinese.
    const std::vector<std::pair<engine::SystemLanguage, std::string>> cases{
        {engine::SystemLanguage::ChineseTraditional, "Chinese"},
        {engine::SystemLanguage::ChineseSimplified, "Chinese"},
        {engine::SystemLanguage::English, "English"},
        {engine::SystemLanguage::French, "English"},
    };
    // The language is chosen at launch, so each device needs a launch of its own.
    for (const auto& [device, expected] : cases) {
        SCOPED_TRACE(engine::EnumName(device));
        services.device.language = device;
        Launch();
        EXPECT_EQ(engine::Localization::Language(), expected);
    }
    EXPECT_TRUE(Logged("ApplyMainLanguage 1"));
    EXPECT_TRUE(Logged("ApplyMainLanguage 2"));

    // The domestic editions speak Chinese whatever the device, unless the player chose otherwise in the settings.
    SetForEveryLaunch("UserAppraiseScoreManager._appVersion=国内Android");
    Launch();
    EXPECT_EQ(engine::Localization::Language(), "Chinese");
    // The stored choice is stronger than the edition's default, which has just given Chinese on a
    // French device.
    services.preferences.SetString(App::ChosenLanguageKey, "English");
    Launch();
    EXPECT_EQ(engine::Localization::Language(), "English");
}

TEST_F(Application, TheSceneBundleIsLookedUpInTheManifestFirstCachedAndKeptForTheRun) {
    SetForEveryLaunch("TestController.beLoadBundleFromBasic=true");
    Launch();
    // Both bundles list the scene. "props" comes first but is not marked as a scene bundle, so the
    // search must pass over it and take "city".
    services.preferences.SetString(
        "Bundles.ManifestCacheData",
        R"({"Bundles": [{"Name": "props", "Assets": ["Harbour"]}, {"Name": "city", "IsScene": true, "Assets": ["Harbour"]}]})");
    EXPECT_EQ(App::FindScenePath("Harbour"), "Assets/Scenes/city/Harbour.plexa");
    // A scene that no bundle lists comes back under its own name.
    EXPECT_EQ(App::FindScenePath("Nowhere"), "Nowhere");
    // The stored manifest now names another bundle, but the one read first is kept, so the answer
    // below is still "city".
    services.preferences.SetString("Bundles.ManifestCacheData",
                                   R"({"Bundles": [{"Name": "town", "IsScene": true, "Assets": ["Harbour"]}]})");
    EXPECT_EQ(App::FindBundleName("Harbour"), "city");
}

TEST_F(Application, KillEffectsStartOnWithAGigabyteAndStayOffWhereThePublisherForbidsThem) {
    // 1024 and 1023 stand on the two sides of the limit, which itself counts as enough.
    for (const auto& [megabytes, expected] : {std::pair{2048, true}, {1024, true}, {1023, false}, {512, false}}) {
        SCOPED_TRACE(megabytes);
        // A choice stored by an earlier round would hide the default that the memory gives.
        services.preferences.DeleteAll();
        services.device.systemMemoryMegabytes = megabytes;
        Launch();
        EXPECT_EQ(App::KillEffectEnabled(), expected);
    }
    // The last round left the effects off. Without switching them on here, the refusal by the
    // edition below would prove nothing.
    App::SetKillEffectEnabled(true);
    EXPECT_TRUE(App::KillEffectEnabled());
    SetForEveryLaunch("UserAppraiseScoreManager._appVersion=国内Android");
    Launch();
    EXPECT_FALSE(App::KillEffectEnabled());
}

TEST_F(Application, AnOlderPlaceWinsOnlyWithAHigherPlayerLevel) {
    const std::string filesFolder = services.userFolder + "/files";
    services.files.CreateDirectory(filesFolder);
    // With a files folder of its own, the game saves somewhere other than the traditional place.
    // Without this call the two paths are the same, as the next test shows.
    SetAppFilesFolder(filesFolder);
    Launch();
    const std::string main = App::SaveFilePath() + ".bin";
    const std::string older = App::TraditionalFilePath() + ".bin";
    ASSERT_NE(main, older);
    // Gives the bytes of a real save with this level and these coins. The coins tell later which
    // of the files was loaded, since two of them share a level.
    const auto saveAt = [this, &main](int level, int coins) {
        User().SetXPLevel(level);
        User().SetSoftCurrency(coins);
        EXPECT_TRUE(App::SaveGame());
        return services.files.ReadAll(main);
    };
    const std::string level12 = saveAt(12, 12);
    const std::string level15 = saveAt(15, 15);
    const std::string alsoLevel15 = saveAt(15, 150);

    struct Case {
        std::optional<std::string> main;
        std::optional<std::string> older;
        int coins;
    };
    // In turn: only the current place; equal levels, where the current place wins with 150 coins;
    // only the older place; and level 15 in the older place against 12 in the current one, where
    // the older wins.
    for (const auto& [mainSave, olderSave, coins] : {
             Case{level15, std::nullopt, 15},
             Case{alsoLevel15, level15, 150},
             Case{std::nullopt, level15, 15},
             Case{level12, level15, 15},
         }) {
        SCOPED_TRACE(coins);
        // The game must be gone before the files are laid out, or its own save could replace them.
        Crash();
        // Backups and temporary files go too, because a copy left by an earlier round could be
        // loaded in place of the file under test.
        for (const std::string& file : {main, main + ".bkp", main + ".tmp", older, older + ".bkp"})
            if (services.files.FileExists(file)) services.files.RemoveFile(file);
        if (mainSave) services.files.WriteAll(main, *mainSave);
        if (olderSave) services.files.WriteAll(older, *olderSave);
        CrashAndLaunch();
        EXPECT_EQ(User().SoftCurrency(), coins);
    }
    // Written in the second round, the one with two saves of level 15.
    EXPECT_TRUE(Logged("LoadGame: Player Level docs: 15, 15"));

    // The older place is read, never written: the next save goes to the current one.
    EXPECT_TRUE(App::SaveGame());
    // The last round put the level 15 save there, and its bytes are unchanged after a new save.
    EXPECT_EQ(services.files.ReadAll(older), level15);
}

TEST_F(Application, WhereTheSaveFolderIsTheEnginesOwnTheMainSaveIsCountedAsBothCandidates) {
    Launch();
    // Both candidates are one file here, so it is read twice and the log counts two documents with
    // the same level.
    ASSERT_EQ(App::SaveFilePath(), App::TraditionalFilePath());
    User().SetXPLevel(7);
    ASSERT_TRUE(App::SaveGame());
    CrashAndLaunch();
    EXPECT_EQ(User().XPLevel(), 7);
    EXPECT_TRUE(Logged("LoadGame: non-null docs: 2"));
    EXPECT_TRUE(Logged("LoadGame: Player Level docs: 7, 7"));
}

TEST_F(Application, OnlyTheDomesticAndroidEditionLoadsTheAndroidVariantOfAMissionScene) {
    SetForEveryLaunch("NormalLevelData._missionInfo.beSceneByAndroid=true");
    // The edition's name must match as a whole: the third contains the same word in lower case
    // with an ending, and gets no suffix.
    for (const auto& [edition, suffix] : {std::pair{"IOS", ""}, {"国内Android", "_AD"}, {"国内android_投放", ""}}) {
        SCOPED_TRACE(edition);
        SetForEveryLaunch(std::string("UserAppraiseScoreManager._appVersion=") + edition);
        Launch();
        // The setting above marks the normal levels only, so a special level of the same region
        // serves as the unmarked one.
        LevelData& marked = *User().Regions()[0]->NormalLevels()[0];
        EXPECT_EQ(App::MissionSceneName(marked), marked.SceneName() + suffix);
        LevelData& unmarked = *User().Regions()[0]->SpecialLevels()[0];
        ASSERT_FALSE(unmarked.BeSceneByAndroid());
        EXPECT_EQ(App::MissionSceneName(unmarked), unmarked.SceneName());
    }
}

TEST_F(Application, ResettingRestartsTheWholeGameFromTheDocumentGiven) {
    Launch();
    User().SetSoftCurrency(4321);
    const Framework::SaveDocument document = App::CreateGameSaveDocument();
    // Changed after the document was made, so 4321 can come back only from the document and not
    // from the state of the running game.
    User().SetSoftCurrency(5);
    const engine::Ref<App> before = App::Instance();
    ASSERT_TRUE(App::SaveAndReset(&document));
    // The old App can still be the instance for a while. The wait ends only when a different one
    // stands there and has its user loaded.
    ASSERT_TRUE(RunUntil([&] { return App::Instance() && App::Instance() != before && App::User(); }));
    RunSeconds(2);
    EXPECT_EQ(User().SoftCurrency(), 4321);
    // Without a document nothing restarts: the call returns false and logs the reason.
    EXPECT_FALSE(App::SaveAndReset(nullptr));
    EXPECT_TRUE(Logged("Could not load game"));
}

TEST_F(Application, ARestartLeavesTheArenaOneTurnOfTheWeek) {
    Launch();
    // Two restarts, so that a listener added again at each start would pile up.
    for (int restart = 0; restart < 2; ++restart) {
        const Framework::SaveDocument document = App::CreateGameSaveDocument();
        const engine::Ref<App> before = App::Instance();
        ASSERT_TRUE(App::SaveAndReset(&document));
        ASSERT_TRUE(RunUntil([&] { return App::Instance() && App::Instance() != before && App::User(); }));
        RunSeconds(2);
    }
    // The arena's manager outlasts the restarts; each turn of the week is on the event once.
    for (const auto method : {&PVPDataManager::ResetDataByWeek, &PVPDataManager::ClearScoreAction}) {
        // Built from the same owner and method as the game's own subscription, and therefore equal
        // to it when the event is searched.
        const engine::Callback<> turn(PVPDataManager::Instance(), method);
        ASSERT_TRUE(TimeDataManager::weekAction.Contains(turn));
        // Taking one entry away must leave none; a second subscription would still be found.
        // GameStatics.cpp puts the event back after the test.
        TimeDataManager::weekAction.Remove(turn);
        EXPECT_FALSE(TimeDataManager::weekAction.Contains(turn));
    }
}

TEST_F(Application, TheServerClockGoingAwayMakesNoArenaManagerAnew) {
    Launch();
    PVPDataManager::DestorySingleton();
    // The removal takes effect by the next frame, which the assertion below makes sure of.
    RunFrames(1);
    ASSERT_FALSE(engine::FindComponent<PVPDataManager>());
    engine::DestroyNow(TimeDataManager::Instance().Get());
    // Searches without creating. Instance() can make the very object it is asked for, as
    // Lighthouse does further down.
    EXPECT_FALSE(engine::FindComponent<PVPDataManager>());
}

TEST_F(Application, TheServerClockRollsOverOnceAndCountsADayOfPlayWhenItIsSet) {
    Launch();
    std::vector<std::string> raised;
    const engine::Entity listening;
    for (auto& [event, name] : {std::pair{&TimeDataManager::dayAction, "day"},
                                {&TimeDataManager::monthAction, "month"},
                                {&TimeDataManager::weekAction, "week"}}) {
        event->Add(&listening, [&raised, name = std::string(name)] { raised.push_back(name); });
    }
    TimeDataManager& clock = *TimeDataManager::Instance();
    const int days = TimeDataManager::GetTotalGameDay();
    // A Saturday two seconds before midnight, in another month and year than the start, so that
    // day, month and week all change in this one step, each reported once.
    clock.SetNowTime(engine::DateTime(2031, 8, 16, 23, 59, 58));
    EXPECT_THAT(raised, testing::ElementsAre("day", "month", "week"));
    EXPECT_EQ(TimeDataManager::GetTotalGameDay(), days + 1);

    raised.clear();
    // Two seconds before midnight and one after it, into Sunday 17 August: a new day and a new
    // week, but the same month.
    RunSeconds(3);
    EXPECT_THAT(raised, testing::ElementsAre("day", "week")) << "Saturday to Sunday";
    EXPECT_EQ(TimeDataManager::GetTotalGameDay(), days + 1) << "counted when the clock is set";
    // All three seconds are still counted. Had midnight cleared the time, only about one would be
    // left.
    EXPECT_GT(clock.TodayTotalGameTime(), 2.5f);

    // Setting the clock to a later day does both things that midnight alone did not: it counts a
    // day of play and starts the day's time from zero.
    clock.SetNowTime(engine::DateTime(2031, 8, 19, 8, 0, 0));
    EXPECT_EQ(TimeDataManager::GetTotalGameDay(), days + 2);
    EXPECT_LT(clock.TodayTotalGameTime(), 0.5f);
}

TEST_F(Application, ADamagedSaveGivesThePreviousOneAndIsKeptAside) {
    Launch();
    SaveWithCoins(1);
    // The second save moves the first to the backup, which is what the launch after the damage
    // falls back on.
    SaveWithCoins(2);
    Crash();
    const std::string half = services.files.ReadAll(File()).substr(0, 2000);
    services.files.WriteAll(File(), half);

    Launch();
    EXPECT_EQ(User().SoftCurrency(), 1);
    // This save must put the damaged file aside and not turn it into the backup, which would cost
    // the last good copy.
    SaveWithCoins(3);
    EXPECT_EQ(services.files.ReadAll(File() + ".damaged"), half);
    EXPECT_FALSE(Framework::SaveDocument::FromFileBytes(services.files.ReadAll(File() + ".bkp"), "key")->IsDamaged());
}

TEST_F(Application, ASaveFromBeforeTheTestsWithAnUnknownGiftStillLoadsWhole) {
    Launch();
    User().SetSoftCurrency(4242);
    User().SetPendingPowerupGift(Player::Powerup::Powerups::SlowMo);
    User().SetHasSeenSilencerReminder(true);
    ASSERT_TRUE(App::SaveGame());
    // Ends the game without a save, so that the file rewritten below is what the next launch
    // finds.
    Crash();

    // Older builds knew neither the tests nor this gift; whatever they wrote must not cost the rest of the game.
    const Framework::SaveDocument saved = *App::GetDocumentFromPath(App::SaveFilePath());
    Framework::SaveObject root;
    // Copies the save section by section, leaving out the groups of the tests and giving the
    // pending gift a name that is no enumerator.
    for (const auto& [key, value] : saved.Root()) {
        if (key == "ABTestsGroups") continue;
        Framework::SaveValue section = value;
        if (key == "UserProfile") section.AsObject()->Set("PendingPowerupGift", "Rocket");
        root.Set(key, section);
    }
    ASSERT_TRUE(Framework::SaveDocument(root).Save(App::SaveFilePath(), "key"));

    Launch();
    EXPECT_EQ(User().SoftCurrency(), 4242);
    // The unknown name falls back to Precision, not to the SlowMo that was saved, and the other
    // fields of the profile keep their values.
    EXPECT_EQ(User().PendingPowerupGift(), Player::Powerup::Powerups::Precision);
    EXPECT_TRUE(User().HasSeenSilencerReminder());
    EXPECT_TRUE(Logged("enumerator"));
    // With the whole section absent, each test is in group 0, except the two for the touch
    // controls, which stay unassigned at -1.
    for (const App::ABTest test : engine::EnumValues<App::ABTest>()) {
        const bool isTouch = test == App::ABTest::TouchControl || test == App::ABTest::TouchControlIphone;
        EXPECT_EQ(App::GetABTestGroup(test), isTouch ? -1 : 0) << engine::EnumName(test);
    }
}

TEST_F(Application, StartsFromAnyMutationOfASave) {
    Launch();
    SaveWithCoins(5);
    Crash();
    const std::string sound = services.files.ReadAll(File());
    // The step is a 25th of the length, so the number of launches stays near 25 however long the
    // save grows. It needs a save of at least 25 bytes, or the step would be zero.
    for (std::size_t at = 13; at < sound.size(); at += sound.size() / 25) {
        SCOPED_TRACE(at);
        std::string mutated = sound;
        // The mask is not zero, so each byte touched really changes; the bound keeps the second
        // byte inside the save.
        for (std::size_t byte = at; byte < std::min(at + 2, sound.size()); ++byte) mutated[byte] ^= 0xC5;
        services.files.WriteAll(File(), mutated);
        Launch();
        EXPECT_TRUE(App::SaveGame());
        // A crash, so that no save on quitting can replace the next mutation.
        Crash();
    }
}

TEST_F(Application, TheTrustedClockIgnoresAChangeOfTheDevicesClock) {
    // The first confirmation comes a second after start.
    Launch({}, 0.8);
    EXPECT_FALSE(AppDateTime::Validated());
    RunSeconds(0.4);
    EXPECT_TRUE(AppDateTime::Validated());
    User().SetEnergy(0);
    const engine::DateTime start = AppDateTime::UtcNow();
    // The device's clock leaps a day while the engine runs one second. The two no longer agree,
    // and this takes the confirmation away.
    services.clock.Advance(TimeSpan::FromDays(1));
    world->Frame(1);
    // The countdowns stand still until the server confirms the time again, here at a resume.
    EXPECT_FALSE(AppDateTime::Validated());
    const engine::DateTime frozen = AppDateTime::UtcNow();
    services.clock.Advance(TimeSpan::FromSeconds(5));
    world->Frame(1);
    EXPECT_EQ(AppDateTime::UtcNow(), frozen);
    // Coming back from a pause asks the server for the time again.
    world->SetPaused(true);
    world->SetPaused(false);
    RunSeconds(2);
    EXPECT_TRUE(AppDateTime::Validated());
    const engine::DateTime resumed = AppDateTime::UtcNow();
    // The confirmed time has moved by seconds and not by the day that the device claims.
    EXPECT_NEAR((resumed - start).TotalSeconds(), 0, 10);
    EXPECT_EQ(User().Energy(), 0);
    // Clock and engine advance together, one second each, so that the confirmation holds
    // throughout.
    for (int second = 0; second < 910; ++second) {
        services.clock.Advance(TimeSpan::FromSeconds(1));
        world->Frame(1);
    }
    EXPECT_TRUE(AppDateTime::Validated());
    EXPECT_NEAR((AppDateTime::UtcNow() - resumed).TotalSeconds(), 910, 3);
    // 910 seconds hold one recharge of ten minutes; a second unit would need 1200.
    EXPECT_EQ(User().Energy(), 1);
}

TEST_F(Application, AClockMovedLongAfterTheLastConfirmationBringsNoEnergyEarly) {
    Launch({}, 0.8);
    RunSeconds(0.4);
    ASSERT_TRUE(AppDateTime::Validated());
    const auto runWholeSeconds = [this](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            services.clock.Advance(TimeSpan::FromSeconds(1));
            world->Frame(1);
        }
    };
    // Almost ten minutes on, the latest valid time that the clock keeps is still that of the confirmation.
    runWholeSeconds(598);
    // One unit below the maximum starts a single countdown of ten minutes from now.
    User().SetEnergy(User().MaxEnergy() - 1);
    const engine::DateTime due = User().NextEnergyTime();
    ASSERT_NEAR((due - AppDateTime::UtcNow()).TotalMinutes(), 10, 1e-6);

    services.clock.Advance(TimeSpan::FromDays(1));
    world->Frame(1);
    EXPECT_FALSE(AppDateTime::Validated());
    world->SetPaused(true);
    world->SetPaused(false);
    RunSeconds(1);
    ASSERT_TRUE(AppDateTime::Validated());
    // The unit comes when it was due, not ten minutes after the old confirmation.
    EXPECT_EQ(User().NextEnergyTime(), due);
    // Stops just before the unit is due: with 597.4 seconds left, 595 are run and 2.4 remain. The
    // four seconds further down then cross the moment.
    runWholeSeconds(static_cast<int>((due - AppDateTime::UtcNow()).TotalSeconds()) - 2);
    EXPECT_EQ(User().Energy(), User().MaxEnergy() - 1);
    runWholeSeconds(4);
    EXPECT_EQ(User().Energy(), User().MaxEnergy());
}

TEST_F(Application, OfflineTheClockIsNeverTrustedAndNothingRecharges) {
    services.web.reachable = false;
    Launch();
    User().SetEnergy(0);
    // Five hours would be enough for many units if the device's clock were believed.
    Launch(TimeSpan::FromHours(5));
    EXPECT_FALSE(AppDateTime::Validated());
    EXPECT_EQ(User().Energy(), 0);
}

TEST_F(Application, AServerTimeThatDoesNotParseStillConfirmsTheClock) {
    services.settings.Set("publisher.parameters", std::string("datetimes=nonsense"));
    Launch();
    EXPECT_TRUE(AppDateTime::Validated());
    // The game clock has no stand-in: it stays unset rather than report a time it never read.
    EXPECT_FALSE(TimeDataManager::isServerTime());
}

TEST_F(Application, TheWeekTurnsOnceOnSunday) {
    Launch();
    int turns = 0;
    std::vector<int> turnsByDay;
    const engine::Entity counter;
    // The event is static and the listener belongs to the test, so one subscription counts across
    // all the launches.
    TimeDataManager::weekAction.Add(&counter, [&turns] { ++turns; });
    for (int day = 0; day < 6; ++day) {
        Launch(TimeSpan::FromDays(1));
        turnsByDay.push_back(turns);
    }
    // The start is a Wednesday, so the fourth day is the Sunday, and the days after it add no
    // turn.
    EXPECT_THAT(turnsByDay, testing::ElementsAre(0, 0, 0, 1, 1, 1));
}

TEST_F(Application, NewYearsDayInTheMiddleOfAWeekTurnsNoWeek) {
    Launch();
    // From Wednesday 29 December 2027 to Monday 3 January 2028, across a Saturday New Year's Day.
    Launch(TimeSpan::FromDays(301));
    int turns = 0;
    std::vector<int> turnsByDay;
    const engine::Entity counter;
    TimeDataManager::weekAction.Add(&counter, [&turns] { ++turns; });
    for (int day = 0; day < 5; ++day) {
        Launch(TimeSpan::FromDays(1));
        turnsByDay.push_back(turns);
    }
    // The third entry is New Year's Day. Weeks numbered afresh in each year would turn there; the
    // turn must wait for Sunday, the fourth.
    EXPECT_THAT(turnsByDay, testing::ElementsAre(0, 0, 0, 1, 1));
}

TEST_F(Application, TheCachedConfigurationCountsOnlyForItsBuildAndByTheSection) {
    // The unknown field is passed over. The number given where a list of keys belongs costs only
    // its own section, which keeps its defaults.
    CacheConfiguration(
        R"({"RemoteOffer": {"Enabled": true, "Unknown": 1}, "WeaponAvailability": {"AvailableKeys": 5}})");
    Launch();
    EXPECT_TRUE(RemoteOffer::Config().Enabled);
    // Not in the document, so it keeps its default.
    EXPECT_EQ(RemoteOffer::Config().ExpireInterval, 900);
    EXPECT_THAT(WeaponData::Config().AvailableKeys, testing::ElementsAre(""));

    services.preferences.SetString("RemoteConfig.CacheVersion", "another");
    Launch();
    EXPECT_FALSE(RemoteOffer::Config().Enabled);
}

/// A section of the configuration with an enumeration in it.
struct LightingConfig {
    // Ties the names in the document to the members; a member whose name the document lacks keeps
    // the value it is declared with.
    static void Reflect(engine::Type<LightingConfig>& type) {
        type.Field("Light", &LightingConfig::Light).Field("Dusk", &LightingConfig::Dusk);
    }

    LightMapType Light = LightMapType::晴天;
    // Stays empty when the document does not give it, so absence can be told from any enumerator.
    std::optional<LightMapType> Dusk;
};

TEST_F(Application, AnEnumeratorOfTheConfigurationIsANameOrATextHoldingItsNumber) {
    // The leading space in " 2" is deliberate: a number held in a text may have blanks before it.
    CacheConfiguration(R"({"Named": {"Light": "夜晚", "Dusk": "黄昏"}, "Numbered": {"Light": "3", "Dusk": " 2"},
                           "Unknown": {"Light": "Snow"}})");
    Launch();
    for (const std::string section : {"Named", "Numbered"}) {
        SCOPED_TRACE(section);
        EXPECT_EQ(RemoteConfig::Get<LightingConfig>(section).Light, LightMapType::夜晚);
        EXPECT_EQ(RemoteConfig::Get<LightingConfig>(section).Dusk, LightMapType::黄昏);
    }
    // A name that is no enumerator leaves the default in place.
    EXPECT_EQ(RemoteConfig::Get<LightingConfig>("Unknown").Light, LightMapType::晴天);

    // A banner from the offers service reads its enumerators the same way.
    for (const char* action : {R"("ShowWeapon")", "2", R"("2")"}) {
        const auto banner = RemoteOffer::Decode(fmt::format(R"({{"Action": {}}})", action));
        ASSERT_TRUE(banner) << action;
        EXPECT_EQ(banner->Action, RemoteOffer::ActionType::ShowWeapon) << action;
        EXPECT_EQ(banner->AcceptLabel, "OK");
    }
    // Unlike a section of the configuration, a banner with an unknown action is refused as a
    // whole. A number followed by other characters is no number either.
    EXPECT_FALSE(RemoteOffer::Decode(R"({"Action": "Sell"})"));
    EXPECT_FALSE(RemoteOffer::Decode(R"({"Action": "2x"})"));
}

TEST_F(Application, TheTestsAreAssignedByTheirRulesWhenTheConfigurationChanges) {
    const auto group = [](App::ABTest test) { return App::GetABTestGroup(test); };
    Launch();
    // Raising the change by hand runs the assignment; with no chances configured, some tests stay
    // unassigned at -1 and others get group 0.
    App::GetRemoteConfig()->Changed();
    EXPECT_EQ(group(App::ABTest::Powerups), -1);
    EXPECT_EQ(group(App::ABTest::TouchControl), -1);
    EXPECT_EQ(group(App::ABTest::TouchControlIphone), -1);
    EXPECT_EQ(group(App::ABTest::Economy), 0);

    // The chances for Powerups leave only the third group possible, so the draw is certain to give
    // index 2.
    CacheConfiguration(R"({"App": {"ABTests": {"Powerups": [0, 0, 5], "MostWanted": [1, 1]},
                                   "ABFinish": {"Economy": 2, "DynamicDifficulty": 3},
                                   "BannedLevels": [{"Id": "Avelin_Normal_4"}]}})");
    Launch();
    App::GetRemoteConfig()->Changed();
    EXPECT_EQ(group(App::ABTest::Powerups), 2);
    // A finished test takes the group given for it, even over the 0 assigned before. The 3 given
    // for DynamicDifficulty is not taken.
    EXPECT_EQ(group(App::ABTest::Economy), 2);
    EXPECT_EQ(group(App::ABTest::DynamicDifficulty), 0);
    // Assigned before, so its chances no longer count.
    EXPECT_EQ(group(App::ABTest::MostWanted), 0);
    EXPECT_TRUE(App::IsLevelBanned(User().Regions().FindUniqueIdLevel("Avelin_Normal_4")));
    EXPECT_FALSE(App::IsLevelBanned(User().Regions().FindUniqueIdLevel("Avelin_Normal_5")));
}

TEST_F(Application, ABannersIdStaysOneSegmentOfThePath) {
    Launch();
    RemoteOffer& client = *App::GetRemoteOffer();
    const auto report = [&](const std::string& id) {
        // Cleared for each report, so that the check for no queries at the end speaks of the last
        // id alone.
        services.web.queries.clear();
        client.SetDownloadedBanner(RemoteOffer::Decode(fmt::format(R"({{"id": "{}"}})", id)));
        std::optional<bool> answer;
        client.StartRoutine(client.SendOfferResult(true, {engine::NoOwner, [&](bool sent) { answer = sent; }}));
        // The callback writes to a local and has no owner to end it, so the wait must see the
        // answer before the lambda returns.
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }, 120));
        return answer.value_or(false);
    };
    // Only the escaped path is answered with success, so the report can succeed only if the
    // slashes and the question mark were escaped.
    services.web.Answer("a%2F..%2Fb%3Fc", "Success");
    EXPECT_TRUE(report("a/../b?c"));
    // Two dots hold nothing to escape and would still mean the folder above, so the id is refused
    // before any request is sent.
    EXPECT_FALSE(report(".."));
    EXPECT_THAT(services.web.queries, testing::IsEmpty());
}

TEST_F(Application, AClaimMarksTheBannerOnOfferWhenTheAnswerComes) {
    Launch();
    RemoteOffer& client = *App::GetRemoteOffer();
    services.web.Answer("claim", "Success");
    for (const bool anotherCame : {false, true}) {
        SCOPED_TRACE(anotherCame);
        client.SetDownloadedBanner(RemoteOffer::Decode(R"({"id": "first"})"));
        const auto first = client.DownloadedBanner();
        std::optional<bool> answer;
        client.StartRoutine(client.SendOfferResult(true, {engine::NoOwner, [&](bool sent) { answer = sent; }}));
        // The banner is taken away while its claim is still under way.
        client.ClearBanner();
        if (anotherCame) client.SetDownloadedBanner(RemoteOffer::Decode(R"({"id": "second"})"));
        const auto second = client.DownloadedBanner();
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
        EXPECT_TRUE(*answer);
        // The mark goes to whatever is on offer when the answer arrives: not to the first banner,
        // which has gone, but to the second where one came.
        EXPECT_FALSE(first->Status->Claimed);
        EXPECT_EQ(second && second->Status->Claimed, anotherCame);
        // True in both rounds: in one nothing is there, and in the other a claimed banner no
        // longer counts as downloaded.
        EXPECT_FALSE(client.HasBannerDownloaded());
    }
}

TEST(OAuthSigner, SignsTheExampleOfTheStandard) {
    // The header is given a fixed nonce and time, so the signature can be compared. It is Base64
    // escaped for the header, hence %2B, %2F and %3D for plus, slash and equals sign.
    const OAuthSigner signer{"dpf43f3p2l4k3l03", "kd94hf93k423kf44", "nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"};
    EXPECT_THAT(signer.Header("GET", "http://photos.example.net/photos",
                              {{"file", "vacation.jpg"}, {"size", "original"}}, "kllo9940pd9333jh", 1191242096),
                HasSubstr("tR3%2BTy81lMeYAr%2FFid0kMTYa%2FWM%3D"));
}

using Foundations = EngineTest;

TEST_F(Foundations, PreferencesAreScrambledAndAnUnparsableNumberReadsAsZero) {
    UPlayerUtils::Save("Name", "神枪手");
    EXPECT_EQ(UPlayerUtils::GetString("Name"), "神枪手");
    // The key is scrambled as well as the value, so the plain name is not found.
    EXPECT_FALSE(services.preferences.HasKey("Name"));
    // The default stands in only for an absent key. A text that is no number gives 0, not 7.
    EXPECT_EQ(UPlayerUtils::GetInt("Name", 7), 0);
    EXPECT_EQ(UPlayerUtils::GetInt("Missing", 7), 7);
}

// Adds nothing of its own, so the tests below see only what the base class does.
struct Lighthouse : Framework::AutoCreateManager<Lighthouse> {};
REGISTER_TYPE(Lighthouse);

TEST_F(Foundations, AManagerIsMadeOnceAndRefusesATwin) {
    const auto first = Lighthouse::Instance();
    EXPECT_EQ(Lighthouse::Instance(), first);
    Make<Lighthouse>();
    // Taking the reported faults shows that the twin was refused with a message; the first manager
    // remains the instance.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(HasSubstr("Duplicated manager")));
    EXPECT_EQ(Lighthouse::Instance(), first);
}

/// Counts the instances alive, which must not outlast the world that made them.
struct LateArrival : TSingleton<LateArrival> {
    static inline int alive = 0;
    LateArrival() { ++alive; }
    ~LateArrival() override { --alive; }
};
REGISTER_TYPE(LateArrival);

struct LateGuest : Framework::AutoCreateSingleton<LateGuest> {
    static inline int alive = 0;
    LateGuest() { ++alive; }
    ~LateGuest() override { --alive; }
};
REGISTER_TYPE(LateGuest);

/// Asks for singletons in its destroy step, as a manager letting go of another does when the game closes.
struct AsksOnTheWayOut : engine::Component {
    // Static, because the component is gone by the time the test reads the answers.
    static inline std::vector<std::string> answered;
    void OnDestroy() override {
        // The elements of a braced list are evaluated from left to right, so the singletons are
        // asked for in this order.
        answered = {LateArrival::Instance() ? "arrival" : "-", LateGuest::Instance() ? "guest" : "-",
                    Lighthouse::Instance() ? "lighthouse" : "-"};
    }
};
REGISTER_TYPE(AsksOnTheWayOut);

TEST_F(Foundations, SingletonsMadeWhileTheWorldGoesGoWithItAndATypeThatHasQuitMakesNoMore) {
    // Made before the world closes, so that it has already quit when the asker's destroy step
    // runs. The other two have not existed yet.
    ASSERT_TRUE(Lighthouse::Instance());
    Make<AsksOnTheWayOut>("Asker");
    RestartWorld();
    // The two that had not quit are still made during the closing, while Lighthouse answers with
    // null and does not come back.
    EXPECT_THAT(AsksOnTheWayOut::answered, testing::ElementsAre("arrival", "guest", "-"));
    // Made during the closing, and yet destroyed with the old world and not left for the next.
    EXPECT_EQ(LateArrival::alive, 0);
    EXPECT_EQ(LateGuest::alive, 0);
    EXPECT_TRUE(Lighthouse::Instance()) << "a new run starts afresh";
    EXPECT_TRUE(LateArrival::Instance());
}

// The flag is shared by value, so it lives as long as either the test or the routine holds it.
engine::Routine AnswerAfterAFrameAndASecond(Framework::Coroutine<int>::Yield yield, std::shared_ptr<bool> ranOn) {
    AWAIT(engine::NextFrame());
    AWAIT(engine::Seconds(1));
    // Hands over the result and suspends for good; the line after it must never run.
    AWAIT(yield(42));
    *ranOn = true;
}

// Runs to its end without calling yield, so it is done but has no result.
engine::Routine EndWithoutAnAnswer(Framework::Coroutine<int>::Yield) {
    AWAIT(engine::NextFrame());
}

TEST_F(Foundations, ATypedRoutineYieldsItsResultOrThrowsItsCancellation) {
    using Answer = Framework::Coroutine<int>;
    const auto ranOn = std::make_shared<bool>(false);
    const auto answer = [ranOn](Answer::Yield yield) { return AnswerAfterAFrameAndASecond(yield, ranOn); };
    Answer finished(*Lighthouse::Instance(), answer);
    Answer cancelled(*Lighthouse::Instance(), answer);
    Answer empty(*Lighthouse::Instance(), EndWithoutAnAnswer);
    EXPECT_FALSE(finished.IsDone());
    // Cancelled before its result is there; the same routine left alone reaches 42.
    cancelled.Cancel();
    // Longer than the one frame and one second that the routine waits.
    RunSeconds(2);
    EXPECT_EQ(finished.Value(), 42);
    EXPECT_FALSE(*ranOn) << "the routine goes no further than its result";
    EXPECT_THROW(cancelled.Value(), Answer::Cancelled);

    ASSERT_TRUE(empty.IsDone());
    // Being done is not the same as having a value: asking for one here is an error in the logic,
    // distinct from a cancellation.
    EXPECT_THROW(empty.Value(), std::logic_error);
    // Even a routine that has ended can be cancelled as long as it has no result, and its error
    // then changes to the cancellation.
    empty.Cancel();
    EXPECT_TRUE(empty.IsCancelled());
    EXPECT_THROW(empty.Value(), Answer::Cancelled);
    finished.Cancel();
    EXPECT_EQ(finished.Value(), 42) << "a result, once there, stays";
}

}  // namespace life_cycle_test
