/*
 * Checks the tournament's calendar, saved record, energy, reminders, configuration and client on
 * the manager, without menus. Periods are numbered steps from a first start date, and the manager
 * clears the player's record when it sees a new number. Config changes are read by ProcessConfig,
 * and CheckTournamentStatus then brings the current period up to date, so the tests call them in
 * that order. Longer stretches of time pass by relaunching the game at a later moment.
 */
#include "engine/core/Json.h"
#include "engine/services/Device.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/time/AppDateTime.h"
#include "game/delivery/BuildInfo.h"
#include "game/events/tournament/TimeRechargeableItemData.h"
#include "game/events/tournament/TournamentClient.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/sdk/USDKUtils.h"
#include "support/AppTest.h"

namespace tournament_test {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

struct Tournaments : AppTest {
    void SetUp() override { Launch(); }

    static TournamentManager& Manager() { return *App::GetTournamentManager(); }
    static TournamentManager::Config& Config() {
        return RemoteConfig::GetMutable<TournamentManager::Config>("TournamentConfig");
    }
    static void SwitchOn() {
        // The platform switches are set along with the main one, so the result does not depend on
        // the platform the tests run on.
        Config().Enabled = Config().EnabledForSmart = Config().EnabledForAndroid = true;
        Manager().ProcessConfig();
        Manager().CheckTournamentStatus();
    }
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
        return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
    }
    /// The trusted clock moves on only with a run's real time, so hours pass while the game is closed.
    void RelaunchAt(const DateTime& moment) { Launch(moment - AppDateTime::UtcNow()); }
};

