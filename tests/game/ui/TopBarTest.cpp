/*
 * Changes the player's currencies and energy and reads from the scene what the top bar makes of
 * them while its animations run. Most checks are about time: a value is set, part of an animation
 * passes, and the label or pip is read in between and again at the end. The helpers build their
 * object paths from the prefix in bar, which the last test redirects to the canvas menus' bar.
 * StartInHub gives the other tests known values to count from.
 */
#include "engine/widgets/controls/ButtonBase.h"
#include "engine/widgets/text/Localization.h"
#include "game/app/time/AppDateTime.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/ui/bars/TopBarUI.h"
#include "support/MenusTest.h"

namespace {

struct TopBar : MenusTest {
    // The values are set before the Hub is entered, so what a test changes later starts from 0, 0
    // and 5.
    void StartInHub() {
        StartGame();
        User().SetSoftCurrency(0);
        User().SetHardCurrency(0);
        User().SetEnergy(5);
        GoTo("Hub");
    }

    std::string Shown(const std::string& part) const { return TextAt(bar + part); }
    // Counts slots whose first child is active in the hierarchy. A pip that is still fading
    // counts, and an area that is hidden as a whole gives 0.
    int Pips(const std::string& area = "Energy") const {
        return static_cast<int>(std::ranges::count_if(At(bar + area + "/Slots").Children(), [](const auto& slot) {
            return slot->Child(0).IsActiveInHierarchy();
        }));
    }

    // Ends in a slash so that a part can be appended directly; the slash has to be cut off to
    // reach the bar object itself.
    std::string bar = "Chrome/TopBar/";
};

TEST_F(TopBar, CurrenciesCountUpInRealTime) {
    StartInHub();
    engine::Time::SetScale(0);
    User().SetSoftCurrency(2000);
    User().SetHardCurrency(50);
    // Half of the one-second count: 2000 * 0.5 = 1,000 coins, while the diamonds have already
    // arrived.
    RunSeconds(0.5);
    EXPECT_EQ(Shown("Coins"), "1,000");
    EXPECT_EQ(Shown("Diamonds"), "50");
    RunSeconds(0.5);
    EXPECT_EQ(Shown("Coins"), "2,000");
}

TEST_F(TopBar, TheLockHoldsTheFirstSnapshotEvenForABarThatIsShownAnew) {
    StartInHub();
    TopBarUI::SetLocked(true);
    User().SetSoftCurrency(100);
    // Locking again after the change must not take a new snapshot, or the bar would show 100.
    TopBarUI::SetLocked(true);
    At(bar.substr(0, bar.size() - 1)).SetActive(false);
    At(bar.substr(0, bar.size() - 1)).SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(Shown("Coins"), "0");
    TopBarUI::SetLocked(false);
    // The held-back value appears within a tenth of a second, without the full second of counting
    // up.
    RunSeconds(0.1);
    EXPECT_EQ(Shown("Coins"), "100");
}

TEST_F(TopBar, SpentEnergyVanishesAndComesBackEvenMidWay) {
    StartInHub();
    User().SetEnergy(3);
    EXPECT_EQ(Shown("Energy/Delta"), "-2");
    // The delta label reacts at once, but the spent pips stay active until their animation ends,
    // so five are still counted here.
    RunSeconds(0.35);
    EXPECT_EQ(Pips(), 5);
    RunSeconds(1);
    EXPECT_EQ(Pips(), 3);

    User().SetEnergy(2);
    RunSeconds(0.2);
    // The third pip is 0.2 seconds into vanishing when its energy returns; it has to be there at
    // the end and not be switched off by the old animation.
    User().SetEnergy(3);
    RunSeconds(1);
    EXPECT_EQ(Pips(), 3);
    EXPECT_FALSE(IsShown(bar + "Energy/Countdown"));
    User().SetEnergy(0);
    RunSeconds(1.5);
    EXPECT_TRUE(IsShown(bar + "Energy/Countdown"));
}

// The bar's threshold is 2: the pips turn only once the energy is down to it.
TEST_F(TopBar, PipsTakeTheWarningColourAtTheThresholdAndBelow) {
    StartInHub();
    // The last step goes from 0 back to 5, which checks that the warning colour is also taken off
    // again.
    for (const auto& [energy, white] : {std::pair{3, true}, {2, false}, {0, false}, {5, true}}) {
        User().SetEnergy(energy);
        RunSeconds(1.5);
        const auto& pip = *At(bar + "Energy/Slots/Slot1/Pip").GetComponent<engine::Element>();
        // Alpha is levelled to 1 because a spent pip may have faded; the colour alone is compared.
        EXPECT_EQ(pip.GetColor().WithAlpha(1) == engine::Color::White(), white) << energy;
    }
}

TEST_F(TopBar, TheWarningColourBringsItsOwnAlpha) {
    StartInHub();
    const engine::Color faint = engine::Color::Red().WithAlpha(0.5f);
    *engine::FieldAddress<engine::Color>(*PanelControl::Instance()->_topBarUI, "_lowEnergyColor") = faint;
    // One is below the threshold. The pip must end at the configured alpha of 0.5, not at full
    // opacity.
    User().SetEnergy(1);
    RunSeconds(1.5);
    EXPECT_EQ(At(bar + "Energy/Slots/Slot1/Pip").GetComponent<engine::Element>()->GetColor(), faint);
}

// A refresh that comes after the pip's tweens have stepped in a frame, as a profile event's does, leaves its fade.
TEST_F(TopBar, AVanishingPipKeepsItsFadeThroughAnotherRefresh) {
    StartInHub();
    User().SetEnergy(4);
    RunSeconds(0.25);
    const auto& pip = *At(bar + "Energy/Slots/Slot5/Pip").GetComponent<engine::Element>();
    const float faded = pip.Alpha();
    // Makes sure the pip is caught in mid-fade; at either end the comparison below would prove
    // nothing.
    ASSERT_GT(faded, 0.05f);
    ASSERT_LT(faded, 0.95f);
    // A change unrelated to energy causes the refresh, and no frame runs before the alpha is read,
    // so the two values must match exactly.
    User().AddSoftCurrency(10);
    EXPECT_EQ(pip.Alpha(), faded);
    EXPECT_EQ(pip.GetColor().WithAlpha(1), engine::Color::White());
}

TEST_F(TopBar, AnEmptyBarCountsDownOnlyWithATrustedClock) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        RestartWorld();
        // Must follow the restart and precede the start of the game, during which the clock is
        // validated or not.
        services.web.reachable = online;
        StartInHub();
        ASSERT_EQ(AppDateTime::Validated(), online);
        User().SetEnergy(0);
        RunSeconds(1.5);
        ASSERT_TRUE(IsShown(bar + "Energy/Countdown"));
        if (online) {
            // Accepts one or more numbers with a unit, such as "4m 59s".
            EXPECT_THAT(Shown("Energy/Countdown"), testing::MatchesRegex("([0-9]+[hms] ?)+"));
        } else {
            EXPECT_EQ(Shown("Energy/Countdown"), engine::Localization::Get("OfflineTopBar"));
        }
    }
}

