/*
 * Drives bundle delivery through the running game, from the manifest in the preferences to
 * downloads, the cache on disk and the list of loaded bundles. A test first sets up preferences
 * and web answers, through ListRemote where it needs downloadable bundles, and then calls Start,
 * which builds a new world that reads them. From there it requests bundles, runs virtual time and
 * checks states, events and queries. Two tests replace the fake web with real HTTP against a
 * loopback server, so they have to mix virtual frames with real waiting. The last test exercises
 * the download disposer without starting the app.
 */
#include <atomic>
#include <thread>

#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/services/FileSystem.h"
#include "engine/services/ServicePump.h"
#include "engine/widgets/toolkit/Label.h"
#include "game/app/App.h"
#include "game/app/TestController.h"
#include "game/content/levels/RegionData.h"
#include "game/content/profile/Profile.h"
#include "game/content/weapons/WeaponData.h"
#include "game/delivery/Bundles.h"
#include "game/delivery/downloads/RegionDownloadStatus.h"
#include "game/delivery/downloads/WWWDisposer.h"
#include "game/delivery/downloads/WeaponDownloadStatus.h"
#include "platform/desktop/services/CurlWeb.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/ZipBytes.h"

namespace {

using engine::Json;
using testing::ElementsAre;
using Error = BundleState::Error;

// Downloads picks the bundle requests out of all queries by this path, so it has to match what the
// game asks for. The bundle name follows it in lower case.
constexpr std::string_view HostPath = "/1218/Android/Bundles/";

// Preferences and cached bundles outlast Start, so calling Start again acts as a second run of the
// game. The events list is not cleared in between.
class BundlesTest : public EngineTest {
protected:
    // The zip holds Crate but not Absent, which ListRemote lists all the same, so a test can ask
    // for an asset that its bundle turns out to lack.
    static std::string ZipOf(const std::string& name) { return test::ZipBytes({{name + "/Crate.template", "{}"}}); }

    /// Has the next start find a cached manifest of those downloadable bundles, which the fake host serves.
    void ListRemote(const std::vector<std::string>& names) {
        // Entries stay in _entries, so a further call adds to the list and writes all of it again.
        for (const std::string& name : names) {
            const bool isScene = name.starts_with("RegionScenes");
            _entries.emplace_back(Json::Object{{"Name", name},
                                               {"Size", 5000000},
                                               {"IsScene", isScene},
                                               {"Assets", Json::Array{name + "/Crate", name + "/Absent"}}});
            services.web.Answer(std::string(HostPath) + engine::text::ToLower(name), ZipOf(name));
        }
        // The stored version has to equal curVersion, or Start would drop this manifest and read
        // the one that comes with the game.
        services.preferences.SetInt("myVersion", Bundles::curVersion);
        services.preferences.SetString(Bundles::PrefsKeyManifestCacheData, Json().Set("Bundles", _entries).Dump());
    }

    // The order matters: the world is restarted before anything is taken from it, content is
    // mounted before the app is created, and the handlers are added before the first frames run,
    // so events also holds what start-up itself delivers. The final run goes just past one retry
    // interval, so work that waits for the first try has had its turn.
    void Start() {
        RestartWorld();
        engine::SystemOf<engine::ServicePump>();
        MountContent();
        MountFixtures();
        App::Create();
        bundles = App::GetBundles();
        bundles->BundleCached.Add(bundles, [this](std::string name) { events.push_back("cached " + name); });
        bundles->BundleReady.Add(bundles, [this](std::string name) { events.push_back("ready " + name); });
        RunSeconds(Bundles::RetryInterval + 0.1);
    }

    // The name has to be in the current manifest, or at(0) throws. The reference comes from the
    // current Bundles object, so look it up again after another Start.
    BundleState& StateOf(const std::string& name) { return (*bundles)[*bundles->GetBundlesByName({name}).at(0)]; }
    bool Request(const std::string& name) { return bundles->Request(StateOf(name).Bundle); }
    bool BecomesReady(const std::string& name) {
        return RunUntil([&] { return StateOf(name).IsReady(); });
    }