TEST_F(Tournaments, PeriodsAreTwoHourStepsFromTheFirstStartOnTheUtcClock) {
    const DateTime first = Utc(2016, 5, 30);
    EXPECT_EQ(Manager().FirstTournamentDate(), first);
    const double step = 7200;
    struct Case {
        DateTime time;
        int id;
    };
    const DateTime afternoon = Utc(2026, 12, 17, 15, 30);
    // The id is the number of whole steps since the first start, cut off toward zero. Half a step
    // before the start is -0.5 and gives 0, and one and a half steps before is -1.5 and gives -1,
    // not -2. The afternoon lies 3853 days and 15.5 hours on, which makes 46243.
    const std::vector<Case> cases = {
        {afternoon, static_cast<int>((afternoon - first).TotalSeconds() / step)},
        {Utc(2016, 5, 30, 2), 1},
        {Utc(2016, 5, 30, 1, 59, 59), 0},
        {first - TimeSpan::FromSeconds(step / 2), 0},
        {first - TimeSpan::FromSeconds(step * 1.5), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(Manager().IdForTime(c.time), c.id) << c.time.ToString();
}

TEST_F(Tournaments, TheTimeLeftRunsOutAndTheNextCallSeesTheNextPeriod) {
    // The test clock starts at noon, on a period's boundary.
    EXPECT_EQ(Manager().TournamentStartDate(), Utc(2027, 3, 3, 12));
    EXPECT_EQ(Manager().TournamentEndDate() - Manager().TournamentStartDate(), TimeSpan::FromHours(2));
    // The target is two seconds before half past. The tolerance of 0.01 minutes is 0.6 s, so the
    // launch itself has to use up those two seconds for 30 minutes to remain.
    RelaunchAt(Utc(2027, 3, 3, 13, 29, 58));
    EXPECT_NEAR(Manager().TournamentTimeLeft().TotalMinutes(), 30, 0.01);

    RelaunchAt(Utc(2027, 3, 3, 13, 59, 58));
    // Carries the clock over the boundary at 14:00 while the manager still holds the old period.
    RunSeconds(3);
    // Read before the time left is asked for, because that call is what moves the manager on.
    const std::string before = Manager().TournamentId();
    // The first call past the end still answers for the old period, with zero or less, and then
    // switches. The same call right after it gives the new period's two hours, so these two lines
    // cannot change places.
    EXPECT_LE(Manager().TournamentTimeLeft().TotalSeconds(), 0);
    EXPECT_NEAR(Manager().TournamentTimeLeft().TotalMinutes(), 120, 0.05);
    EXPECT_EQ(Manager().TournamentId(), std::to_string(std::stoi(before) + 1));
}

TEST_F(Tournaments, ANewPeriodClearsTheRecordOnlyOnATrustedClock) {
    // Gives every part of the record a value that differs from its cleared state. The score shown
    // is the synced 400 plus the unsynced 50.
    const auto earn = [] {
        Manager().Player().SetScore(400);
        Manager().Player().SetUnsyncedEarnedPoints(50);
        Manager().SetLastGivenPrizeIndex(2);
        Manager().IncrementPlayCount();
    };
    earn();
    const std::string id = Manager().TournamentId();
    Manager().CheckTournamentStatus();
    EXPECT_EQ(Manager().PlayerScore(), 450) << "the same period keeps its record";

    App::SaveGame();
    // Two hours are exactly one period, so the id goes up by one and the record starts afresh,
    // with -1 as the prize index.
    Launch(TimeSpan::FromHours(2));
    EXPECT_EQ(Manager().PlayerScore(), 0);
    EXPECT_EQ(Manager().LastGivenPrizeIndex(), -1);
    EXPECT_EQ(Manager().PlayCount(), 0);
    EXPECT_EQ(Manager().TournamentId(), std::to_string(std::stoi(id) + 1));
}

// The web is cut off before the launch, so the game starts with a clock it could not confirm. This
// SetUp replaces the base one, which would have launched with the web reachable.
struct UnconfirmedClock : Tournaments {
    void SetUp() override {
        services.web.reachable = false;
        Launch();
    }
};

TEST_F(UnconfirmedClock, ThePeriodBeginsOnlyOnceTheClockIsConfirmed) {
    ASSERT_FALSE(AppDateTime::Validated());
    Manager().Player().SetScore(400);
    // On an unconfirmed clock the check must leave the record alone; a wrong date could otherwise
    // wipe a score that is still valid.
    Manager().CheckTournamentStatus();
    EXPECT_EQ(Manager().PlayerScore(), 400);
    EXPECT_EQ(Manager().TournamentId(), "");
    EXPECT_LT(Manager().TournamentStartDate(), Manager().TournamentEndDate()) << "the dates are computed all the same";

    // Nothing below calls CheckTournamentStatus: the confirmation of the clock is itself enough to
    // begin the period and clear the old score.
    services.web.reachable = true;
    ASSERT_TRUE(RunUntil([] { return AppDateTime::Validated(); }));
    EXPECT_EQ(Manager().PlayerScore(), 0);
    EXPECT_EQ(Manager().TournamentId(), std::to_string(Manager().IdForTime(AppDateTime::UtcNow())));
}

TEST_F(Tournaments, TheRecordAndTheEnergyComeBackAfterARestart) {
    Manager().Player().SetScore(300);
    Manager().Player().SetUnsyncedEarnedPoints(20);
    Manager().Player().Registered = true;
    Manager().SetHeadIconIndex(3);
    Manager().SetHasShowedTutorial(true);
    Manager().IncrementPlayCount();
    Manager().SetTournamentEnergy(2);
    const std::string id = Manager().TournamentId();
    // Five minutes keep the clock within the period that began at noon; a launch past its end
    // would clear the record. They are also too short for the energy to rise above 2.
    Launch(TimeSpan::FromMinutes(5));
    EXPECT_EQ(Manager().PlayerScore(), 320);
    EXPECT_EQ(Manager().HeadIconIndex(), 3);
    EXPECT_TRUE(Manager().HasShowedTutorial());
    EXPECT_FALSE(Manager().ShouldShowPlayerNamePopup());
    EXPECT_EQ(Manager().PlayCount(), 1);
    EXPECT_EQ(Manager().TournamentEnergy(), 2);
    EXPECT_EQ(Manager().TournamentId(), id);
}

TEST_F(Tournaments, RemindersFollowTheEnergyAndThePeriodsEnd) {
    EXPECT_TRUE(Manager().Notifications().empty()) << "tournaments are off by default";
    SwitchOn();
    std::vector<SimpleNotification> reminders = Manager().Notifications();
    ASSERT_EQ(reminders.size(), 1u) << "full energy, and the ending notice would lie before the period began";
    EXPECT_EQ(reminders[0].FireTime, Manager().TournamentEndDate());

    // Missing energy adds a reminder for the moment it is full again.
    Manager().SetTournamentEnergy(Manager().TournamentMaxEnergy() - 2);
    // The value is in seconds: 600 puts the ending notice ten minutes before the end, so a period
    // from 12:00 to 14:00 announces it at 13:50.
    Config().TimeBeforeEndToShowNotification = 600;
    reminders = Manager().Notifications();
    ASSERT_EQ(reminders.size(), 3u);
    // The list runs in a fixed order: energy full, period ending soon, period over.
    EXPECT_EQ(reminders[0].FireTime, Manager().TimeToFullRechargeEnergy());
    EXPECT_EQ(reminders[1].FireTime, Manager().TournamentEndDate() - TimeSpan::FromMinutes(10));
    EXPECT_NE(reminders[0].Message, reminders[2].Message);
}

TEST_F(Tournaments, AStartDateThatDoesNotParseOrAnEmptyDurationKeepTheDefaults) {
    const DateTime time = Utc(2026, 12, 17, 15, 30);
    const int usual = Manager().IdForTime(time);
    // Neither value can be used: the text is no date, and steps of zero length would leave nothing
    // to divide the time by.
    Config().TournamentStartDate = "the first monday";
    Config().TournamentDuration = 0;
    Manager().ProcessConfig();
    Manager().CheckTournamentStatus();
    EXPECT_EQ(Manager().IdForTime(time), usual);
    EXPECT_EQ(Manager().TournamentEndDate() - Manager().TournamentStartDate(), TimeSpan::FromHours(2));

    Config().TournamentStartDate = "2027-03-01 06:00:00";
    Config().TournamentDuration = 3600;
    Manager().ProcessConfig();
    // From 06:00 to 08:30 are two and a half steps of 3600 s, cut off to 2. Both new values have
    // to be in use for this result.
    EXPECT_EQ(Manager().IdForTime(Utc(2027, 3, 1, 8, 30)), 2);
}

TEST_F(Tournaments, TheNextWeekStartsOnTheNextMonday) {
    // This is a Sunday, one minute before midnight, so the next week is only a minute away.
    RelaunchAt(Utc(2027, 3, 7, 23, 59));
    EXPECT_EQ(Manager().NextWeekStartTime(), Utc(2027, 3, 8));
    // At the very start of a Monday the answer is the Monday after it, not the present moment.
    RelaunchAt(Utc(2027, 3, 8));
    EXPECT_EQ(Manager().NextWeekStartTime(), Utc(2027, 3, 15));
}

TEST_F(Tournaments, TheNicknameIsTheAccountsUntilItIsSet) {
    const std::string account = USDKUtils::UUser::NickName();
    EXPECT_EQ(Manager().PlayerName(), account);
    // A name that has been set takes the place of the account's for the rest of the run and marks
    // the player as changed.
    Manager().SetPlayerName("Kestrel");
    EXPECT_EQ(Manager().PlayerName(), "Kestrel");
    EXPECT_TRUE(Manager().Player().Dirty);
    Launch();
    EXPECT_EQ(Manager().PlayerName(), account) << "the saved name is not read back";
}

TEST_F(Tournaments, TheEnergyPackIsRefusedWhileTheEnergyIsFull) {
    const auto pack = Pack("TournamentEnergy");
    ASSERT_TRUE(Manager().IsTournamentEnergyFull());
    EXPECT_EQ(Manager().TimeToNextEnergy(), TimeSpan());
    EXPECT_FALSE(pack->CanBuyApply(1));
    // The pack's own refusal surfaces as a result of its own, so the store can tell it from other
    // failed purchases.
    EXPECT_EQ(Buy(pack, StoreCurrency::Hard), Store::BuyResult::FailedCantBuyApply);

    // From a single point, one pack fills the energy up completely.
    Manager().SetTournamentEnergy(1);
    EXPECT_TRUE(pack->CanBuyApply(1));
    EXPECT_EQ(Buy(pack, StoreCurrency::Hard), Store::BuyResult::Succeeded);
    EXPECT_TRUE(Manager().IsTournamentEnergyFull());
}

TEST_F(Tournaments, TheDifficultyRowsAnswerNoneOutsideThem) {
    ASSERT_GT(Manager().DifficultyCount(), 0);
    EXPECT_EQ(Manager().GetDifficultyData(-1), nullptr);
    // The count is one past the last row, the nearest index that must give null.
    EXPECT_EQ(Manager().GetDifficultyData(Manager().DifficultyCount()), nullptr);
    // Setting a level outside the rows is accepted as it is. Reading the current row then throws,
    // unlike GetDifficultyData, which answers null.
    Manager().SetDifficultyLevel(Manager().DifficultyCount());
    EXPECT_THROW(Manager().CurrentDifficultyData(), std::out_of_range);
}

TEST_F(Tournaments, TheLocalClientAnswersAfterASecondFailingAndSucceedingInTurn) {
    auto& mock = *App::Instance()->Object().FindChild("Tournament")->GetComponent<MockTournamentClient>();
    ASSERT_EQ(Manager().Client(), &mock);
    std::vector<std::pair<bool, std::string>> answers;
    const auto record = [&](bool success, std::string id) { answers.emplace_back(success, std::move(id)); };
    // Both requests go out together, so they share the one-second wait, and their order decides
    // which of them fails.
    mock.RegisterPlayer({engine::NoOwner, record});
    mock.RegisterPlayer({engine::NoOwner, record});
    RunSeconds(0.9);
    EXPECT_TRUE(answers.empty());
    // Brings the total to 1.1 s, just past the delay, while 0.9 s was just short of it.
    RunSeconds(0.2);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].first);
    EXPECT_TRUE(answers[1].first);
    // Each answer carries a fresh id, and the failed one has an id too.
    EXPECT_NE(answers[0].second, answers[1].second);
    EXPECT_THAT(answers[0].second,
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));

    // Starts out unset, so a callback that never came cannot be taken for the answer -1.
    std::optional<int> position;
    // This is the first request for the list and the third to the client, a failing turn either
    // way. A failure brings no entries and the position -1.
    mock.GetTopList({engine::NoOwner, [&](bool success, MockTournamentClient::Entries entries, int at) {
                         EXPECT_FALSE(success);
                         EXPECT_FALSE(entries.has_value());
                         position = at;
                     }});
    RunSeconds(1.1);
    EXPECT_EQ(position, -1);
}

