/*
 * Checks when the game asks for a rating, that it asks once across launches, and which store
 * address it picks for the operating system.
 */
#include "game/services/rating/AppRater.h"
#include "support/AppTest.h"

namespace rating_test {

struct Rating : AppTest {
    void SetUp() override { Launch(); }
};

TEST_F(Rating, TheSixthMissionAsksOnceForGoodAndOnlyOnline) {
    services.web.reachable = false;
    // Being offline must not use up the one request: nothing is recorded, so the question can
    // still be asked later.
    EXPECT_FALSE(AppRater::AskForRating(7));
    EXPECT_FALSE(AppRater::AskedForRating());
    services.web.reachable = true;
    // The argument counts from zero, so 4 is the fifth mission and 5 the sixth.
    EXPECT_FALSE(AppRater::AskForRating(4));
    EXPECT_TRUE(AppRater::AskForRating(5));
    EXPECT_TRUE(AppRater::AskedForRating());
    // The relaunch shows that the answer is stored and not just held in memory.
    Launch();
    EXPECT_FALSE(AppRater::AskForRating(9));
}

TEST_F(Rating, TheDomesticEditionsNeverAsk) {
    for (const char* edition : {"国内Android", "国内android_投放"}) {
        SetForEveryLaunch(std::string("UserAppraiseScoreManager._appVersion=") + edition);
        // SetUp has already launched once, so the edition takes effect only with this further
        // launch.
        Launch();
        services.web.reachable = true;
        EXPECT_FALSE(AppRater::AskForRating(12)) << edition;
    }
}

}  // namespace rating_test

namespace rating_test {

TEST_F(Rating, TheStoreAddressFollowsTheOperatingSystemAndFallsBackToTheStar) {
    AppRater::Config config;
    config.Url = {{"Android", "store-a"}, {"*", "store-b"}};
    services.device.operatingSystem = "Android 14";
    EXPECT_EQ(config.GetOSUrl(), "store-a");
    services.device.operatingSystem = "Linux 6.1";
    EXPECT_EQ(config.GetOSUrl(), "store-b");
    config.Url = {{"Android", "store-a"}};
    // Without a star entry an unlisted system gets no address at all.
    EXPECT_EQ(config.GetOSUrl(), std::nullopt);
    EXPECT_TRUE(AppRater::GetConfig().GetOSUrl().has_value());
}

}  // namespace rating_test
