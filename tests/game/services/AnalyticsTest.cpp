/*
 * Checks what analytics reports about levels, currency and sessions, and which reports must not
 * leave the game. The first three tests go through a started game and read the results from stored
 * preferences, composed texts or log lines. The last one replaces the logger: a small session
 * subclass hands out a recording logger that appends event names to a list, which is then compared
 * in order. Its runs follow one another in one process and see each other through what earlier
 * runs stored, so their order matters.
 */
#include "game/services/analytics/Analytics.h"

#include "game/services/analytics/AnalyticsTexts.h"

#include "engine/services/Preferences.h"
#include "support/MenusTest.h"

using testing::ElementsAre;

namespace {

// Reduces a session to a flat list of names, dropping parameter tables and timing flags, so that a
// whole run can be compared with one ElementsAre. It holds a reference to the list, which must
// outlive the logger.
class RecordingLogger : public IAnalyticsLogger {
public:
    explicit RecordingLogger(std::vector<std::string>& events) : _events(events) {}

    // The flag is turned into text, so a test can tell a player's first session from a later one
    // by the first entry in the list.
    void StartSession(const std::string&, bool first) override {
        _events.emplace_back(first ? "first session" : "session");
    }
    void LogEvent(const std::string& eventId, bool) override { _events.push_back(eventId); }
    void LogEvent(const std::string& eventId, const AnalyticsTable&, bool) override { _events.push_back(eventId); }
    void EndSession() override {}
    void EndTimedEvent(const std::string&) override {}
    void PauseSession() override {}
    void PurchaseItemWithValue(const std::string&, const std::string&, const std::string&) override {}
    void ResumeSession() override {}
    void SetUserAttributes(const AnalyticsTable&) override {}
    bool IsSmart() const override { return false; }

private:
    std::vector<std::string>& _events;
};

/// One run of a game that does deliver its events.
class DeliveringRun : public AnalyticsSession {
public:
    // The session is opened in the constructor body, once events and _version exist and virtual
    // calls already reach the overrides below. From the base class constructor the overrides could
    // not be called yet.
    explicit DeliveringRun(std::string version) : _version(std::move(version)) { OpenSession(); }

    using AnalyticsSession::ReportABTestGroup;
    using AnalyticsSession::SetSessionPaused;

    // Mutable because CreateLogger is const and still has to hand the logger a writable reference
    // to this list.
    mutable std::vector<std::string> events;

private:
    AnalyticsTable CreateBaseDictionary() const override { return {}; }
    std::unique_ptr<IAnalyticsLogger> CreateLogger() const override {
        return std::make_unique<RecordingLogger>(events);
    }
    std::string RequestApiKey() const override { return {}; }
    std::string RequestAppVersion() const override { return _version; }
    AnalyticsTable RequestCrashBreadcrumbs() const override { return {}; }

    std::string _version;
};

}  // namespace

using AnalyticsTest = MenusTest;

// Two starts of the same level give two attempts but move levelOrder only to 1, so the repeated
// start is not counted there again.
TEST_F(AnalyticsTest, CountsAttemptsAndFirstStartsAndDeliversNothing) {
    StartGame();
    // Starting the game may already have called Java; emptying the list leaves just the calls
    // caused by the three reports below.
    services.java.calls.clear();
    const auto level = User().Regions()[0]->NormalLevels()[1];

    Analytics::StartLevel(level);
    Analytics::StartLevel(level);
    Analytics::OutOfEnergy();

    EXPECT_EQ(services.preferences.GetInt("AnalyticsAttempts_Level_" + level->UniqueId()), 2);
    EXPECT_EQ(services.preferences.GetInt("levelOrder"), 1);
    EXPECT_TRUE(services.java.calls.empty());
}