TEST(TournamentClientTest, RepliesAreReadAsObjectsOnly) {
    EXPECT_TRUE(TournamentClient::Deserialize("")->empty());
    // Valid JSON is not enough: an array is refused just like broken text, and both give no value
    // rather than an exception.
    EXPECT_FALSE(TournamentClient::Deserialize("[1,2]").has_value());
    EXPECT_FALSE(TournamentClient::Deserialize("{broken").has_value());
    const auto reply = TournamentClient::Deserialize(R"({"rank": 3})");
    ASSERT_TRUE(reply.has_value());
    ASSERT_EQ(reply->size(), 1u);
    EXPECT_EQ(reply->at("rank").AsInt(), 3);
}

TEST_F(Tournaments, TheBuildRecordKeepsItsNumberAndFillsWhatItLacks) {
    const Framework::BuildInfo info = TournamentClient::GetAppBuildInfo();
    ASSERT_NE(Framework::AppBase::GetBuildInfo(), nullptr);
    const std::string own = Framework::AppBase::GetBuildInfo()->BuildNumber;
    // The expected value is worked out from the running build, so the check holds for builds with
    // a number and for those without, where "debug" fills in.
    EXPECT_EQ(info.BuildNumber, own.empty() ? "debug" : own);
    EXPECT_FALSE(info.ProductName.empty());
}

