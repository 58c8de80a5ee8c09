#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/events/daily/DailyMission.h"
#include "support/AppTest.h"

namespace daily_mission_test {

using Result = DailyMission::DailyMissionResult;

struct DailyMissionPacing : AppTest {
    void SetUp() override { Launch(); }
    static DailyMission& Daily() { return *App::GetDailyMission(); }
};

TEST_F(DailyMissionPacing, AWinClosesTheDayUntilTheNextMidnightUtcAcrossARestart) {
    EXPECT_TRUE(Daily().CanPlayDailyMission());
    User().Regions()[0]->DailyLevels()[0]->Win();
    EXPECT_FALSE(Daily().CanPlayDailyMission());
    const engine::DateTime next = Daily().CurrentDailyMissionDate();
    EXPECT_EQ(next.Hour(), 0);
    EXPECT_EQ(next.Minute(), 0);
    EXPECT_LE((next - AppDateTime::UtcNow()).TotalHours(), 24);

    Launch((next - AppDateTime::UtcNow()) - engine::TimeSpan::FromSeconds(30));
    EXPECT_FALSE(Daily().CanPlayDailyMission());
    Launch(engine::TimeSpan::FromMinutes(1));
    EXPECT_TRUE(Daily().CanPlayDailyMission());
}

TEST_F(DailyMissionPacing, TheFirstWinsAreGradedOnTheTimeLeftAndLaterOnesOnTheMissionsShares) {
    struct Case {
        float totalTime, timeSpent;
        int maxTier, minTier, tier;
    };
    const std::vector<Case> fake = {{60, 35, 20, 10, 0},  {60, 53, 10, 5, 1},     {60, 55, 10, 5, 2},
                                    {160, 60, 60, 30, 0}, {60, 35.1f, 20, 10, 0}, {60, 80, 10, 5, 2}};
    for (const Case& c : fake) {
        const Result result = DailyMission::FakeResult(c.totalTime, c.timeSpent);
        EXPECT_EQ(result.MaxTier, c.maxTier) << c.timeSpent;
        EXPECT_EQ(result.MinTier, c.minTier) << c.timeSpent;
        EXPECT_EQ(result.Tier, c.tier) << c.timeSpent;
    }
    EXPECT_FLOAT_EQ(DailyMission::FakeResult(60, 35).Discount, 0.5f);

    const std::vector<std::pair<float, int>> real = {{60, 0}, {99, 1}, {100, 2}};
    for (const auto& [spent, tier] : real) {
        const Result result = DailyMission::RealResult(120, spent, 0.2f, 0.5f);
        EXPECT_EQ(result.MinTier, 20);
        EXPECT_EQ(result.MaxTier, 60);
        EXPECT_EQ(result.Tier, tier) << spent;
    }
}

TEST_F(DailyMissionPacing, DailyMissionsComeFromTheFifthStoryMission) {
    auto& story = User().Regions()[0]->NormalLevels();
    for (int level = 0; level < 3; ++level) story[level]->Win();
    EXPECT_FALSE(Daily().DailyMissionsEnabled());
    story[3]->Win();
    EXPECT_TRUE(Daily().DailyMissionsEnabled());
}

}  // namespace daily_mission_test