TEST_F(AnalyticsTest, DescribesLevelsByTheirKindNumberAndBucketedWins) {
    using namespace AnalyticsTexts;
    // Values below 10 stay as they are. From there the bucket's lower end doubles, 10, 20, 40, 80,
    // 160, and a value takes the highest end it has reached: 39 gives 20, 40 gives 40 and 159
    // still gives 80.
    for (const auto& [value, bucket] : {std::pair(9, 9), {10, 10}, {39, 20}, {40, 40}, {80, 80}, {159, 80}, {160, 160}})
        EXPECT_EQ(GetBucket(value, 10, 2), bucket) << value;
    EXPECT_EQ(AnalyticsSession::Range(157, 10), 150);
    for (const auto& [number, prefix] : {std::pair(-1, "Neg"), {0, "R"}, {1, "M"}, {5, "5"}})
        EXPECT_EQ(RepetitionPrefix(number), prefix) << number;

    StartGame({"TestController.beUnlockAllLevel=false"});
    RegionData& first = *User().Regions()[0];
    // For a normal level the number is its index in the region's list, padded to three digits, so
    // index 12 reads 012. The three wins set below must not show up in it.
    LevelData& story = *first.NormalLevels()[12];
    story.SetNumberOfWins(3);
    EXPECT_EQ(GetLevelDesc(story), "0_N_012");
    EXPECT_EQ(GetLevelNumber(story), "012");
    LevelData& firefight = *first.RepetitionLevels()[1];
    // A repetition level is numbered by its wins instead: 7 is padded to 007, 149 stays exact, and
    // 157 is lowered to 150. The last pass leaves 157 wins behind, which both descriptions further
    // down rely on.
    for (const auto& [wins, text] : {std::pair(7, "007"), {149, "149"}, {150, "150"}, {157, "150"}}) {
        firefight.SetNumberOfWins(wins);
        EXPECT_EQ(GetLevelNumber(firefight), text) << wins;
    }
    EXPECT_EQ(GetLevelDesc(firefight), "0_M_150");
    EXPECT_EQ(GetRegionAndType(*first.SpecialLevels()[2]), "0_S");
    const LevelList& tournament = User().Regions()[1]->TournamentLevels();
    // The list is indexed with 0 on the next line, so an empty one has to end the test here.
    ASSERT_GT(tournament.Count(), 0);
    EXPECT_EQ(GetRegionAndType(*tournament[0]), "1_Tb");
    // Together with the 157 wins from the loop this gives R012 for repetition list 0 and M150 for
    // list 1, the same letters that RepetitionPrefix gives for 0 and 1.
    first.RepetitionLevels()[0]->SetNumberOfWins(12);
    EXPECT_EQ(TopLevelsDesc(), "0_N000S000R012M150");
}

TEST_F(AnalyticsTest, ComposesEveryLevelsEventsForAPlayerWithoutAWeapon) {
    StartGame();
    for (const auto& region : User().Regions()) {
        for (const LevelList* levels :
             {&region->NormalLevels(), &region->SpecialLevels(), &region->RepetitionLevels()}) {
            for (const auto& level : *levels) {
                Analytics::StartLevel(level);
                Analytics::CompletedLevel(level);
                Analytics::LogPPStatus(level);
            }
        }
    }
    // The currency is added first, so the balance passed as the last argument already contains the
    // 5 being reported.
    User().AddSoftCurrency(5);
    Analytics::CurrencyVariation("Soft", "Test", 5, User().SoftCurrency());

    // These two lines prove that events really were composed and logged; without them the absence
    // of a dropped event below could simply mean that nothing was logged.
    EXPECT_TRUE(Logged("Analytics: PPSolution"));
    EXPECT_TRUE(Logged("Analytics: SoftCurrencyVar"));
    EXPECT_FALSE(Logged("is dropped"));
}

TEST_F(AnalyticsTest, ASessionReportsUpdatesKilledRunsAndGroupsOnce) {
    DeliveringRun first("1");
    first.ReportABTestGroup("Prices", 2);
    // A group of -1 must produce no event, hence the single ABTest entry expected below.
    first.ReportABTestGroup("Unassigned", -1);
    // Pausing is what marks this run as properly left. The next run therefore reports no
    // AppWasKilled, although this object still exists.
    first.SetSessionPaused(true);
    EXPECT_THAT(first.events, ElementsAre("first session", "ABTest_Prices_2"));

    // The version went from 1 to 2, which gives AppUpdate. Group 2 of Prices was already reported
    // by the first run, so reporting it again adds nothing.
    DeliveringRun updated("2");
    updated.ReportABTestGroup("Prices", 2);
    EXPECT_THAT(updated.events, ElementsAre("session", "AppUpdate"));

    // The previous run was not paused, so this one takes it for killed. The version is still 2,
    // hence no second AppUpdate.
    EXPECT_THAT(DeliveringRun("2").events, ElementsAre("session", "AppWasKilled"));
}
