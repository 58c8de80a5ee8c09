/*
 * Opens the time-limited event's screen inside the running menus and checks what it shows. The
 * fixture's Open edits the live remote config, wins a level, has the interactor recompute its
 * current event and only then goes to the screen. The tests change wins, owned weapons or config
 * through the app-wide interactor that the screen draws from, then call UpdateUI or let frames run
 * before reading texts and visibility by object path.
 */
#include <gmock/gmock.h>

#include "engine/widgets/text/Localization.h"
#include "game/app/config/RemoteConfig.h"
#include "game/app/time/AppDateTime.h"
#include "game/app/utils/TimeUtils.h"
#include "game/content/levels/RegionData.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/timed/TimeLimitedEventInteractor.h"
#include "game/events/timed/TimeLimitedEventScreen.h"
#include "game/events/timed/TimeLimitedSubEventCell.h"
#include "game/ui/windows/Control.h"
#include "support/MenusTest.h"

namespace time_limited_event_screen_test {

struct EventScreen : MenusTest {
    /// The menus, with that event running and far enough into the first city, and its screen open.
    void Open(const std::string& type, std::vector<std::string> expiries) {
        StartGame();
        // GetMutable hands out the live config, so these edits take effect without being stored
        // back. They have to come before UpdateCurrentEvent, which works the current event out
        // from them.
        auto& config = RemoteConfig::GetMutable<TimeLimitedEventInteractor::Config>("TimeLimitedEvent");
        config.Enabled = true;
        config.Type = type;
        // Entries are appended to the list and not cleared first, so a second Open in one test
        // would pile its expiries behind the earlier ones.
        for (std::string& expiry : expiries) config.SubEvents.push_back({std::move(expiry)});
        User().Regions()[0]->NormalLevels()[config.LevelToShow]->Win();
        Events().UpdateCurrentEvent();
        GoTo("TimeLimitedEvent");
        // Looked up after GoTo, once the screen is open; the tests keep this reference to force
        // redraws.
        screen = At("Windows/TimeLimitedEvent").GetComponent<Menu::TimeLimitedEventScreen>();
    }
    static TimeLimitedEventInteractor& Events() { return *App::GetTimeLimitedEventInteractor(); }

