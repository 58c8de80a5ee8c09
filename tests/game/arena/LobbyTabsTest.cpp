/*
 * Plays the arena lobby popup as a player would meet it and checks which objects show, what they
 * read and what was paid. Most tests first write saved values or manager state, then call Open,
 * because opening is what compares the stored grade with the present one and hands out waiting
 * rewards. Popups stand in a stack over the lobby, so a test closes them one by one to reach the
 * next, and closes the lobby too before it opens it again. Balances are read before the first
 * opening and compared afterwards, and a second opening shows that nothing is told or paid twice.
 */
#include "engine/widgets/toolkit/Toggle.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/arena/ArenaTest.h"
#include "game/arena/CountryManager.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/lobby/PVPCountryFlag.h"
#include "game/arena/lobby/PVPGradePopups.h"
#include "game/arena/lobby/PVPLevelInfoPopup.h"
#include "game/arena/lobby/PVPRankGradeArnea.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/arena/lobby/PVPRewardContent.h"
#include "game/arena/lobby/PVPWorldRankShow.h"
#include "game/arena/widgets/PVPLevelInfoPin.h"
#include "game/content/weapons/WeaponData.h"
#include "game/menus/arsenal/Arsenal.h"
#include "game/store/thanks/BuyWeaponThanks.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"

namespace arena_lobby_tabs_test {

// Paths in the object tree, as IsShown, At and TextAt take them; objects further down are reached
// by appending to these.
constexpr const char* Lobby = "Popups/PVPReady";
constexpr const char* GradeChange = "Popups/PVPGradeChange";
constexpr const char* Reward = "Popups/Reward";
constexpr const char* WorldReward = "Popups/PVPWorldReward";

struct LobbyTabs : MenusTest, StandInRanks {
    void SetUp() override {
        // The offline account, whose id the rank server knows the player by.
        engine::JavaBridge::Install<platform::OfflinePublisher>();
        ServeOn(services.web);
        StartGame();
    }

