/*
 * Runs bundle updates against a loopback HTTP server or a project folder, and checks the outcome
 * together with the files that were requested. The fixture writes the configuration, then makes a
 * manager whose callbacks feed outcomes and status. Publish puts a version, a list and packed
 * bundles on the server; Update starts a run, pumps frames until a callback answers and returns a
 * line such as "done time info a". Calls within a test build on what earlier ones left on disk and
 * in the manager, so their order matters.
 */
#include <thread>

#include "engine/core/Text.h"
#include "game/sdk/SdkTest.h"
#include "game/tools/bundles/UAssetBundleManager.h"
#include "platform/desktop/services/CurlWeb.h"
#include "support/LoopbackServer.h"
#include "support/ZipBytes.h"

using testing::ElementsAre;

class BundleDownloaderTest : public SdkTest {
protected:
    /// `pathType` 2 fetches from the server, 1 from a folder of the project in the editor.
    explicit BundleDownloaderTest(int pathType = 2) {
        engine::Web::Install<platform::CurlWeb>();
        services.settings.Set("tools.resourceHost", server.Url());
        Start();
        AddFile("AssetBundle/config.txt", fmt::format(R"({{"version": "v", "pathType": "{}"}})", pathType));
        Restart();
    }

    void Restart() {
        // The old manager is destroyed at once, so two never overlap. Files already downloaded
        // stay on disk, which lets a test imitate a restart of the game.
        if (manager) engine::DestroyNow(&manager->Object());
        manager = Make<UAssetBundleManager>();
        // The callbacks are set again for the new manager, because the progress callback names the
        // manager as its owner.
        UAssetBundleManager::SetCompleteCallback(Outcome());
        UAssetBundleManager::SetProgressCallback({manager, [this](int percent, const std::string& label) {
                                                      status = fmt::format("{} {}", percent, label);
                                                  }});
    }

    /// Each bundle holds one text, named like the bundle; the last depends on the first.
    void Publish(int version, const std::map<std::string, std::string>& texts) {
        std::string list = std::to_string(version);
        for (const auto& [name, text] : texts) {
            const std::string bundle = test::ZipBytes({{"Packed/" + name + ".txt", text}});
            // Size and checksum are taken from the bundle before packing, while the server sends
            // the packed form. For a, b and c the list becomes the version, then one line per
            // name, and the final "0" added below lands behind the last comma, giving c a
            // dependency on entry 0, which is a. The map sorts by name, so this order is fixed.
            list += fmt::format("\r\n{},{},{},", bundle.size(), ABEnvelope::SumOf(bundle), name);
            server.Serve("/1/v_" + name, ABEnvelope::Pack(bundle));
        }
        server.Serve("/1/v_time", ABEnvelope::Pack(std::to_string(version)));
        server.Serve("/1/v_info", ABEnvelope::Pack(list + "0"));
    }

    /// The outcome, then the files that were asked for.
    std::string Update(bool down = true) {
        // Requests pile up over the whole test, so the count before the run marks where this run's
        // share begins.
        const std::size_t before = server.Requests().size();
        outcomes.clear();
        asked = false;
        UAssetBundleManager::DownAsset(down);
        // Replies arrive over a real connection in real time, so the loop sleeps a millisecond
        // between frames. It ends on an outcome or on the network question, whichever comes first.
        for (; outcomes.empty() && !asked; std::this_thread::sleep_for(std::chrono::milliseconds(1))) RunFrames();
        RunFrames();
        // The question is looked at first because outcomes may still be empty then, and at(0)
        // would throw.
        std::string result = asked ? "asked" : outcomes.at(0) ? "done" : "failed";
        const auto requests = server.Requests();
        for (const auto& request : std::span(requests).subspan(before))
            result += engine::text::Replace(request.url, "/1/v_", " ");
        return result;
    }

    test::LoopbackServer server;
    engine::Ref<UAssetBundleManager> manager;
    std::string status;
    bool asked = false;
};

TEST_F(BundleDownloaderTest, FetchesOnlyWhatIsMissingOrDamagedAndLoadsIt) {
    Publish(1, {{"a", "Alpha"}, {"b", "Beta"}, {"c", "Gamma"}});
    EXPECT_EQ(Update(), "done time info a b c");
    EXPECT_EQ(status, "100 正在下载3/3");
    // With the version unchanged and the files intact, the time file alone settles the run.
    EXPECT_EQ(Update(), "done time");
    EXPECT_FALSE(manager->IsError());

    services.files.RemoveFile(manager->GetFilePath("b"));
    services.files.WriteAll(manager->GetFilePath("a"), "damaged");
    EXPECT_FALSE(UAssetBundleManager::GetAsset<engine::TextAsset>("c/c"));
    // The version is still 1, but b is gone and a has the wrong content, so the list is fetched
    // again and c, which is intact, is not.
    EXPECT_EQ(Update(), "done time info a b");
    // The lookup ignores case and accepts the extension: "C/C.txt" finds the text packed as
    // "Packed/c.txt".
    EXPECT_EQ(UAssetBundleManager::GetAsset<engine::TextAsset>("C/C.txt")->Text(), "Gamma");
    EXPECT_TRUE(engine::Resources::Exists("Packed/a"));
}