TEST_F(Tournaments, TheAndroidSwitchKeepsTournamentsOffOnAndroidOnly) {
    // A reference to the device's own platform: assigning through it changes what the manager
    // sees.
    engine::RuntimePlatform& platform = engine::Device::Get().platform;
    // A copy, so the platform can be put back for the tests that follow, which share the device.
    const engine::RuntimePlatform before = platform;
    struct Case {
        bool enabled, forAndroid;
        engine::RuntimePlatform platform;
        bool on;
    };
    // The Android switch counts on Android alone: switched off, it leaves an iPhone on. The main
    // switch overrules it everywhere, as the last row shows.
    const std::vector<Case> cases = {
        {true, true, engine::RuntimePlatform::Android, true},
        {true, false, engine::RuntimePlatform::Android, false},
        {true, false, engine::RuntimePlatform::IPhone, true},
        {false, true, engine::RuntimePlatform::IPhone, false},
    };
    for (const Case& c : cases) {
        Config().Enabled = c.enabled;
        Config().EnabledForAndroid = c.forAndroid;
        platform = c.platform;
        // IsEnabled is asked straight after the edits, without ProcessConfig, so it has to read
        // the switches and the platform at the time of the call.
        EXPECT_EQ(Manager().IsEnabled(), c.on) << c.enabled << c.forAndroid << static_cast<int>(c.platform);
    }
    platform = before;
}

}  // namespace tournament_test
