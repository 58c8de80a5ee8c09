/*
 * Checks the short codes of ad events and the preference that remembers how the player last got
 * energy. The code test calls pure lookups, while the funnel test launches the app first, because
 * it goes through the tracking calls and the stored preferences. Its steps share that one
 * preference, so their order matters.
 */
#include "game/offers/AdsAnalytics.h"

#include "engine/services/Preferences.h"
#include "support/AppTest.h"

namespace ads_analytics_test {

using Int = AdsAnalytics::AdEventIntEnum;
using Video = AdsAnalytics::AdEventVideoEnum;
/// How the player last got energy, as analytics keeps it.
constexpr const char* kEnergyFunnel = "PPEnergy";

TEST(AdsAnalytics, EveryEventHasItsCodeAndAnythingElseReadsU) {
    // The casts make values that no enumerator has, one past the end and one below the start, to
    // reach the fallback.
    const std::pair<Int, std::string> interstitials[] = {
        {Int::AdEventIntRequest, "r"}, {Int::AdEventIntImpression, "i"}, {Int::AdEventIntNotAvailable, "f"},
        {Int::AdEventIntClicked, "c"}, {Int::AdEventIntClosed, "d"},     {static_cast<Int>(5), "u"},
        {static_cast<Int>(-1), "u"}};
    for (const auto& [event, code] : interstitials) EXPECT_EQ(AdsAnalytics::EventCode(event), code);
    const std::pair<Video, std::string> videos[] = {
        {Video::AdEventVideoRequest, "r"},        {Video::AdEventVideoImpression, "i"},
        {Video::AdEventVideoClosed, "d"},         {Video::AdEventVideoNotAvailable, "f"},
        {Video::AdEventVideoRequestSucess, "rs"}, {Video::AdEventVideoRequestFailed, "rf"},
        {Video::AdEventVideoClicked, "c"},        {static_cast<Video>(7), "u"}};
    for (const auto& [event, code] : videos) EXPECT_EQ(AdsAnalytics::VideoEventCode(event), code);
}

struct AdsAnalyticsReports : AppTest {
    void SetUp() override { Launch(); }

    static std::string Funnel() { return engine::Preferences::Get().GetString(kEnergyFunnel); }
};

TEST_F(AdsAnalyticsReports, AClosedVideoFromANetworkMarksTheEnergyFunnelUnlessARefillDid) {
    engine::Preferences::Get().SetString(kEnergyFunnel, "");
    // A closed video without a provider leaves the funnel alone.
    AdsAnalytics::TrackVideoAdEvent(Video::AdEventVideoClosed, "Hub", std::nullopt);
    EXPECT_EQ(Funnel(), "");
    // A provider alone is not enough either: an impression does not mean that the video was
    // watched to its close.
    AdsAnalytics::TrackVideoAdEvent(Video::AdEventVideoImpression, "Hub", AdsAnalytics::kVideoProviderVungle);
    EXPECT_EQ(Funnel(), "");
    AdsAnalytics::TrackVideoAdEvent(Video::AdEventVideoClosed, "Hub", AdsAnalytics::kVideoProviderHouse);
    EXPECT_EQ(Funnel(), "Video");
    // A refill already recorded has precedence, so the closed video below must not overwrite it.
    engine::Preferences::Get().SetString(kEnergyFunnel, "Refill");
    AdsAnalytics::TrackVideoAdEvent(Video::AdEventVideoClosed, "Hub", AdsAnalytics::kVideoProviderAdColony);
    EXPECT_EQ(Funnel(), "Refill");
    // Interstitials never touch it.
    engine::Preferences::Get().SetString(kEnergyFunnel, "");
    AdsAnalytics::TrackInterstitialAdEvent(Int::AdEventIntClosed, "Hub", AdsAnalytics::kInterstitialProviderAdMob);
    EXPECT_EQ(Funnel(), "");
}

}  // namespace ads_analytics_test