    engine::Ref<Menu::TimeLimitedEventScreen> screen;
};

// One expiry gives one stage, drawn in the Single layout with the Table hidden. Two expiries, as
// in the tests below, give the table of stages.
TEST_F(EventScreen, ASingleStageShowsItsPrizeUntilItIsOwned) {
    Open("4thOfJuly2016", {"2027-03-10"});
    EXPECT_TRUE(IsShown("Windows/TimeLimitedEvent/Single/Prize"));
    EXPECT_FALSE(IsShown("Windows/TimeLimitedEvent/Single/Completed"));
    EXPECT_FALSE(IsShown("Windows/TimeLimitedEvent/Table"));
    EXPECT_EQ(TextAt("Windows/TimeLimitedEvent/Single/Prize/Name"), Events().Weapon()->Title());
    EXPECT_FALSE(IsShown("Windows/TimeLimitedEvent/Mission/Requirement")) << "tier 1 asks for nothing";

    // Ownership is read from the weapon's amount, so setting it to 1 stands for any way of getting
    // the prize; no level has to be won for the Completed view.
    Events().Weapon()->SetAmount(1);
    screen->UpdateUI();
    EXPECT_FALSE(IsShown("Windows/TimeLimitedEvent/Single/Prize"));
    EXPECT_TRUE(IsShown("Windows/TimeLimitedEvent/Single/Completed"));
}

TEST_F(EventScreen, TheThirtiethWinGrantsThePrizeOnTheNextRedrawAndThanksASecondLater) {
    Open("Christmas", {"2027-03-10", "2027-03-17"});
    // The count shows the mission being played, not the wins: no wins read as 1 of 30.
    EXPECT_EQ(TextAt("Windows/TimeLimitedEvent/Mission/Progress/Count"), "1/30");
    Events().Level()->SetNumberOfWins(30);
    // The redraw itself grants and selects the prize. Setting the wins alone does not, so the
    // amount is read after this call.
    screen->UpdateUI();
    EXPECT_EQ(Events().Weapon()->Amount(), 1);
    EXPECT_EQ(User().SelectedWeapon(), Events().Weapon());
    // The two waits bracket the delay: at 0.5 s the popup must be absent, at 1.5 s it must be up.
    RunSeconds(0.5);
    EXPECT_FALSE(IsShown("Popups/WeaponThanks"));
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Popups/WeaponThanks"));
    // Another redraw of the won stage must not grant a second copy.
    screen->UpdateUI();
    EXPECT_EQ(Events().Weapon()->Amount(), 1);
}

TEST_F(EventScreen, AStageWonBeforeItsEndCountsDownToTheNextAndItsDetailsOpenTheArsenalOnce) {
    Open("Christmas", {"2027-03-10", "2027-03-17"});
    Events().Level()->SetNumberOfWins(30);
    screen->UpdateUI();
    EXPECT_TRUE(IsShown("Windows/TimeLimitedEvent/Table/Cells/Column/Stage1/Won"));
    // Only the ten characters of the label are compared, because the time after it depends on the
    // clock.
    EXPECT_EQ(TextAt("Windows/TimeLimitedEvent/Table/Cells/Column/Stage2/TimeLeft").substr(0, 10), "STARTS IN:");
    EXPECT_FALSE(IsShown("Windows/TimeLimitedEvent/Table/Cells/Column/Stage3")) << "the event has two stages";

    // The cell is held by reference across the change of screen, so both presses reach the same
    // object and its memory of the first one counts.
    auto& cell = *At("Windows/TimeLimitedEvent").GetComponentsInChildren<TimeLimitedSubEventCell>().at(0);
    cell.OnPressedMoreInfo();
    RunSeconds(1);
    EXPECT_EQ(Menu::Control::Instance()->CurrentScreen()->Object().Name(), "ArsenalScreen");
    GoTo("Hub");
    // The second press has to leave the Hub as the current screen; had it opened the arsenal
    // again, the name below would differ.
    cell.OnPressedMoreInfo();
    RunSeconds(1);
    EXPECT_EQ(Menu::Control::Instance()->CurrentScreen()->Object().Name(), "HubScreen");
}

TEST_F(EventScreen, ItsClockAndItsStagesCountdownsReadInTheGamesLanguage) {
    // The language is global to the process, so it is kept here and put back at the end for the
    // tests that follow.
    const std::string gameLanguage = engine::Localization::Language();
    Open("Christmas", {"2027-03-10", "2027-03-17"});
    const struct {
        const char* language;
        const char* clock;
        const char* timeLeft;
        const char* startsIn;
        const char* expired;
    } cases[] = {
        {"English", "^[0-9]+d [0-9]+h [0-9]+m [0-9]+s$", "TIME LEFT: ", "STARTS IN: ", "This event is expired"},
        {"Chinese", "^[0-9]+天[0-9]+小时[0-9]+分[0-9]+秒$", "剩余时间：", "距开始：", "本活动已结束"},
    };
    const std::string clock = "Windows/TimeLimitedEvent/Mission/Clock/Left";
    const std::string cells = "Windows/TimeLimitedEvent/Table/Cells/Column/";
    // One moment serves both countdowns: the time left of the first stage and the time until the
    // second one starts.
    const engine::DateTime firstEnds = Events().CurrentEvent()->Subevents().at(0).ExpiresAt();
    // The order matters: the language is switched, frames run so that the texts are redrawn in it,
    // and the expected span is formatted last, in the same language and as close as possible to
    // the moment the screen drew its own.
    const auto inLanguage = [&](const char* language) {
        engine::Localization::SetLanguage(language);
        RunFrames();
        return Utils::FormatTimeSpanShorter(firstEnds - AppDateTime::UtcNow());
    };

    // The first stage runs: the screen counts down every unit, the stage the two largest.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.language);
        const std::string left = inLanguage(test.language);
        EXPECT_THAT(TextAt(clock), testing::MatchesRegex(test.clock));
        EXPECT_EQ(TextAt(cells + "Stage1/TimeLeft"), test.timeLeft + left);
    }
    // Won before its end, it hands the countdown to the next stage, which starts when the first ends.
    Events().Level()->SetNumberOfWins(30);
    // The won state reaches the table through this redraw; the loop below then only switches
    // languages.
    screen->UpdateUI();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.language);
        const std::string left = inLanguage(test.language);
        EXPECT_TRUE(IsShown(cells + "Stage2/TimeLeft"));
        EXPECT_EQ(TextAt(cells + "Stage2/TimeLeft"), test.startsIn + left);
    }
    // Past its last stage the event is over.
    auto& config = RemoteConfig::GetMutable<TimeLimitedEventInteractor::Config>("TimeLimitedEvent");
    // Both stages are replaced with dates long past, so no later stage is left to count down to.
    config.SubEvents = {{"2020-01-01"}, {"2020-01-08"}};
    Events().UpdateCurrentEvent();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.language);
        // The returned span is not needed here; the call is made for the language switch and the
        // frames that redraw the clock.
        inLanguage(test.language);
        EXPECT_EQ(TextAt(clock), test.expired);
    }
    engine::Localization::SetLanguage(gameLanguage);
}

}  // namespace time_limited_event_screen_test
