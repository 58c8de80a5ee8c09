/*
 * Starts DesktopHost offscreen, with drawing off, on a tiny content folder, and checks what it
 * stores, refuses and releases. Options passes flags through the real command line parser, and
 * Refusal turns a failed construction into its message. Several tests build hosts one after
 * another over the same user folder, so what an earlier host stored is what a later one finds.
 * Each host is destroyed before the next is built, because a locked folder is refused.
 */
#include "platform/desktop/DesktopHost.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/bundles/BundleCache.h"
#include "engine/scene/Scenes.h"
#include "platform/desktop/services/FilePreferences.h"
#include "support/FakeServices.h"

namespace platform {

class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest() {
        engine::FileSystem::Get().CreateDirectory(root + "/content");
        Write("content/Main.scene", R"({"objects": []})");
        // This build number comes back as the version of the stored remote config in
        // StoresWhatTheFlagsSayAndRemembersTheQuality.
        Write("content/BuildInfo.txt", "[BuildInfo]\nBuildNumber: 77\n");
    }

    void Write(const std::string& file, const std::string& text) {
        engine::FileSystem::Get().WriteAll(root + "/" + file, text);
    }

    LaunchOptions Options(std::vector<std::string> flags) const {
        // The program name goes first, as in a real argv. The user folder is a subfolder of the
        // root that the fixture does not create, so a test can tell whether a host got as far as
        // making it.
        flags.insert(flags.begin(), {"kelvora", "--user-dir", root + "/user", "--content", root + "/content"});
        std::vector<const char*> argv;
        // The pointers borrow from the strings in flags, so they are collected only after the
        // insertion, which may move those strings.
        for (const std::string& flag : flags) argv.push_back(flag.c_str());
        LaunchOptions options{.offscreen = true, .draw = false};
        // A true result means that the parser ended the launch. It becomes an exception, which is
        // how the malformed "--size" is observed.
        if (ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options)) throw std::runtime_error("bad flag");
        return options;
    }

    // Gives an empty string when the host starts after all. The callers look for a non-empty
    // reason, so an unexpected start fails them.
    static std::string Refusal(const LaunchOptions& options) {
        try {
            DesktopHost host(options);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    test::FakeServices services;
    const std::string root = services.userFolder;
};

TEST_F(DesktopHostTest, DropsTheCachedBundlesOnlyWhenTheContentHasChanged) {
    engine::FileSystem::Get().CreateDirectory(root + "/content/Bundles");
    Write("content/Bundles/Manifest", "first");
    {
        const DesktopHost host(Options({}));
        // The recorded manifest equals the installed one, so the next host has no reason to drop
        // the bundle.
        engine::Preferences::Get().SetString("Bundles.ManifestCacheData", "first");
        engine::BundleCache::Store("Props", 1, "bytes");
    }
    // The unchanged round must come first: "first" matches the record and keeps both the bundle
    // and the key, then "second" differs and both are gone. In the other order nothing would be
    // left to keep.
    for (const std::string installed : {"first", "second"}) {
        Write("content/Bundles/Manifest", installed);
        const DesktopHost host(Options({}));
        EXPECT_EQ(engine::BundleCache::Contains("Props", 1), installed == "first");
        EXPECT_EQ(engine::Preferences::Get().HasKey("Bundles.ManifestCacheData"), installed == "first");
    }
}

TEST_F(DesktopHostTest, HandsFreedMemoryBackOnceAChainOfSceneLoadsHasSettled) {
    Write("content/Scenery.scene", R"({"objects": []})");
    Write("content/Screens.scene", R"({"objects": []})");
    DesktopHost host(Options({}));
    host.Start();
    host.Frame(0.1, false);
    host.Frame(0.1, false);
    const int returns = host.MemoryReturns();
    EXPECT_EQ(returns, 1) << "after the first scene";

    // A mission: its scenery replaces the scene, and its screens are added to it on the next frame.
    engine::Scenes::Load("Scenery");
    host.Frame(0.1, false);
    // This load arrives before a frame without loads has passed, so it prolongs the chain. Two
    // loads therefore lead to one return of memory, in the third frame.
    engine::Scenes::Load("Screens", engine::Scenes::Mode::Additive);
    host.Frame(0.1, false);
    EXPECT_EQ(host.MemoryReturns(), returns) << "not while the loads go on, nor in the frame of the last";
    host.Frame(0.1, false);
    EXPECT_EQ(host.MemoryReturns(), returns + 1) << "once the frame after the last has ended";
    for (int frame = 0; frame < 5; ++frame) host.Frame(0.1, false);
    EXPECT_EQ(host.MemoryReturns(), returns + 1) << "and not again while nothing loads";
}

TEST_F(DesktopHostTest, StoresWhatTheFlagsSayAndRemembersTheQuality) {
    Write("remote.json", R"({"App": {}})");
    {
        const DesktopHost first(Options({}));
        EXPECT_EQ(engine::Preferences::Get().GetInt("QualityOptions"), 2) << "a first run gets the highest level";
    }
    {
        DesktopHost host(Options({"--quality", "1", "--language", "zh", "--remote-config", root + "/remote.json"}));
        host.Start();
        host.Frame(0.025);
        EXPECT_EQ(engine::Scenes::CurrentName(), "Main");
        EXPECT_EQ(engine::Device::Get().language, engine::SystemLanguage::Chinese);
    }
    // No flag names a quality here, so the 1 can only come from what the previous host stored. The
    // highest level, 2, is the default for a first run and must not overwrite it.
    const DesktopHost again(Options({}));
    EXPECT_EQ(engine::Preferences::Get().GetInt("QualityOptions"), 1);
    EXPECT_EQ(engine::Preferences::Get().GetString("RemoteConfig.CacheVersion"), "77");
    EXPECT_EQ(engine::Preferences::Get().GetString("RemoteConfig.CacheData"), R"({"App": {}})");
}

TEST_F(DesktopHostTest, ABadStartSaysWhyAndTouchesNothing) {
    Write("list.json", "[]");
    // Each case pairs flags with text that the refusal must contain: an unknown language, an
    // unknown setting, a value of the wrong type, an unknown target for a field, and a remote
    // config that is an array instead of an object.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--language", "xx"}, "xx"},
        {{"--setting", "network.reachble=false"}, "network.reachble"},
        {{"--setting", "network.reachable=3"}, "true or false"},
        {{"--set", "Nothing.field=1"}, "Nothing"},
        {{"--remote-config", root + "/list.json"}, "list.json"},
    };
    for (const auto& [flags, reason] : cases) EXPECT_THAT(Refusal(Options(flags)), testing::HasSubstr(reason));
    LaunchOptions withoutContent = Options({});
    withoutContent.contentDir = root + "/absent";
    EXPECT_THAT(Refusal(withoutContent), testing::HasSubstr("content is missing"));
    EXPECT_THROW(Options({"--size", "12x"}), std::runtime_error);
    // Checked after all the refusals, so it shows that none of them got as far as creating the
    // user folder.
    EXPECT_FALSE(std::filesystem::exists(root + "/user"));
}

TEST_F(DesktopHostTest, ReadsNestedSettingsAndRefusesABrokenFileOrABusyFolder) {
    engine::FileSystem::Get().CreateDirectory(root + "/user");
    // The outer closing brace is left out, so the file does not parse.
    Write("user/settings.json", R"({"network": {"reachable": false)");
    EXPECT_THAT(Refusal(Options({})), testing::HasSubstr("settings.json"));

    Write("user/settings.json", R"({"network": {"reachable": false}})");
    {
        // The lock stands in for another running game. It is released at the end of this scope,
        // which lets the host below start in the same folder.
        const FolderLock otherGame(root + "/user");
        EXPECT_THAT(Refusal(Options({})), testing::HasSubstr("already running"));
    }
    const DesktopHost host(Options({}));
    // The nested "network" and "reachable" keys name the same setting as the dotted
    // network.reachable of the command line.
    EXPECT_FALSE(engine::Web::Get().IsReachable());
}

}  // namespace platform