TEST_F(TopBar, TheTournamentViewShowsArenaEnergy) {
    StartInHub();
    User().SetPVPEnergy(User().MaxPVPEnergy());
    TopBarUI::SetViewState(TopBarUI::CurrentTopBarViewState::Tournament);
    RunFrames();
    // Ordinary energy is still 5, so 0 means that its area is hidden, not that it is spent.
    EXPECT_EQ(Pips(), 0);
    EXPECT_EQ(Pips("ArenaEnergy"), User().MaxPVPEnergy());
    EXPECT_FALSE(At(bar + "ArenaEnergy/Add").GetComponent<engine::ButtonBase>()->IsInteractable());
}

// The arena lobby lifts the bar over itself; a bar without a panel of its own lets that pass.
TEST_F(TopBar, ItsDepthGoesToItsPanelAndABarWithoutOneIgnoresIt) {
    StartInHub();
    // This local reference hides the fixture's path prefix of the same name.
    TopBarUI& bar = *PanelControl::Instance()->_topBarUI;
    bar.SetDepth(7);
    bar.SetSortOrders(6);
    const engine::Panel& panel = *bar.GetComponent<engine::Panel>();
    EXPECT_EQ(panel.Depth(), 7);
    EXPECT_EQ(panel.SortingOrder(), 6);

    // Has nothing to expect: the test passes if both calls and a frame get through without a
    // panel.
    TopBarUI& bare = *Spawn(R"({"name": "Bare", "components": [{"$type": "TopBarUI"}]})")->GetComponent<TopBarUI>();
    bare.SetDepth(7);
    bare.SetSortOrders(6);
    RunFrames();
}

TEST_F(TopBar, TheCanvasBarGrowsItsSlotsCountsDiamondsSlowerAndHearsOfANewName) {
    StartGame({"TestController.ChangeUIDirection=true"});
    bar = "TopBar/";
    EXPECT_EQ(At(bar + "Energy/Slots").ChildCount(), User().MaxEnergy());
    // This test skips StartInHub, so it measures from whatever balance the game starts with.
    const int before = User().HardCurrency();
    User().AddHardCurrency(10);
    // Half of the 10 has been added after 0.25 seconds.
    RunSeconds(0.25);
    EXPECT_EQ(Shown("Diamonds"), std::to_string(before + 5));
    App::GetTournamentManager()->SetPlayerName("Kestrel");
    // Read without running a frame, so the label must be updated during the call that sets the
    // name.
    EXPECT_EQ(Shown("Player/Name"), "Kestrel");
}

}  // namespace
