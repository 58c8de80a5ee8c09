/*
 * Drives the wanted board through the real menus: a test starts the game, marks the guide done,
 * goes to the Wanted screen and reads the outcome from scene objects found by path. WantedControl
 * and its target data hold the state, and the board only displays it. Data changed directly
 * therefore needs a Select or an UpdateUI, and then a few frames, before the test looks at the
 * screen.
 */
#include "engine/widgets/text/Localization.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/wanted/WantedControl.h"
#include "game/events/wanted/WantedTargetData.h"
#include "game/events/wanted/board/WantedMenu.h"
#include "game/events/wanted/board/WantedPhoto.h"
#include "support/MenusTest.h"

namespace wanted_board_test {

/// The board with its guide done.
struct WantedBoard : MenusTest {
    // The guide is marked done before the screen opens, so the board comes up without it.
    void Open() {
        StartGame();
        Control().SetTutorialDone(true);
        GoTo("Wanted");
    }
    static Wanted::WantedControl& Control() { return *App::GetWantedControl(); }
    static Wanted::WantedTargetData& Target(const std::string& id) { return *Control().FindTargetByID(id); }
    Menu::WantedMenu& Board() const { return *At("Windows/Wanted").GetComponent<Menu::WantedMenu>(); }
    // Hands the photo straight to the board's own handler. The same call selects a photo and, when
    // repeated on it, puts it away.
    void Select(const std::string& id) {
        Board().PhotoSelected(At("Windows/Wanted/Board/Card/Photos/" + id).GetComponent<Menu::WantedPhoto>());
        RunFrames();
    }
    std::string Hints() const { return TextAt("Windows/Wanted/Side/File/Leads/Hints"); }
    static std::string Text(const char* key) { return engine::Localization::Get(key); }
};

TEST_F(WantedBoard, ThePhotoShowsItsLeadsAndASecondClickPutsThemAway) {
    Open();
    Target("Kestrel").SetInvestigationLevel(2);
    std::vector<bool> selections;
    engine::Entity listener;
    // Records true for a chosen target and false for null, so one selection followed by a second
    // click on it gives {true, false}.
    Board().OnPhotoSelected.Add(&listener, [&](auto target) { selections.push_back(target != nullptr); });
    Select("Kestrel");
    // Level 2 shows the first two hints, each with a dash and with an empty line between them.
    EXPECT_EQ(Hints(), "- " + Text("WantedKestrel1") + "\n\n- " + Text("WantedKestrel2"));
    EXPECT_TRUE(IsShown("Windows/Wanted/Side/File/Investigate"));
    EXPECT_FALSE(IsShown("Windows/Wanted/Side/Prize"));
    Select("Kestrel");
    EXPECT_EQ(Hints(), Text("SelectTarget"));
    EXPECT_TRUE(IsShown("Windows/Wanted/Side/Prize"));
    EXPECT_EQ(selections, (std::vector<bool>{true, false}));
}

TEST_F(WantedBoard, SelectingTheNewLeadClearsItsNotice) {
    Open();
    Control().SetNotifyInvestigation(&Target("Moss"));
    // The notice was set on the control behind the board's back, so the board has to be told to
    // redraw.
    Board().UpdateUI();
    RunFrames();
    EXPECT_TRUE(IsShown("Windows/Wanted/Board/Card/Photos/Moss/New"));
    Select("Moss");
    EXPECT_FALSE(Control().NotifyInvestigation());
    EXPECT_EQ(Control().NotificationCount(), 0);
    EXPECT_FALSE(IsShown("Windows/Wanted/Board/Card/Photos/Moss/New"));
}

TEST_F(WantedBoard, TheBossWaitsForHisLieutenantsAndAFullFileOffersNoMore) {
    Open();
    Select("Marrow");
    // None of the lieutenants is eliminated at this point, so the boss shows the locked text
    // instead of hints.
    EXPECT_EQ(Hints(), Text("BossLocked"));
    EXPECT_FALSE(IsShown("Windows/Wanted/Side/File/Investigate"));
    // Level 3 is the last step, so the next time reads "0s" and the button goes away.
    Target("Varga").SetInvestigationLevel(3);
    Select("Varga");
    EXPECT_FALSE(IsShown("Windows/Wanted/Side/File/Investigate"));
    EXPECT_EQ(TextAt("Windows/Wanted/Side/File/Next/Time"), "0s");
}

TEST_F(WantedBoard, TheRunningInvestigationIsNamedInTheGamesLanguage) {
    // The language is global to the process. It is kept here and put back at the end, and the
    // checks in between are EXPECTs, so a failed one does not skip the restoring.
    const std::string gameLanguage = engine::Localization::Language();
    Open();
    Control().Investigate(&Target("Varga"));
    for (const auto& [language, line] :
         {std::pair("English", "INVESTIGATING Rook Varga"), {"Chinese", "正在调查：鲁克·瓦尔加"}}) {
        SCOPED_TRACE(language);
        engine::Localization::SetLanguage(language);
        Board().UpdateUI();
        RunFrames();
        EXPECT_TRUE(IsShown("Windows/Wanted/Board/Timer"));
        EXPECT_EQ(TextAt("Windows/Wanted/Board/Timer/Investigating"), line);
    }
    engine::Localization::SetLanguage(gameLanguage);
}

TEST_F(WantedBoard, TheBossWinsThePrizeOnceAMomentAfterTheBoardOpens) {
    StartGame();
    Control().SetTutorialDone(true);
    // Eliminated before the board opens, so it is the opening that has to notice the win.
    Target("Marrow").Eliminate();
    const auto prize = engine::Resources::Load<WeaponData>("Items/Weapons/Jade");
    GoTo("Wanted");
    // The weapon is already owned when the board appears; only the popup waits for the following
    // second.
    EXPECT_EQ(prize->Amount(), 1);
    EXPECT_FALSE(IsShown("Popups/WeaponThanks"));
    RunSeconds(1);
    EXPECT_TRUE(IsShown("Popups/WeaponThanks"));
    EXPECT_EQ(User().SelectedWeapon(), prize);
    // Leaving and returning opens the board a second time with the boss still eliminated, and the
    // amount must stay 1.
    GoTo("Map");
    GoTo("Wanted");
    EXPECT_EQ(prize->Amount(), 1);
}

}  // namespace wanted_board_test
