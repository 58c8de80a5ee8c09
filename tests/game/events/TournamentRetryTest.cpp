/*
 * Retries a tournament mission from its pause menu with one kind of energy short and the other
 * plentiful, then the other way round, to show which of them decides.
 */
#include "game/content/levels/RegionData.h"
#include "game/events/tournament/TournamentManager.h"
#include "game/mission/GroundTest.h"
#include "game/store/popups/NotEnoughEnergy.h"
#include "game/ui/windows/WindowManager.h"

namespace tournament_retry_test {

struct TournamentRetry : GroundTest {
    static TournamentManager& Manager() { return *App::GetTournamentManager(); }
    // Looks through the open popups for one of the ordinary energy type; the cast gives null for
    // the others.
    static bool EnergyPopupShown() {
        const auto popups = engine::FindComponent<Menu::WindowManager>()->ActivePopupWindows();
        return std::ranges::any_of(popups,
                                   [](const auto& popup) { return popup.template As<Menu::NotEnoughEnergy>(); });
    }
};

TEST_F(TournamentRetry, ATournamentRetryLooksAtTournamentEnergyAloneAndRefusesWithoutTheEnergyPopup) {
    Snipe();
    const auto tournament = App::User()->Regions()[1]->TournamentLevels()[0];
    App::User()->Regions().SetSelectedLevel(tournament);
    App::User()->SetEnergy(20);
    Manager().SetTournamentEnergy(tournament->EnergyCost() - 1);
    mission->OnPause();
    mission->OnRetry();
    RunSeconds(2);
    // The mission reference must still hold after two seconds, since a refused retry stays in the
    // same scene.
    ASSERT_TRUE(mission);
    EXPECT_FALSE(App::ChangingScene());
    EXPECT_FALSE(EnergyPopupShown());

    App::User()->SetEnergy(0);
    Manager().SetTournamentEnergy(Manager().TournamentMaxEnergy());
    // The mission is still paused from before, so the retry can be asked for again directly.
    mission->OnRetry();
    EXPECT_TRUE(RunUntil([] { return App::ChangingScene(); }, 5));
    EXPECT_FALSE(EnergyPopupShown());
}

}  // namespace tournament_retry_test
