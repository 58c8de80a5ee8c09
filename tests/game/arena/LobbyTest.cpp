/*
 * Plays the arena lobby through its panels in a started game and checks what the player would see.
 * Show opens a panel, OnClickToMatch either raises the energy popup or starts the search, and the
 * outcome is read from the shown panels, the shared PVPDataManager and the user's energy. Frames
 * have to run between an action and its check.
 */
#include "game/arena/PVPDataManager.h"
#include "game/arena/lobby/NotEnoughPVPEnergy.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "support/MenusTest.h"

namespace arena_lobby_test {

struct Lobby : MenusTest {
    void SetUp() override { StartGame(); }

    static Menu::PVPReady& Ready() { return *PanelControl::Instance()->_pvpReady; }
    static Menu::NotEnoughPVPEnergy& Energy() { return *PanelControl::Instance()->_notEnoughPVPEnergyPopup; }
    void Open() {
        Ready().Show();
        RunSeconds(1);
    }
};

TEST_F(Lobby, TooLittleArenaEnergyOffersTheRefillAndClosingItUnboughtCountsOnce) {
    User().SetPVPEnergy(Menu::PVPReady::MatchEnergyCost() - 1);
    Open();
    // Read before the click, so that any deduction between opening and closing the popup shows in
    // the later comparison.
    const int score = UserAppraiseScoreManager::Instance()->UserScore();
    Ready().OnClickToMatch();
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Popups/NotEnoughPVPEnergy"));
    EXPECT_FALSE(Ready().IsMatching());
    EXPECT_TRUE(Energy().BeSubScore());
    // The back key leaves it standing, and the lobby under it too.
    PressBack();
    EXPECT_TRUE(IsShown("Popups/NotEnoughPVPEnergy"));
    EXPECT_TRUE(IsShown("Popups/PVPReady"));
    Energy().OnClickToClose();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Popups/NotEnoughPVPEnergy"));
    EXPECT_LT(UserAppraiseScoreManager::Instance()->UserScore(), score);
    EXPECT_FALSE(PVPDataManager::Instance()->isPlayed);
}

TEST_F(Lobby, TheEnergyPopupClosesItselfOnceTheArenaEnergyIsFull) {
    User().SetPVPEnergy(0);
    // Opened directly with 0 as the second argument, the popup reports false from BeSubScore,
    // unlike when the match button raises it.
    Energy().Show(true, 0);
    RunSeconds(1);
    ASSERT_TRUE(IsShown("Popups/NotEnoughPVPEnergy"));
    EXPECT_FALSE(Energy().BeSubScore());
    // One point below the maximum is the last value that must keep the popup open.
    User().SetPVPEnergy(User().MaxPVPEnergy() - 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown("Popups/NotEnoughPVPEnergy"));
    User().SetPVPEnergy(User().MaxPVPEnergy());
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("Popups/NotEnoughPVPEnergy"));
}

TEST_F(Lobby, TheMatchButtonHoldsTheOverlayAndTheBackKeyThenStartsTheMatchOnce) {
    User().SetPVPEnergy(User().MaxPVPEnergy());
    Open();
    Ready().OnClickToMatch();
    // The second click falls into the running search and must not pay again: the energy at the end
    // is down by one match cost.
    Ready().OnClickToMatch();
    RunFrames(2);
    EXPECT_TRUE(Ready().IsMatching());
    PressBack();
    EXPECT_TRUE(IsShown("Popups/PVPReady"));
    EXPECT_FALSE(PVPDataManager::Instance()->isPlayed);
    ASSERT_TRUE(RunUntil([] { return PVPDataManager::Instance()->isPlayed; }, 10));
    ASSERT_TRUE(RunUntil([] { return !App::ChangingScene(); }, 30));
    EXPECT_EQ(User().PVPEnergy(), User().MaxPVPEnergy() - Menu::PVPReady::MatchEnergyCost());
}

TEST_F(Lobby, WithoutAMatchTheBackKeyClosesIt) {
    Open();
    PressBack();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Popups/PVPReady"));
}

TEST(LobbyCard, TheDamageTurnsOrangeWhileTheWeaponCanStillBeUpgraded) {
    // Below the maximum only the current value is orange; at the maximum both numbers share one
    // colour span.
    EXPECT_EQ(Menu::PVPReady::FormatDamage(40, 90), "[FF7013FF]40[-][63D8FFFF]/90[-]");
    EXPECT_EQ(Menu::PVPReady::FormatDamage(90, 90), "[63D8FFFF]90/90[-]");
    EXPECT_EQ(Menu::PVPReady::FormatDamage(12.5f, 12.5f), "[63D8FFFF]12.5/12.5[-]");
}

}  // namespace arena_lobby_test
