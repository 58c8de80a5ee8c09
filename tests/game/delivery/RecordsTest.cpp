/*
 * Pins down the exact results of small data and text helpers: seeded random numbers, the build
 * info text, download sizes, device quality levels and manifest lookups. Most tests need no
 * running world and compare results with fixed values. The manifest tests use the engine fixture.
 */
#include "game/delivery/BuildInfo.h"
#include "game/delivery/RandomGenerator.h"
#include "game/delivery/bundles/BundleManifest.h"
#include "game/delivery/bundles/BundlesDownloadState.h"
#include "game/delivery/downloads/WantedDownloadStatus.h"
#include "game/delivery/quality/DeviceLevels.h"
#include "support/EngineTest.h"

namespace {

using Framework::BuildInfo;
using Framework::RandomGenerator;
using testing::ElementsAre;

// Each call makes a new generator, so the result depends on the arguments alone.
std::vector<int> FiveDraws(int seed, int min, int max) {
    RandomGenerator random(seed);
    std::vector<int> draws(5);
    for (int& draw : draws) draw = random.Range(min, max);
    return draws;
}

TEST(RandomGeneratorTest, GivesTheSameNumbersForEverySeedItHasEverHad) {
    EXPECT_THAT(FiveDraws(1, 0, 100), ElementsAre(74, 18, 66, 62, 70));
    EXPECT_THAT(FiveDraws(12345, 0, 100), ElementsAre(16, 56, 99, 70, 89));
    // The bounds may come in reverse: the draws from 5 towards 2 include the first bound but not
    // the second, just as 0 to 100 never shows 100 above.
    EXPECT_THAT(FiveDraws(1, 5, 2), ElementsAre(4, 4, 3, 5, 3));
    EXPECT_EQ(RandomGenerator::XorShift::GetFloatFromInt(~0u), 1.0f);

    RandomGenerator random(1);
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_FLOAT_EQ(random.Value(), 0.99968469f);
    EXPECT_FLOAT_EQ(random.Range(10.0f, 20.0f), 12.257372f);
    // Setting the seed starts the sequence over, so 16 is again the first draw listed for 12345
    // above.
    random.SetSeed(12345);
    EXPECT_EQ(random.Range(0, 100), 16);
}

TEST(BuildInfoTest, ReadsOnlyExactKeysAndWritesWhatItReads) {
    // Values are trimmed and may contain colons themselves. The key with a leading blank is not
    // recognised, so AppVersion stays empty, and a line without a colon is skipped.
    const BuildInfo info("[BuildInfo]\r\nBuildDate:  3 May 12:30 \r\n\r\n AppVersion: 9\nnoise\nIsRetail: true\n");
    EXPECT_EQ(info.BuildDate, "3 May 12:30");
    EXPECT_EQ(info.AppVersion, "");
    EXPECT_TRUE(info.IsRetail);
    EXPECT_EQ(BuildInfo(info.ToString()), info);

    BuildInfo partial;
    EXPECT_THROW(partial.Load("BuildNumber: 4"), std::invalid_argument);
    EXPECT_THROW(partial.Load("[BuildInfo]\nBuildNumber: 5\nIsRetail: maybe\nAppVersion: 2"), std::invalid_argument);
    // Without its heading the first text changes nothing. The second is applied line by line until
    // the bad flag throws, so BuildNumber keeps 5 and AppVersion, which follows, is never read.
    EXPECT_EQ(partial.BuildNumber + partial.AppVersion, "5");
}

TEST(DownloadTextTest, TheTotalChoosesTheUnit) {
    EXPECT_EQ(DownloadStatus::FormatBytes(100, 400), "100 / 400 B");
    EXPECT_EQ(DownloadStatus::FormatBytes(300, 2048), "0.29 / 2.00 KB");
    // 524288 bytes are 512 KB but appear as 0.50 MB, so a unit is chosen before the total reaches
    // a whole one.
    EXPECT_EQ(DownloadStatus::FormatBytes(0, 524288), "0.00 / 0.50 MB");
    EXPECT_EQ(DownloadStatus::FormatBytes(1234567, 5000000), "1.18 / 4.77 MB");
    EXPECT_EQ(WantedDownloadStatus::FormatBytes(1234567, 5000000), "1.18 / 4.8 MB");
    // The shift is done in 64 bits because 3 GB does not fit in a 32-bit int.
    EXPECT_EQ(WantedDownloadStatus::FormatBytes(0, int64_t{3} << 30), "0.00 / 3.00 GB");
    EXPECT_EQ(DownloadStatus::FormatBytes(-1, 10), "");
    // With nothing to download, progress counts as complete.
    EXPECT_EQ(BundlesDownloadState().Progress(), 1);
}

TEST(DeviceLevelTest, TheModelWinsOverTheChip) {
    EXPECT_EQ(AndroidQualityLevel("llvmpipe", "desktop"), 0);
    EXPECT_EQ(AndroidQualityLevel("Mali-400 MP", "unlisted"), 1);
    // The same chip gives level 0 here and level 1 in the last check, so the model decides. The
    // chip counts when the model is not listed.
    EXPECT_EQ(AndroidQualityLevel("Adreno (TM) 330", "samsung GT-P5210"), 0);
    EXPECT_EQ(AndroidQualityLevel("unlisted", "samsung SM-G930F"), 2);
    EXPECT_EQ(AndroidQualityLevel("Adreno (TM) 330", "samsung GT-I9505"), 1);
}

using BundleManifestTest = EngineTest;

TEST_F(BundleManifestTest, OnlyGetIgnoresLetterCase) {
    // Quay is listed by both a scene bundle and an asset bundle, so each lookup has to respect
    // IsScene. The Crc is the largest unsigned 32-bit value, which a signed int could not hold.
    const BundleManifest manifest = *BundleManifest::Decode(
        R"({"Bundles": [{"Name": "Stage", "IsScene": true, "Assets": ["Quay"], "Crc": 4294967295}, {"Name": "Art", "Assets": ["Quay"]}]})");
    EXPECT_EQ(manifest.Get("sTAGE"), manifest.FindBundleScene("Quay"));
    EXPECT_EQ(manifest.FindBundleAsset("Quay")->Name, "Art");
    EXPECT_FALSE(manifest.FindBundleAsset("quay"));
    EXPECT_FALSE(manifest.BundleExists("art"));
    EXPECT_FALSE(BundleManifest::Decode(R"({"Bundles": 3})"));
}

}  // namespace
