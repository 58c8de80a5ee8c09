/*
 * Checks the rules of time-limited events directly on the interactor, without opening a screen:
 * which sub-event is current, when the event shows, when a prize is granted and what a save keeps.
 * Configure writes the live config and then recomputes the current event, in that order. Time
 * passes by relaunching the game at a later moment, after which the tests that need the same event
 * configure it again. The OlderSaves tests rewrite the save file between two launches to check how
 * an older section is taken over.
 */
#include "game/app/config/RemoteConfig.h"
#include "game/app/save/SaveDocument.h"
#include "game/app/time/AppDateTime.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/generated/RepetitionLevelData.h"
#include "game/events/timed/TimeLimitedEventInteractor.h"
#include "support/AppTest.h"

namespace time_limited_event_test {

using engine::DateTime;
using engine::TimeSpan;
using Interactor = TimeLimitedEventInteractor;

struct TimeLimitedEvents : AppTest {
    void SetUp() override { Launch(); }

    static Interactor& Events() { return *App::GetTimeLimitedEventInteractor(); }
    static Interactor::Config& Config() { return RemoteConfig::GetMutable<Interactor::Config>("TimeLimitedEvent"); }
    /// Runs the event of that id, on, with these expiries, from a player far enough into the first city.
    static void Configure(const std::string& type, std::vector<std::string> expiries, bool farEnough = true) {
        Config().Enabled = true;
        Config().Type = type;
        // Cleared first, so that a second Configure in the same run replaces the expiries instead
        // of adding to them.
        Config().SubEvents.clear();
        for (std::string& expiry : expiries) Config().SubEvents.push_back({std::move(expiry)});
        // LevelToShow counts missions from 1 and the list from 0: a value of 10 wins the level at
        // index 9, which is just enough for the event to show.
        if (farEnough) User().Regions()[0]->NormalLevels()[Config().LevelToShow - 1]->Win();
        Events().UpdateCurrentEvent();
    }
    static TimeLimitedEventData& Event() { return *Events().CurrentEvent(); }
    // The index follows the order of the configured expiries, not the order in which the
    // sub-events run.
    static TimeLimitedSubEventData& Sub(int index) { return Event().Subevents().at(index); }
    /// The trusted clock moves on only with a run's real time, so days pass while the game is closed. Local time is
    /// UTC in the tests.
    void RelaunchAt(const DateTime& moment) { Launch(moment - AppDateTime::UtcNow()); }
};

// The expiries are given latest first, so position and running order differ: index 1 runs until 5
// March, then index 0 until 10 March.
TEST_F(TimeLimitedEvents, SubEventsRunInTheOrderOfTheirExpiriesUntilTheLastHasExpired) {
    Configure("Christmas", {"2027-03-10", "2027-03-05"});
    ASSERT_EQ(Event().EventId(), "Christmas");
    // Addresses are compared, since the current sub-event has to be the very object in the list
    // and not an equal one.
    EXPECT_EQ(&Event().CurrentSubEvent(), &Sub(1));
    EXPECT_EQ(&Event().First(), &Sub(1));
    EXPECT_TRUE(Events().Enabled());

    RelaunchAt(DateTime(2027, 3, 7));
    Configure("Christmas", {"2027-03-10", "2027-03-05"});
    EXPECT_EQ(&Event().CurrentSubEvent(), &Sub(0));
    EXPECT_TRUE(Sub(1).IsExpired());
    EXPECT_FALSE(Events().IsExpired());
    EXPECT_EQ(Events().Weapon(), Sub(0).PrizeWeapon());

    // A date without a time ends at the start of that day, so one second past midnight is already
    // too late. The last sub-event stays the current one even then, and callers still get an
    // object, with a negative time left.
    RelaunchAt(DateTime(2027, 3, 10, 0, 0, 1));
    Configure("Christmas", {"2027-03-10", "2027-03-05"});
    EXPECT_EQ(&Event().CurrentSubEvent(), &Sub(0));
    EXPECT_TRUE(Events().IsExpired());
    EXPECT_FALSE(Events().Enabled());
    EXPECT_LT(Events().TimeLeft().TotalSeconds(), 0);
}

TEST_F(TimeLimitedEvents, TheConfigurationNamesTheEventInAnyCaseAndMovesOnlyTheExpiriesItGives) {
    Configure("CHRISTMAS", {"", "2027-04-01 18:30:00"});
    // The id is matched without regard to case, and the event answers with its own spelling rather
    // than the configured one.
    EXPECT_EQ(Event().EventId(), "Christmas");
    EXPECT_EQ(Sub(0).StringExpiresAt(), "2016-12-26 00:00:00");
    EXPECT_EQ(Sub(1).ExpiresAt(), DateTime(2027, 4, 1, 18, 30, 0));

    // An id that matches no event does not leave the interactor without one; it falls back to this
    // event.
    Configure("NoSuchEvent", {});
    EXPECT_EQ(Event().EventId(), "4thOfJuly2016");
}

TEST_F(TimeLimitedEvents, TheEventShowsFromTheTenthStoryMissionOrTheFirstSpecialOperation) {
    // Passing false keeps Configure from winning a level, so the progress below is built up step
    // by step.
    Configure("Christmas", {"2027-03-10", "2027-03-17"}, false);
    RegionData& first = *User().Regions()[0];
    // One mission short: with a LevelToShow of 10 this is index 8, the ninth mission.
    first.NormalLevels()[Config().LevelToShow - 2]->Win();
    EXPECT_FALSE(Events().Enabled());
    first.SpecialLevels()[0]->SetIsCompleted(true);
    EXPECT_TRUE(Events().Enabled());
    // The special operation is taken back so that the next check rests on the story mission alone.
    first.SpecialLevels()[0]->SetIsCompleted(false);
    first.NormalLevels()[Config().LevelToShow - 1]->Win();
    EXPECT_TRUE(Events().Enabled());

    // Enabled and Notifications follow the switch at once; no UpdateCurrentEvent is called in
    // between.
    Config().Enabled = false;
    EXPECT_FALSE(Events().Enabled());
    EXPECT_TRUE(Events().Notifications().empty());
}

TEST_F(TimeLimitedEvents, ThePrizesAreOnSaleOnlyWhileTheEventShows) {
    const auto prize = Weapon("Ember");
    EXPECT_FALSE(prize->Available());
    Configure("Christmas", {"2027-03-10", "2027-03-17"});
    EXPECT_TRUE(prize->Available());
    // The later sub-event's prize is on sale too, although the first sub-event is still running.
    EXPECT_TRUE(Weapon("Jade")->Available());
    Config().Enabled = false;
    Events().UpdateCurrentEvent();
    EXPECT_FALSE(prize->Available());
}

TEST_F(TimeLimitedEvents, TheThirtiethWinCompletesASubEventAndItsPrizeIsGrantedAndSelectedOnce) {
    Configure("Christmas", {"2027-03-10", "2027-03-17"});
    LevelData& level = *Events().Level();
    // At 29 wins the thirtieth mission is the current one, so CurrentMission is the wins plus one.
    // It is not capped: 30 wins give 31.
    level.SetNumberOfWins(29);
    EXPECT_FALSE(Sub(0).IsComplete());
    EXPECT_EQ(Events().CurrentMission(), 30);
    EXPECT_FALSE(Events().HasFirstTimeFinished());

    level.SetNumberOfWins(30);
    EXPECT_TRUE(Sub(0).IsComplete());
    EXPECT_EQ(Events().CurrentMission(), 31);
    // This is more than a query: the call that first finds the sub-event complete grants the
    // prize, selects it and answers true. It therefore has to come before the checks of the
    // amount, and a repeated call answers false and grants nothing.
    EXPECT_TRUE(Events().HasFirstTimeFinished());
    EXPECT_EQ(Weapon("Ember")->Amount(), 1);
    EXPECT_EQ(User().SelectedWeapon(), Weapon("Ember"));
    EXPECT_FALSE(Events().HasFirstTimeFinished());
    EXPECT_EQ(Weapon("Ember")->Amount(), 1);

    // Granted on the spot, so it survives a crash.
    CrashAndLaunch();
    EXPECT_EQ(Weapon("Ember")->Amount(), 1);
}

TEST_F(TimeLimitedEvents, APrizeWonJustBeforeItsExpiryIsGrantedWhenTheMenusLoad) {
    Configure("Christmas", {"2027-03-04", "2027-03-17"});
    // The first sub-event is complete and the second is at 12 of 30, so what is paid later shows
    // which of them counted.
    Sub(0).LevelData()->SetNumberOfWins(30);
    Sub(1).LevelData()->SetNumberOfWins(12);
    // Nothing has asked for the prize yet. The wins are saved unpaid, and the next launch falls
    // after the first expiry, when that sub-event is no longer the current one.
    App::SaveGame();
    Launch(TimeSpan::FromDays(2));
    Configure("Christmas", {"2027-03-04", "2027-03-17"});
    ASSERT_TRUE(Sub(0).IsExpired());

    // Loading the menus looks back at expired sub-events and pays those that were completed but
    // not yet rewarded.
    App::MenusLoaded();
    EXPECT_EQ(Weapon("Ember")->Amount(), 1);
    EXPECT_EQ(Weapon("Jade")->Amount(), 0) << "an incomplete one pays nothing";
    // A crash gives the game no orderly close, so the amount found afterwards must have been
    // stored along with the grant.
    CrashAndLaunch();
    EXPECT_EQ(Weapon("Ember")->Amount(), 1);
}

TEST_F(TimeLimitedEvents, ADateThatDoesNotParseEndsItsSubEventAndSkipsItsReminder) {
    // An unreadable expiry counts as already past, so the event moves on to the next sub-event
    // instead of failing.
    Configure("Christmas", {"soon", "2027-03-17"});
    EXPECT_TRUE(Sub(0).IsExpired());
    EXPECT_EQ(&Event().CurrentSubEvent(), &Sub(1));

    // Three reminders go in and two come out, in their order. The one that cannot be parsed is
    // dropped alone, and a time written with T and Z is accepted.
    Config().Notifications = {
        {"Last week", "2027-03-16 18:00:00"}, {"Garbled", "tomorrow-ish"}, {"Zoned", "2027-03-16T18:00:00Z"}};
    const std::vector<SimpleNotification> reminders = Events().Notifications();
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_EQ(reminders[0].Message, "Last week");
    EXPECT_EQ(reminders[0].FireTime, DateTime(2027, 3, 16, 18, 0, 0));
    EXPECT_EQ(reminders[0].FireTime.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(reminders[1].Message, "Zoned");
}

TEST_F(TimeLimitedEvents, EnteringTheScreenIsSavedPerEventAndLeavingItGoesBackToTheStory) {
    Configure("Christmas", {"2027-03-10", "2027-03-17"});
    auto& regions = User().Regions();
    // An ordinary story level is selected first, so there is a known one to return to.
    const auto story = regions[0]->NormalLevels()[3];
    regions.SetSelectedLevel(story);
    EXPECT_FALSE(Events().HasEverEntered());
    // Entering does two things: it records that this event has been visited and selects the
    // event's level. Leaving undoes only the selection.
    Events().OnUIEntered();
    EXPECT_EQ(regions.SelectedLevel(), Events().Level());
    Events().OnUIExited();
    EXPECT_EQ(regions.SelectedLevel(), story);

    Launch();
    Configure("Christmas", {"2027-03-10", "2027-03-17"});
    EXPECT_TRUE(Events().HasEverEntered());
    // The mark belongs to the one event entered; the other keeps its own, still unset.
    EXPECT_FALSE(Events().GetEvent("4thOfJuly2016")->HasEverEntered());
}

struct OlderSaves : TimeLimitedEvents {
    /// The save of the running game, with the older event's section in place of the newer one's.
    void SaveAsOlderGame(Framework::SaveValue older, bool keepNewer) {
        // The running game is written first so that the file holds its present state, and the edit
        // then starts from that file.
        App::SaveGame();
        Framework::SaveDocument document = *Framework::SaveDocument::Load(App::SaveFilePath(), App::SaveGameKey());
        Framework::SaveObject root;
        // Copies the top-level sections one by one. Without keepNewer the newer section is left
        // out, as in a save from before it existed.
        for (const auto& entry : document.Root()) {
            if (keepNewer || entry.key != "TimeLimitedEventInteractor") root.Set(entry.key, entry.value);
        }
        root.Set("ChristmasInteractor", std::move(older));
        document.SetRoot(std::move(root));
        // A fatal assertion returns from this helper only, not from the test that called it, and
        // it needs a function returning void.
        ASSERT_TRUE(document.Save(App::SaveFilePath(), App::SaveGameKey()));
        // The run ends as a crash, so the next launch starts from the file just written.
        CrashAndLaunch();
    }
    static Framework::SaveObject Entered(bool entered) {
        Framework::SaveObject section;
        section.Set("HasEverEntered", entered);
        return section;
    }
};

TEST_F(OlderSaves, TheOlderSeasonalEventsSectionMarksChristmasAndALaterSectionWins) {
    SaveAsOlderGame(Entered(true), false);
    EXPECT_TRUE(Events().GetEvent("christmas")->HasEverEntered());

    // The two sections are made to disagree: the newer says false, the older true. The false that
    // comes back shows that the newer one was used.
    Events().GetEvent("Christmas")->SetHasEverEntered(false);
    SaveAsOlderGame(Entered(true), true);
    EXPECT_FALSE(Events().GetEvent("Christmas")->HasEverEntered());

    // A section of the wrong type is passed over without stopping the load, and the mark stays at
    // false.
    SaveAsOlderGame(Framework::SaveValue("not an object"), false);
    EXPECT_FALSE(Events().GetEvent("Christmas")->HasEverEntered());
}

TEST_F(OlderSaves, WithoutAChristmasEventTheOlderSectionIsLeftAlone) {
    // SetUp has already launched the game, so the setting needs another launch to show. It also
    // holds for the relaunch inside SaveAsOlderGame.
    SetForEveryLaunch(R"(TimeLimitedEventInteractor._events=["@Events/4thOfJuly2016"])");
    Launch();
    ASSERT_FALSE(Events().GetEvent("Christmas"));
    SaveAsOlderGame(Entered(true), false);
    // The older mark is not handed to whichever event happens to be current.
    EXPECT_FALSE(Events().HasEverEntered());
    EXPECT_EQ(Events().CurrentEvent()->EventId(), "4thOfJuly2016");
}

TEST_F(TimeLimitedEvents, PlayingAsksForAnOwnedWeaponThatReachesTheEventsTier) {
    // Tiers count from 1, and the events ask for 1: any owned weapon will do, and none is not enough.
    Configure("Christmas", {"2027-03-10", "2027-03-17"});
    const int required = Event().TierRequirement();
    ASSERT_GE(required, 1);
    const auto weapons = User().AllWeapons();
    // Finds the first weapon whose highest tier is exactly the one asked for, or null if there is
    // none.
    const auto ofTier = [&](int tier) {
        const auto found = std::ranges::find_if(weapons, [tier](const auto& w) { return w->MaxTier() == tier; });
        return found != weapons.end() ? *found : nullptr;
    };
    // Checked before the loop below, which uses the weapons found without testing them for null.
    for (const int tier : {required, required + 1}) ASSERT_TRUE(ofTier(tier)) << tier;

    for (const int tier : {required, required + 1}) {
        // Everything is taken away first, so each round owns exactly one weapon. With a
        // requirement of 1, a tier 1 weapon is tried and then a tier 2 one.
        for (const auto& weapon : weapons) weapon->SetAmount(0);
        EXPECT_FALSE(Events().IsRequirementMet());
        ofTier(tier)->SetAmount(1);
        EXPECT_TRUE(Events().IsRequirementMet()) << tier;
    }
}

}  // namespace time_limited_event_test