    static Menu::PVPReady& Ready() { return *PanelControl::Instance()->_pvpReady; }
    static PVPDataManager& Arena() { return *PVPDataManager::Instance(); }
    void Open() {
        Ready().Show();
        RunSeconds(1);
    }
    /// Closes whatever popup stands on top.
    void CloseTop() {
        // One press closes one popup, and the second that follows gives a popup waiting behind it
        // time to come up.
        PressBack();
        RunSeconds(1);
    }
    // The parts are converted to std::string because the tab is a string_view, which is not joined
    // to a string by a plain +.
    static std::string Pages(std::string_view tab) {
        return std::string(Lobby) + "/Frame/Body/Tabs/Pages/" + std::string(tab);
    }
};

TEST_F(LobbyTabs, OpensOnTheGradeTabAndShowsOneTabAtATime) {
    Open();
    EXPECT_EQ(Ready().SelectedWindow(), Menu::PVPWindowShowType::竞技场);
    // The grade tab is open already, so it comes last: each of the three steps then really changes
    // the tab.
    const std::array<std::pair<Menu::PVPWindowShowType, const char*>, 3> tabs = {{
        {Menu::PVPWindowShowType::全球排行榜, "RankTab"},
        {Menu::PVPWindowShowType::奖励, "RewardTab"},
        {Menu::PVPWindowShowType::竞技场, "GradeTab"},
    }};
    for (const auto& [type, shown] : tabs) {
        Ready().SetShowWindow(type);
        RunSeconds(1);
        for (const char* page : {"GradeTab", "RankTab", "RewardTab"}) {
            // All three pages are checked at each step, so the page just left must be hidden too.
            // The string_view makes == compare the text, where two const char* would compare
            // addresses.
            EXPECT_EQ(IsShown(Pages(page)), std::string_view(page) == shown) << page;
        }
    }
    // The tab is the grade tab again on the next opening, whichever was left.
    Ready().SetShowWindow(Menu::PVPWindowShowType::奖励);
    CloseTop();
    Open();
    EXPECT_TRUE(IsShown(Pages("GradeTab")));
}

TEST_F(LobbyTabs, ARisenGradeIsToldOnceAndItsRewardPaidOnce) {
    // 650 points lift a new player out of bronze into silver, the entry at index 1 of the grade
    // list, while the stored previous grade is still the old one.
    UPlayerUtils::Save("SavePVPScore", 650);
    const int diamonds = User().HardCurrency();
    Open();
    ASSERT_TRUE(IsShown(GradeChange));
    EXPECT_TRUE(IsShown(std::string(GradeChange) + "/Frame/Body/Up"));
    EXPECT_FALSE(IsShown(std::string(GradeChange) + "/Frame/Body/Down"));
    EXPECT_FALSE(IsShown(Reward)) << "the reward waits for the grade change to close";
    CloseTop();
    ASSERT_TRUE(IsShown(Reward));
    const auto& silver = CountryManager::Instance()->pvpRankGradeInfoConfigList.at(1);
    EXPECT_TRUE(Arena().CheckGetRankGradeReward(silver._gradeIndex));
    EXPECT_GT(User().HardCurrency(), diamonds);
    // The first press closes the reward and the second the lobby itself, so the next Open is a
    // true reopening.
    CloseTop();
    CloseTop();

    const int paid = User().HardCurrency();
    Open();
    EXPECT_FALSE(IsShown(GradeChange));
    EXPECT_FALSE(IsShown(Reward));
    EXPECT_EQ(User().HardCurrency(), paid);
}

TEST_F(LobbyTabs, AFallenGradeShowsTheDownFormAndNoRewardAgain) {
    // The score stays that of a new player, which is bronze 5, so a stored silver 4 makes the
    // opening see a fall.
    Arena().SetPrePVPGrade(static_cast<int>(PVPGrade::白银4));
    Arena().SetGetRankGradeReward(0);
    Open();
    ASSERT_TRUE(IsShown(GradeChange));
    EXPECT_TRUE(IsShown(std::string(GradeChange) + "/Frame/Body/Down"));
    EXPECT_FALSE(IsShown(std::string(GradeChange) + "/Frame/Body/Up"));
    CloseTop();
    EXPECT_FALSE(IsShown(Reward));
    // The opening has stored the present grade as the previous one, so the next opening has no
    // change to tell.
    EXPECT_EQ(Arena().GetPrePVPGrade(), static_cast<int>(PVPGrade::青铜5));
}

TEST_F(LobbyTabs, LastWeeksPodiumPaysItsCurrencyAndItsRifleOnce) {
    // A 0 here leaves last season's reward untaken, and the index below is the place reached, the
    // same 2 that the tip names.
    UPlayerUtils::Save("SaveGetWorldRankReward", 0);
    UPlayerUtils::Save("SaveGetWorldRankIndexReward", 2);
    const auto* band = CountryManager::Instance()->GetRankRewardData(2);
    ASSERT_TRUE(band && band->_rewardWeaponData);
    const int rifles = band->_rewardWeaponData->Amount();
    const int diamonds = User().HardCurrency(), coins = User().SoftCurrency();
    Open();
    ASSERT_TRUE(IsShown(WorldReward));
    // Compared while the popup still stands: the payment comes with the opening and does not wait
    // for the popup to close.
    EXPECT_EQ(User().HardCurrency(), diamonds + band->RewardHardAmount());
    EXPECT_EQ(User().SoftCurrency(), coins + band->RewardSoftAmount());
    EXPECT_EQ(band->_rewardWeaponData->Amount(), rifles + 1);
    EXPECT_FALSE(Arena().BeHasWorldRankReward());
    EXPECT_EQ(TextAt(std::string(WorldReward) + "/Frame/Body/Tip"), "You finished last season in place 2!");
    CloseTop();
    EXPECT_TRUE(PanelControl::Instance()->buyWeaponTanks->Object().IsActiveSelf()) << "the rifle follows";
    // One press for the thanks window, one for the lobby.
    CloseTop();
    CloseTop();

    Open();
    EXPECT_FALSE(IsShown(WorldReward));
    EXPECT_EQ(band->_rewardWeaponData->Amount(), rifles + 1);
}

TEST_F(LobbyTabs, ABandWithoutARowLeavesTheRewardWaiting) {
    auto& bands = CountryManager::Instance()->rankRewardDataList;
    // A copy, since bands refers to the manager's own list and clearing it empties what the lobby
    // reads.
    const auto kept = bands;
    bands.clear();
    UPlayerUtils::Save("SaveGetWorldRankReward", 0);
    UPlayerUtils::Save("SaveGetWorldRankIndexReward", 40);
    Open();
    EXPECT_FALSE(IsShown(WorldReward));
    EXPECT_TRUE(Arena().BeHasWorldRankReward());
    // The checks above are EXPECTs, which do not leave the test when they fail, so the list is put
    // back either way.
    bands = kept;
}

TEST_F(LobbyTabs, TheWorldRankingPutsASeparatorAfterTheTopFiftyForAPlayerBeyondOneHundred) {
    Open();
    Ready().SetShowWindow(Menu::PVPWindowShowType::全球排行榜);
    RunSeconds(2);
    ASSERT_GT(Arena().GetPVPRank(), 100) << "a new player stands at the foot of the board";
    const engine::SceneObject& content = At(Pages("RankTab") + "/Ranking/Rows/Content");
    const auto separator = content.FindChild("AroundMe");
    ASSERT_TRUE(separator->IsActiveSelf());
    // Counts only active children that carry a rank label, so hidden rows or other objects ahead
    // of the separator do not add to the 50.
    int rowsBefore = 0;
    for (int i = 0; i < separator->SiblingIndex(); ++i) {
        const engine::SceneObject& child = content.Child(i);
        if (child.IsActiveSelf() && child.GetComponent<PVPWorldRankLabel>()) ++rowsBefore;
    }
    EXPECT_EQ(rowsBefore, 50);
    EXPECT_TRUE(IsShown(Pages("RankTab") + "/Ranking/Mine"));
    EXPECT_FALSE(IsShown(Pages("RankTab") + "/Ranking/Wait"));
}

TEST_F(LobbyTabs, TheGradeTabListsTheGradeBandOnceTheRankIsKnown) {
    // Opened twice, so that the rank is known by the time the second opening fills the tab.
    Open();
    CloseTop();
    Open();
    RunSeconds(1);
    const PVPRankGradeArnea& tab = *At(Pages("GradeTab") + "/Grade").GetComponent<PVPRankGradeArnea>();
    ASSERT_TRUE(tab.Section());
    const auto& section = *tab.Section();
    EXPECT_FALSE(section.rankTopList.empty());
    for (const PVPUser& user : section.rankTopList) EXPECT_EQ(user.score, 100);
    // The lower list may be empty; this loop then checks nothing, and the separator must be
    // hidden, as the next check demands.
    for (const PVPUser& user : section.rankNormalList) EXPECT_LT(user.score, 100);
    EXPECT_EQ(IsShown(Pages("GradeTab") + "/Grade/Rows/Content/Separator"), !section.rankNormalList.empty());
    EXPECT_FALSE(IsShown(Pages("GradeTab") + "/Grade/Wait"));
}

TEST_F(LobbyTabs, TheCountryIsKeptOnlyByTheConfirmButton) {
    Open();
    Ready().OnClickToCountryFlag();
    RunSeconds(1);
    auto& popup = *PanelControl::Instance()->_pvpCountryFlag;
    const auto toggleOf = [&](const std::string& code) {
        return At("Popups/PVPCountry").FindDescendant("Country" + code)->GetComponent<engine::Toggle>();
    };
    EXPECT_TRUE(toggleOf("CN")->Value());
    // Tapping the chosen country again cannot switch it off.
    toggleOf("CN")->SetValue(false);
    RunFrames(2);
    EXPECT_TRUE(toggleOf("CN")->Value());
    EXPECT_EQ(popup.SelectCountry(), "CN");

    toggleOf("JP")->SetValue(true);
    RunFrames(2);
    EXPECT_EQ(popup.SelectCountry(), "JP");
    // Choosing one country switches the other off, so a single toggle is on at a time.
    EXPECT_FALSE(toggleOf("CN")->Value());
    CloseTop();
    EXPECT_EQ(Arena().GetPVPCountry(), "CN") << "the back key keeps the stored country";

    Ready().OnClickToCountryFlag();
    RunSeconds(1);
    // This is the same popup object that was left with JP chosen, so reading CN shows that opening
    // it starts again from the stored country.
    EXPECT_EQ(popup.SelectCountry(), "CN");
    toggleOf("JP")->SetValue(true);
    RunFrames(2);
    popup.OnClickToSelect();
    RunSeconds(1);
    EXPECT_EQ(Arena().GetPVPCountry(), "JP");
    EXPECT_EQ(TextAt(std::string(Lobby) + "/Frame/Body/Card/Country/Name"), "Japan");
}

TEST_F(LobbyTabs, TheLevelLadderHasARowForEveryLevelAndCentresTheOwn) {
    // Saved levels count from 0 and the ladder from 1: a saved 4 is the fifth row, pins.at(4), and
    // takes entry 4 of the experience table.
    UPlayerUtils::Save("SavePVPPlayLv", 4);
    UPlayerUtils::Save("SavePVPPlayExp", 5);
    Open();
    Ready().OnClickToLevelInfo();
    RunSeconds(1);
    const auto& pins = PanelControl::Instance()->_pvpLevelInfoPopup->Pins();
    ASSERT_EQ(pins.size(), CountryManager::Instance()->pvpLevelInfoDataList.size());
    EXPECT_EQ(pins.front()->PVPLevel(), 1);
    const auto& mine = pins.at(4)->Object();
    EXPECT_TRUE(mine.FindChild("Exp")->IsActiveSelf());
    EXPECT_FALSE(pins.at(3)->Object().FindChild("Exp")->IsActiveSelf());
    EXPECT_EQ(mine.FindChild("Exp/Label")->GetComponent<engine::TextFace>()->Text(),
              "5/" + std::to_string(PVPDataManager::PVPUpgradeEXP[4]));
    // Centred: the own level stands in the middle of the ladder's view.
    const float middle = At("Popups/PVPLevels").FindDescendant("Ladder")->Position().x;
    // The tolerance is two units of position, so the row need not sit exactly on the middle.
    EXPECT_NEAR(mine.Position().x, middle, 2.0f);
}

}  // namespace arena_lobby_tabs_test