    // Gives lower-case names in the order of the queries. A bundle that was tried twice appears
    // twice.
    std::vector<std::string> Downloads() const {
        std::vector<std::string> names;
        for (const engine::WebQuery& query : services.web.queries) {
            if (engine::text::Contains(query.url, HostPath))
                names.push_back(query.url.substr(query.url.rfind('/') + 1));
        }
        return names;
    }

    engine::Ref<Bundles> bundles;
    std::vector<std::string> events;

private:
    Json::Array _entries;
};

// With a damaged cached manifest and no network, everything has to come from the installed game.
TEST_F(BundlesTest, TheInstalledGameHasEveryWeaponAndRegionReadyOffline) {
    services.preferences.SetInt("myVersion", Bundles::curVersion);
    services.preferences.SetString(Bundles::PrefsKeyManifestCacheData, "{ damaged");
    services.web.reachable = false;
    Start();

    for (const auto& weapon : App::User()->Inventory().OfType<WeaponData>()) {
        SCOPED_TRACE(weapon->AssetName());
        EXPECT_FALSE(bundles->GetBundlesByName({weapon->BundleName()}).empty());
        EXPECT_TRUE(weapon->IsReady() && weapon->Prefab() && weapon->Thumbnail());
    }
    // Start has replaced the damaged text by now; otherwise Decode would give nothing to
    // dereference here.
    const BundleManifest manifest =
        *BundleManifest::Decode(services.preferences.GetString(Bundles::PrefsKeyManifestCacheData));
    for (RegionData* region : App::User()->Regions()) {
        EXPECT_TRUE(region->IsReady() && region->BackgroundPicture()) << region->AssetName();
        // Or a game that downloads its cities would start a mission without one.
        EXPECT_THAT(bundles->GetRegionBundles(region),
                    testing::Contains(testing::Field(&Bundles::Bundle::Name,
                                                     manifest.FindBundleScene(region->SceneName() + "_Detail")->Name)));
    }
    // Content that ships with the game is ready without being cached or loaded as a bundle, so no
    // event fires and the loaded list stays empty.
    EXPECT_THAT(events, testing::IsEmpty());
    EXPECT_THAT(bundles->LoadedBundles(), testing::IsEmpty());
}

// Asking for both names shows which manifest is in use. The cached one lists just A, so A comes
// first; once the stored version differs from curVersion, A is unknown and WeaponParts comes
// first.
TEST_F(BundlesTest, ACachedManifestHoldsUntilTheGenerationChanges) {
    ListRemote({"A"});
    Start();
    EXPECT_EQ(bundles->GetBundlesByName({"A", "WeaponParts"}).at(0)->Name, "A");
    services.preferences.SetInt("myVersion", 7);
    Start();
    EXPECT_EQ(bundles->GetBundlesByName({"A", "WeaponParts"}).at(0)->Name, "WeaponParts");
}

TEST_F(BundlesTest, ADamagedCachedManifestIsReadAgainFromTheGame) {
    services.preferences.SetInt("myVersion", Bundles::curVersion);
    services.preferences.SetString(Bundles::PrefsKeyManifestCacheData, R"({"Bundles": [{"Name": )");
    // The first run meets the damaged text and has to overwrite it; the second run starts from
    // what the first one stored.
    for (int run = 0; run < 2; ++run) {
        Start();
        EXPECT_EQ(bundles->GetBundlesByName({"WeaponParts"}).at(0)->Name, "WeaponParts");
        EXPECT_TRUE(Bundles::Manifest::Decode(services.preferences.GetString(Bundles::PrefsKeyManifestCacheData)));
    }
}

// A is answered at once while B is held back, so C shows whether a single free place is enough to
// start the next download. It is not: C is asked for after both A and B have ended.
TEST_F(BundlesTest, ARealHostServesTwoAtATime) {
    std::atomic<bool> holding = true;
    const auto release = [&] {
        holding = false;
        holding.notify_all();
    };
    // Declared after the flag and before the guard, so at the end of the test the guard goes first
    // and frees B's handler, then the server closes, and the flag it reads goes last. The guard's
    // pointer merely has to be non-null for its deleter to run.
    test::LoopbackServer server;
    // Even a failed assertion must not leave the server waiting at its end.
    const std::unique_ptr<void, std::function<void(void*)>> releaseAtEnd(&holding, [&](void*) { release(); });
    for (const char* name : {"A", "B", "C"}) {
        // The name is captured by value because the handler runs long after the loop variable is
        // gone.
        server.Handle(std::string(HostPath) + engine::text::ToLower(name), [&, name](auto&) {
            if (name == std::string_view("B")) holding.wait(true);
            return test::LoopbackServer::Reply{ZipOf(name)};
        });
    }
    ListRemote({"A", "B", "C"});
    // The host and the web service are both set before Start, so the app's first request already
    // goes to the loopback server.
    services.settings.Set("bundles.host", server.Url());
    engine::Web::Install<platform::CurlWeb>();
    Start();
    const auto served = [&] {
        std::vector<std::string> names;
        for (const engine::WebQuery& query : server.Requests())
            names.push_back(query.url.substr(query.url.rfind('/') + 1));
        return names;
    };
    // The replies come in real time while the game's clock is virtual, so each frame also sleeps 1
    // ms. The limit of 20000 frames allows at least 20 real seconds and 200 virtual ones.
    const auto runUntil = [&](const auto& done) {
        for (int frame = 0; frame < 20000 && !done(); ++frame) {
            world->Frame(0.01);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };

    for (const char* name : {"A", "B", "C"}) Request(name);
    ASSERT_TRUE(runUntil([&] { return StateOf("A").IsReady() && served().size() == 2; }));
    // A is ready and B still held. Five virtual seconds leave room for more than one further try,
    // yet C must not be asked for.
    RunSeconds(5);
    EXPECT_THAT(served(), testing::UnorderedElementsAre("a", "b")) << "the third waits for both";
    release();
    EXPECT_TRUE(runUntil([&] { return StateOf("C").IsReady(); }));
    EXPECT_EQ(served().size(), 3u);
    EXPECT_THAT(events, ElementsAre("cached A", "ready A", "cached B", "ready B", "cached C", "ready C"));
}

// Walks one download through refusal, lost network, partial progress and completion, and checks
// which parts of the widget are visible at each stage.
TEST_F(BundlesTest, TheWidgetShowsErrorThenProgressThenNothing) {
    ListRemote({"WeaponHeron"});
    float progress = -1;
    // The progress variable steers the fake host: below 0 the request is refused, at 1 it
    // finishes, and anything between leaves it open. It is captured by reference, so a later
    // change also reaches a download that is under way.
    services.web.Handle("weaponheron", [&](auto&, engine::WebResponse& response) {
        response.progress = progress;
        response.body = ZipOf("WeaponHeron");
        if (progress < 0) response.Fail("refused");
        if (progress == 1) response.Finish(200);
    });
    Start();
    const auto screen = engine::Instantiate(engine::Resources::Load<engine::SceneObject>("Delivery/Downloads"));
    const auto widget = screen->GetComponentInChildren<WeaponDownloadStatus>();
    const auto shows = [&](const char* name) { return widget->Object().FindDescendant(name)->IsActiveInHierarchy(); };
    for (const auto& weapon : App::User()->Inventory().OfType<WeaponData>()) {
        if (weapon->BundleName() == "WeaponHeron") widget->SetSelectedWeapon(weapon);
    }
    int completions = 0;
    widget->OnDownloadDone.Add(widget, [&] { ++completions; });
    widget->SelectedWeapon()->Request();

    RunSeconds(5);
    // The code starts at 8000 and rises by one with each failed download. Tries at about 0, 2 and
    // 4 s all fail within the 5 s, which gives 8003.
    EXPECT_EQ(Bundles::GetVersionCode("WeaponHeron"), 8003) << "tries are 2 s apart";
    EXPECT_TRUE(shows("Failed") && !shows("NoConnection") && !shows("Bar"));
    services.web.reachable = false;
    RunSeconds(2);
    EXPECT_TRUE(shows("NoConnection") && !shows("Failed"));

    services.web.reachable = true;
    // 1234567 of 5000000 bytes, divided by 1048576, gives the 1.18 and 4.77 MB expected below. The
    // 3 s leave time for the next try to begin, as the earlier ones have failed.
    progress = 1234567 / 5000000.0f;
    RunSeconds(3);
    EXPECT_EQ(widget->Object().FindDescendant("Bytes")->GetComponent<engine::Label>()->Text(), "1.18 / 4.77 MB");
    progress = 1;
    RunSeconds(1);
    EXPECT_FALSE(shows("Shown"));
    EXPECT_EQ(completions, 1);
}

// RegionScenesDunmaraEast_A begins with the same text as the region's own scene bundle, so a plain
// prefix match would wrongly download it too.
TEST_F(BundlesTest, ARegionDownloadsByItsButtonAndOnlyItsOwnScenes) {
    ListRemote({"SceneryDunmara", "RegionScenesDunmara_A", "RegionScenesDunmaraEast_A", "RegionPicturesDunmara"});
    Start();
    const auto widget = engine::Instantiate(engine::Resources::Load<engine::SceneObject>("Delivery/Downloads"))
                            ->GetComponentInChildren<RegionDownloadStatus>();
    widget->SetSelectedRegion(App::User()->Regions()[1]);
    widget->SetShowDownloadButton(true);
    EXPECT_FALSE(widget->IsDownloading());
    widget->OnDownloadPressed();
    EXPECT_TRUE(widget->IsDownloading());
    EXPECT_TRUE(RunUntil([&] { return widget->SelectedRegion()->IsCached(); }));
    // The pictures are listed last in the manifest but fetched before the scenes, so the order
    // comes from the region and not from the manifest.
    EXPECT_THAT(Downloads(), ElementsAre("scenerydunmara", "regionpicturesdunmara", "regionscenesdunmara_a"));

    // The manifest passed here names the scenery alone, so that cached copy stays and the
    // pictures, which it does not list, are deleted.
    Bundles::DeleteOldBundles({.Bundles = {{.Name = "SceneryDunmara"}}});
    EXPECT_TRUE(StateOf("SceneryDunmara").IsCached());
    EXPECT_FALSE(StateOf("RegionPicturesDunmara").IsCached());
}

TEST_F(BundlesTest, UncachingARegionKeepsItsSceneryAndWhatShipsWithTheGame) {
    ListRemote({"SceneryDunmara", "RegionScenesDunmara_A", "RegionPicturesDunmara"});
    Start();
    RegionData& region = *App::User()->Regions()[1];
    bundles->CacheRegion(&region);
    ASSERT_TRUE(RunUntil([&] { return region.IsCached(); }));
    // CacheRegion just stores the bundles. Requesting one also loads it, so the uncaching below
    // has to deal with a bundle that is in use.
    Request("RegionPicturesDunmara");
    ASSERT_TRUE(BecomesReady("RegionPicturesDunmara"));
    // Looks at the disk itself, because a state could report a bundle as uncached while its folder
    // is still there.
    const auto folderOf = [&](const std::string& name) {
        return engine::FileSystem::Get().DirectoryExists(
            engine::path::Combine(Bundles::CachePath(), Bundles::BundleCode(StateOf(name).Bundle)));
    };

    // The region is still marked as part of the build, so this first call must leave its bundles
    // alone. The mark is then cleared through reflection, and the second call removes pictures and
    // scenes but keeps the scenery.
    bundles->UncacheRegion(&region);
    EXPECT_TRUE(region.IsCached());
    *engine::FieldAddress<bool>(region, "_includeInBuild") = false;
    bundles->UncacheRegion(&region);
    EXPECT_FALSE(StateOf("RegionPicturesDunmara").IsReady());
    EXPECT_FALSE(StateOf("RegionPicturesDunmara").IsCached() || StateOf("RegionScenesDunmara_A").IsCached());
    EXPECT_FALSE(folderOf("RegionPicturesDunmara") || folderOf("RegionScenesDunmara_A"));
    EXPECT_TRUE(StateOf("SceneryDunmara").IsCached() && folderOf("SceneryDunmara"));
}

TEST_F(BundlesTest, ADamagedCachedCopyIsDownloadedAgainWithoutASecondRequest) {
    ListRemote({"A"});
    // 8000 is the version code of a bundle with no failures, so Start takes this unreadable copy
    // for a valid cached one.
    engine::BundleCache::Store("A", 8000, "rotten");
    Start();
    Request("A");
    // One second is less than the 2 s between tries, so the error can be seen before the new
    // download replaces the copy.
    RunSeconds(1);
    EXPECT_EQ(StateOf("A").LastError(), Error::InvalidBundle);
    EXPECT_TRUE(BecomesReady("A"));
}

TEST_F(BundlesTest, AMissingIncludedBundleIsLoggedKeepsNoErrorAndWaitsForTheNextRequest) {
    // Called with no names for its version setting alone; the manifest it stores is overwritten by
    // the next statement.
    ListRemote({});
    services.preferences.SetString(Bundles::PrefsKeyManifestCacheData,
                                   R"({"Bundles": [{"Name": "Gone", "Included": true, "Preload": true}]})");
    Start();
    const auto logged = [&] {
        return std::ranges::count_if(errors, [](auto& line) { return line.starts_with("The included bundle Gone"); });
    };
    // Several retry intervals pass, yet the error is logged once: a missing included bundle is
    // neither queued nor tried again by itself. Another request is what makes it look again, and
    // log again.
    RunSeconds(5);
    EXPECT_EQ(StateOf("Gone").LastError(), Error::None);
    EXPECT_FALSE(StateOf("Gone").Waiting());
    EXPECT_EQ(logged(), 1);
    EXPECT_TRUE(bundles->DownloadQueue().empty());

    EXPECT_FALSE(Request("Gone"));
    RunSeconds(1);
    EXPECT_EQ(logged(), 2);
    EXPECT_FALSE(StateOf("Gone").IsReady());
}

// Thirty bundles may be loaded at once. B10 to B39 fill the list, then all but B11 are requested
// again, which leaves B11 the least recently used. Loading B40 therefore unloads B11, while B10
// stays although it was loaded first.
TEST_F(BundlesTest, TheThirtyFirstBundleUnloadsTheLeastRecentlyUsed) {
    std::vector<std::string> names;
    for (int i = 10; i <= 40; ++i) names.push_back(fmt::format("B{}", i));
    ListRemote(names);
    Start();
    for (int i = 0; i < 30; ++i) Request(names[i]);
    ASSERT_TRUE(BecomesReady("B39"));
    // An object made from B11 has to survive the unloading of its bundle, which the last check
    // confirms.
    const auto crate = engine::Instantiate(bundles->LoadAsset<engine::SceneObject>("B11/Crate"));
    for (int i = 0; i < 30; ++i) {
        if (names[i] != "B11") Request(names[i]);
    }
    Request("B40");
    ASSERT_TRUE(BecomesReady("B40"));

    EXPECT_EQ(StateOf("B11").CurrentStatus(), BundleState::Status::Cached);
    EXPECT_TRUE(StateOf("B10").IsReady());
    EXPECT_TRUE(crate);
}

// The loaded list starts as A, B, C, D with A and C already unloaded. Looking for B drops A on the
// way and stops at B, so C is still listed. Looking for A runs to the end, drops C and finds
// nothing.
TEST_F(BundlesTest, CheckingTheLoadedListDropsGoneBundlesOnlyUpToTheOneItFinds) {
    ListRemote({"A", "B", "C", "D"});
    Start();
    for (const char* name : {"A", "B", "C", "D"}) {
        Request(name);
        ASSERT_TRUE(BecomesReady(name));
    }
    StateOf("A").Unload();
    StateOf("C").Unload();

    EXPECT_TRUE(bundles->CheckLoadedList(StateOf("B")));
    EXPECT_THAT(bundles->LoadedBundles(), ElementsAre(&StateOf("B"), &StateOf("C"), &StateOf("D")));
    EXPECT_FALSE(bundles->CheckLoadedList(StateOf("A")));
    EXPECT_THAT(bundles->LoadedBundles(), ElementsAre(&StateOf("B"), &StateOf("D")));
}

TEST_F(BundlesTest, LoadAssetAsksForItsBundleAndDistrustsOneThatLacksIt) {
    ListRemote({"A", "B"});
    Start();
    // The bundle is not loaded yet, so the call returns nothing, but it also requests the bundle,
    // which is why A becomes ready without a Request.
    EXPECT_FALSE(bundles->LoadAsset<engine::SceneObject>("A/Crate"));
    ASSERT_TRUE(BecomesReady("A"));
    EXPECT_TRUE(bundles->LoadAsset<engine::SceneObject>("A/Crate"));
    // The manifest promises Absent but the loaded bundle lacks it. That counts as a failure of the
    // bundle and raises its version code from 8000 to 8001.
    EXPECT_FALSE(bundles->LoadAsset<engine::SceneObject>("A/Absent"));
    EXPECT_EQ(Bundles::GetVersionCode("A"), 8001);

    // With this flag set, asking for an asset of B gives nothing and leaves its version code at
    // 8000.
    TestController::Instance()->BeLoadFromProj = true;
    EXPECT_FALSE(bundles->LoadAsset<engine::SceneObject>("B/Crate"));
    EXPECT_EQ(Bundles::GetVersionCode("B"), 8000);
}

TEST_F(BundlesTest, IdlingInTheMenusCachesRegionsThenWeaponsButNotOnMobileData) {
    ListRemote({"WeaponHeron", "SceneryLumen", "SceneryNorvask"});
    services.web.mobileData = true;
    Start();
    App::GotoMenus();
    ASSERT_TRUE(RunUntil([] { return App::State() == App::AppState::Menus; }));
    RunSeconds(10);
    EXPECT_THAT(events, testing::IsEmpty());
    services.web.mobileData = false;
    RunSeconds(5);
    // The order differs from the manifest, which lists the weapon first and Lumen before Norvask.
    // Idle caching also loads nothing, so the loaded list stays empty.
    EXPECT_THAT(events, ElementsAre("cached SceneryNorvask", "cached SceneryLumen", "cached WeaponHeron"));
    EXPECT_THAT(bundles->LoadedBundles(), testing::IsEmpty());
}

TEST_F(BundlesTest, ARealHostThatFailsStallsDropsAndCorruptsDeliversInTheEnd) {
    using Reply = test::LoopbackServer::Reply;
    const std::string zip = ZipOf("A");
    // One reply per try: an error status, a good copy that is held back, a copy dropped half way,
    // a garbled copy and a good one. The garbling swaps two bytes for two, so the length stays
    // right while the content no longer matches the checksum in the zip.
    const std::vector<Reply> replies{
        {"", 503}, {zip}, {zip, 200, zip.size() / 2}, {engine::text::Replace(zip, "{}", "[]")}, {zip}};
    std::atomic<size_t> served = 0;
    std::atomic<bool> stalling = true;
    test::LoopbackServer server;
    server.Handle(std::string(HostPath) + "a", [&](auto&) {
        // The turn is taken before the wait, so served already reads 2 while the second reply is
        // held. A sixth request would make at() throw.
        const size_t turn = served++;
        if (turn == 1) stalling.wait(true);
        return replies.at(turn);
    });
    ListRemote({"A"});
    services.settings.Set("bundles.host", server.Url());
    engine::Web::Install<platform::CurlWeb>();
    Start();

    // The virtual clock runs only while the server has nothing to do, or its slowness would count as a stall.
    const auto failsWith = [&](Error error, int version) {
        // Waits until the version code shows that one more try has failed. The sleep gives the
        // server real time, at least 30 s over the whole loop.
        for (int frame = 0; frame < 30000 && Bundles::GetVersionCode("A") < version; ++frame) {
            const bool isStall = version == 8002 && served == 2;
            // While a download is under way the frame takes no virtual time, except in the stall,
            // where 0.5 s steps reach the time limit quickly. Between downloads the same steps run
            // down the retry wait.
            world->Frame(StateOf("A").Www && !isStall ? 0 : 0.5);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return StateOf("A").LastError() == error && !StateOf("A").IsCached();
    };
    Request("A");
    EXPECT_TRUE(failsWith(Error::DownloadFailed, 8001));
    const double stallStart = engine::Time::RealNow();
    EXPECT_TRUE(failsWith(Error::DownloadFailed, 8002));
    // The span starts right after the first failure, so it covers the wait for the second try as
    // well as the stall. It is virtual time, about 206 frames of 0.5 s, and passes in far less
    // real time.
    EXPECT_NEAR(engine::Time::RealNow() - stallStart, 103, 2);
    // Without this the server's handler would wait for ever. The checks before it are EXPECTs,
    // which carry on after a failure, so it is still reached.
    stalling = false;
    stalling.notify_all();
    EXPECT_TRUE(failsWith(Error::DownloadFailed, 8003));
    EXPECT_TRUE(failsWith(Error::DownloadFailed, 8004));
    EXPECT_THAT(bundles->DownloadQueue(), testing::SizeIs(1)) << "a garbled copy is tried again by itself";

    // Lets the retry wait run out. After that each frame takes 1 ms of both virtual and real time,
    // at most 30 virtual seconds, which stays well below the stall limit.
    RunSeconds(Bundles::RetryInterval);
    for (int frame = 0; frame < 30000 && !StateOf("A").IsReady(); ++frame) {
        world->Frame(0.001);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(StateOf("A").IsReady());

    // The second run has no network, so the bundle can become ready from the cached copy alone.
    // The final count confirms that no sixth request was sent.
    services.settings.Set("network.reachable", false);
    Start();
    Request("A");
    EXPECT_TRUE(BecomesReady("A"));
    EXPECT_EQ(served, replies.size());
}

class WWWDisposerTest : public EngineTest {};

TEST_F(WWWDisposerTest, EndsADownloadOnceItsBundleIsReadyAndOutlivesSceneLoads) {
    MountContent();
    // This handler never finishes its response, so the request can end in no other way than by
    // being disposed of.
    services.web.Handle("stalled", [](const engine::WebQuery&, engine::WebResponse&) {});
    const BundleManifest::Bundle entry{.Name = "Crates"};
    BundleState state(entry);
    const auto request = engine::BundleRequest::FromCacheOrDownload("http://host/stalled", "Crates", 1);
    // A null request has to be accepted without effect.
    WWWDisposer::AddWWWToDispose(nullptr, state);
    WWWDisposer::AddWWWToDispose(request, state);

    RunFrames(3);
    EXPECT_FALSE(request->IsDone()) << "a bundle that is not ready keeps its download";
    LoadScene("EmptyScene");
    // The same bundle, fetched whole by another request, makes its state ready.
    services.web.Answer("whole", test::ZipBytes({{"Crates/Crate.template", "{}"}}));
    const auto whole = engine::BundleRequest::FromCacheOrDownload("http://host/whole", "Crates", 1);
    ASSERT_TRUE(RunUntil([&] { return whole->IsDone(); }));
    EXPECT_FALSE(request->IsDone());
    state.SetReady(whole->Bundle());
    RunFrames();
    EXPECT_TRUE(request->IsDone());
    // The stalled download is cut off rather than completed, so it ends with an error text. The
    // disposer object is still there although a scene was loaded in between.
    EXPECT_NE(request->Error(), "");
    EXPECT_TRUE(engine::SceneObject::Find("WWWDisposer"));
}

}  // namespace