TEST_F(BundleDownloaderTest, GivesUpAfterEightErrorsAndTakesTheUpdateUpAgain) {
    Publish(1, {{"a", "old"}, {"b", "old"}});
    Update();
    Publish(2, {{"a", "new!"}, {"b", "new!"}});
    std::string corrupt = ABEnvelope::Pack("anything");
    // Changing one byte of the packed data is enough to spoil it. The list still describes the
    // good bundle.
    ++corrupt[3];
    server.Serve("/1/v_b", corrupt);
    // One request for a and eight for b: the eighth failure ends the run.
    EXPECT_EQ(Update(), "failed time info a b b b b b b b b");
    EXPECT_THAT(status, testing::EndsWith("下载出错"));

    Restart();
    Publish(2, {{"a", "new!"}, {"b", "new!"}});
    // The good copy of a from the failed run is kept, so the new manager fetches just b to
    // complete version 2.
    EXPECT_EQ(Update(), "done time info b");
}

TEST_F(BundleDownloaderTest, RefusesNamesThatLeadOutOfItsFolder) {
    // In the first name "x/.." cancels out and the second ".." climbs above the folder; the other
    // name is an absolute path. Both runs must stop after the list, before the bundle is
    // requested.
    for (const char* name : {"x/../../evil", "/etc/evil"}) {
        Publish(1, {{name, "text"}});
        EXPECT_EQ(Update(), "failed time info");
    }
}

class BundleFolderTest : public BundleDownloaderTest {
protected:
    BundleFolderTest() : BundleDownloaderTest(1) {
        services.device.isEditor = true;
        services.device.streamingAssetsPath = services.userFolder + "/Project/Data";
        // The manager sets its paths when it wakes.
        Restart();
    }
};

TEST_F(BundleFolderTest, InTheEditorAFolderOfTheProjectCanStandInForTheServer) {
    // This is a prefix and not a directory: adding "time" gives a file v_time inside the folder v,
    // which Parent creates.
    const std::string folder = services.userFolder + "/Project/Bundle/Release/v/v_";
    services.files.CreateDirectory(engine::path::Parent(folder));
    const std::string bundle = test::ZipBytes({{"Packed/a.txt", "Alpha"}});
    services.files.WriteAll(folder + "time", ABEnvelope::Pack("3"));
    services.files.WriteAll(
        folder + "info", ABEnvelope::Pack(fmt::format("3\r\n{},{},a,\r\n0", bundle.size(), ABEnvelope::SumOf(bundle))));
    services.files.WriteAll(folder + "a", ABEnvelope::Pack(bundle));

    // No names follow "done", which proves that the server was not contacted.
    EXPECT_EQ(Update(), "done");
    EXPECT_EQ(UAssetBundleManager::GetAsset<engine::TextAsset>("a/a")->Text(), "Alpha");
    services.files.RemoveFile(manager->GetFilePath("a"));
    EXPECT_EQ(Update(), "done");
    // The restored file equals the plain bundle, so the packing is removed before it is stored.
    EXPECT_EQ(services.files.ReadAll(manager->GetFilePath("a")), bundle);
}

TEST_F(BundleDownloaderTest, AsksBeforeALargeDownloadAndNeedsANetwork) {
    Publish(1, {{"a", "Alpha"}});
    // Setting this callback is what makes the manager stop and ask; the runs in the other tests go
    // straight on.
    UAssetBundleManager::SetNetworkTipCallback({manager, [this] { asked = true; }});
    EXPECT_EQ(Update(), "asked time info");
    // Passing false answers the question with no: the run fails without a request, and the next
    // call starts over from the time file.
    EXPECT_EQ(Update(false), "failed");
    EXPECT_TRUE(manager->IsError());
    EXPECT_EQ(Update(), "asked time info");
    // Here true answers yes, so the run goes on from the list it already has and requests the
    // bundle alone.
    EXPECT_EQ(Update(true), "done a");

    services.settings.Set("network.reachable", false);
    EXPECT_EQ(Update(), "failed");
    EXPECT_THAT(status, testing::EndsWith("没有网络"));
    EXPECT_TRUE(manager->IsError());
}

using BundleConfigTest = SdkTest;

// The plain SdkTest is the base because BundleDownloaderTest would add the very config.txt that
// has to be absent here.
TEST_F(BundleConfigTest, AMissingConfigurationIsMadeAnewAndWrittenToTheProjectInTheEditor) {
    services.device.isEditor = true;
    services.device.streamingAssetsPath = services.userFolder + "/Project/Data";
    Start();
    const ABConfig config = ABConfig::Load();
    EXPECT_TRUE(Logged("找不到版本文件！AssetBundle/config.txt"));
    EXPECT_EQ(config.version, engine::DateTime::Now().ToString("yyyyMMdd"));
    const std::string written = services.files.ReadAll(services.device.streamingAssetsPath + "/AssetBundle/config.txt");
    EXPECT_EQ(engine::Json::Parse(written).At("version").AsString(), config.version);
}