namespace arena_lobby_tabs_test {

TEST_F(LobbyTabs, TheTopLevelReadsTheLastExperienceEntry) {
    UPlayerUtils::Save("SavePVPPlayLv", PVPDataManager::PVPMaxLv);
    UPlayerUtils::Save("SavePVPPlayExp", 7);
    Open();
    Ready().OnClickToLevelInfo();
    RunSeconds(1);
    // At the top level the player's own row is the last of the ladder, and its label is measured
    // against the last table entry.
    const auto& top = PanelControl::Instance()->_pvpLevelInfoPopup->Pins().back()->Object();
    EXPECT_EQ(top.FindChild("Exp/Label")->GetComponent<engine::TextFace>()->Text(),
              "7/" + std::to_string(PVPDataManager::PVPUpgradeEXP.back()));
    EXPECT_EQ(TextAt(std::string(Lobby) + "/Frame/Body/Card/Level/Badge/Number"), "18");
}

}  // namespace arena_lobby_tabs_test

namespace arena_lobby_tabs_test {

TEST_F(LobbyTabs, APodiumRifleOpensTheArsenalAtItAndLeavingItReturnsToTheLobby) {
    Open();
    Ready().SetShowWindow(Menu::PVPWindowShowType::奖励);
    RunSeconds(1);
    // Finds the first row made for a weapon reward; it must belong to the first band, whose rifle
    // the arsenal is expected to select below.
    auto* row = At(Pages("RewardTab") + "/Rewards/Bands")
                    .FindDescendant("ByWeapon(Clone)")
                    ->GetComponent<PVPRewardInfoLabel>()
                    .Get();
    ASSERT_TRUE(row);
    row->OnClickToWeapon();
    RunSeconds(1);
    const auto control = Menu::Control::Instance();
    EXPECT_EQ(control->CurrentScreen(), control->ArsenalScreen());
    const auto first = CountryManager::Instance()->rankRewardDataList.front()._rewardWeaponData;
    EXPECT_EQ(control->ArsenalWindow()->SelectedWeapon(), first);
    EXPECT_FALSE(IsShown(Lobby));
    // The arsenal hid the lobby when it opened, so going back has to show it again.
    control->GoBack();
    RunSeconds(1);
    EXPECT_TRUE(IsShown(Lobby));
}

}  // namespace arena_lobby_tabs_test

namespace arena_lobby_tabs_test {

TEST_F(LobbyTabs, APlayerAmongTheFirstHundredSeesTheRankingWhole) {
    UPlayerUtils::Save("SavePVPScore", 3000);
    // The game started with a new player's score, so the data is loaded again after the save to
    // get a rank for 3000 points.
    Arena().InitData();
    RunSeconds(1);
    Open();
    Ready().SetShowWindow(Menu::PVPWindowShowType::全球排行榜);
    RunSeconds(2);
    // The lower bound matters as well: a rank of 0 would pass the upper one without being a place
    // on the board.
    ASSERT_GE(Arena().GetPVPRank(), 1);
    ASSERT_LE(Arena().GetPVPRank(), 100);
    EXPECT_FALSE(At(Pages("RankTab") + "/Ranking/Rows/Content/AroundMe").IsActiveSelf());
    EXPECT_EQ(TextAt(Pages("RankTab") + "/Ranking/Mine/Player/Score"), "3000");
}

}  // namespace arena_lobby_tabs_test
