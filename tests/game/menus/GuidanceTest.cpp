/*
 * Runs the menus' tutorial routines and checks the dialogs, hints, gifts and selections they lead
 * to. The fixtures first win enough missions to bring the player to the right point. A test then
 * opens a screen, hands one routine to the director and closes its dialog by hand, because the
 * routine goes on only after that. Where the arena lobby covers the map, the notices have to wait
 * until it is dismissed.
 */
#include <gmock/gmock.h>

#include "engine/widgets/toolkit/Button.h"
#include "game/app/prefs/UPlayerUtils.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/events/gifts/HelpsToReachSecondCity.h"
#include "game/offers/flow/TutorialPopups.h"
#include "game/store/Store.h"
#include "game/ui/windows/ButtonDialogPopup.h"
#include "game/ui/windows/DialogPopup.h"
#include "support/MenusTest.h"

namespace {

class Guidance : public MenusTest {
protected:
    void SetUp() override {
        StartGame({"TestController.beUnlockAllLevel=false", "TestController.beClosePushGift=true"});
        // The wins go through Win, as after a played mission, and the second that follows lets the
        // menus take them in before a test starts a routine.
        for (int level = 0; level < 4; ++level) User().Regions()[0]->NormalLevels()[level]->Win();
        RunSeconds(1);
    }

    Menu::TutorialPopups& Director() const { return *root->GetComponent<Menu::TutorialPopups>(); }
    // One second carries the routine to its first stop, usually an open dialog, so a test can
    // check the state there straight after this returns.
    void Start(engine::Routine routine) {
        Director().StartRoutine(std::move(routine));
        RunSeconds(1);
    }
    // The routine resumes once the dialog is closed, and the added second lets it set its hints or
    // selection before they are read.
    void CloseDialog() {
        At("Popups/Dialog").GetComponent<Menu::DialogPopup>()->OnClose();
        RunSeconds(1);
    }
    static void SelectFirstRegionType(std::optional<LevelData::Type> type) {
        User().Regions()[0]->SetSelectedLevelType(type);
    }
};

TEST_F(Guidance, TheMaxLevelGiftHandsOverAWaitingOrderAndRaisesEveryPartFreeOfCharge) {
    const auto weapon = User().FirstWeapon();
    weapon->SetAmount(1);
    User().SetSelectedWeapon(weapon);
    const auto clip = weapon->GetPartUpgrade("Clip");
    ASSERT_TRUE(clip);
    // Stops short of the top level, so that there is still a level left to order from the store
    // below.
    clip->BuyApply(clip->MaxLevel() - 2);
    User().SetSoftCurrency(100000);
    App::GetStore()->Buy(clip, {}, StoreCurrency::Soft);
    ASSERT_TRUE(App::GetStore()->GetPendingOrderForItem(clip));
    // Set after the purchase above, so that any change to it can come only from the gift itself.
    User().SetHardCurrency(500);

    Start(Director().UnlockRegionToUpdateWeaponMaxLV());
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    EXPECT_THAT(TextAt("Popups/Dialog/Frame/Body"), testing::HasSubstr("last level"));
    EXPECT_TRUE(User().BeTutorialWeaponMaxLV());
    // The clip is among these parts. It must reach its top level and also lose its waiting order,
    // or the store would still owe a level that the part already has.
    for (const auto& part : weapon->PartsUpgrades()) {
        EXPECT_EQ(part->GetUpgradeLevel(), weapon->Upgrades().GetMaxLevel(part->PartName())) << part->PartName();
        EXPECT_FALSE(App::GetStore()->GetPendingOrderForItem(part)) << part->PartName();
    }
    EXPECT_EQ(User().HardCurrency(), 500);

    RunSeconds(1);
    CloseDialog();
    const auto& thanks = *PanelControl::Instance()->buyWeaponTanks.object;
    EXPECT_FALSE(IsShown("Popups/Dialog"));
    EXPECT_TRUE(thanks.IsActiveInHierarchy()) << thanks.Path();
}

TEST_F(Guidance, TheCatchUpPrizeIsGivenEvenWhenItsDialogIsCancelled) {
    const int coins = User().SoftCurrency();
    const int prize = App::GetHelpsToReachSecondCity()->CoinsPrizeAmount();
    // With a prize of zero the later check on the coins would pass even if nothing had been given.
    ASSERT_GT(prize, 0);
    // From ten wins of the first repeatable mission on, the help is coins rather than every upgrade.
    User().Regions()[0]->RepetitionLevels()[0]->SetNumberOfWins(10);
    GoTo("Map");
    Start(Director().GivePrizeToPlaySpecialMission());
    ASSERT_TRUE(IsShown("Popups/ButtonDialog"));
    EXPECT_THAT(TextAt("Popups/ButtonDialog/Frame/Body/Text"), testing::HasSubstr(std::to_string(prize)));
    // Closing by OnClose rather than by the dialog's button is the cancelled case; the coins must
    // arrive all the same.
    At("Popups/ButtonDialog").GetComponent<Menu::ButtonDialogPopup>()->OnClose();
    RunSeconds(1);
    EXPECT_EQ(User().SoftCurrency(), coins + prize);
    EXPECT_TRUE(App::GetHelpsToReachSecondCity()->PrizeGiven());

    // The hint follows the selection. While another type is chosen it points at the special
    // missions on the map, and once they are chosen it moves to the start button.
    SelectFirstRegionType(LevelData::Type::Normal);
    RunFrames(2);
    EXPECT_TRUE(IsShown("Windows/Missions/Map/SpecialHint"));
    SelectFirstRegionType(LevelData::Type::Special);
    RunFrames(2);
    EXPECT_FALSE(IsShown("Windows/Missions/Map/SpecialHint"));
    EXPECT_TRUE(IsShown("Windows/Missions/Browser/StartHint"));
}

TEST_F(Guidance, TheFirstMissionsPointAtAMissionTypeAndThenAtTheStartButton) {
    GoTo("Map");
    Start(Director().NormalMission());
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    // The routine leaves no type selected, so that the player has to pick one; the hint on the map
    // asks for it.
    EXPECT_FALSE(User().Regions()[0]->SelectedLevelType());
    CloseDialog();
    EXPECT_TRUE(IsShown("Windows/Missions/Map/NormalHint"));
    EXPECT_FALSE(IsShown("Windows/Missions/Browser/StartHint"));

    SelectFirstRegionType(LevelData::Type::Normal);
    RunFrames(2);
    EXPECT_FALSE(IsShown("Windows/Missions/Map/NormalHint"));
    EXPECT_TRUE(IsShown("Windows/Missions/Browser/StartHint"));
}

TEST_F(Guidance, TheRepeatableMissionsAreIntroducedOncePerPlayer) {
    // The key remembers that the dialog was shown. Without removing it, an earlier showing would
    // keep the dialog away.
    UPlayerUtils::DeleteKey(Menu::TutorialPopups::ShownRepetitionMissionDialogKey);
    GoTo("Map");
    Start(Director().StartRepetitionMissionAggressiveTutorialProcess());
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    CloseDialog();
    const auto& start = *At("Windows/Missions/Browser/Start").GetComponent<engine::Button>();
    // Start stays locked until the repeatable type is chosen, so the player cannot leave for
    // another mission halfway through.
    EXPECT_FALSE(start.IsInteractable());
    EXPECT_TRUE(IsShown("Windows/Missions/Map/RepetitionAggressiveHint"));
    SelectFirstRegionType(LevelData::Type::Repetition);
    RunFrames(2);
    EXPECT_TRUE(start.IsInteractable());
    EXPECT_TRUE(IsShown("Windows/Missions/Browser/StartHint"));
    EXPECT_FALSE(IsShown("Windows/Missions/Map/RepetitionAggressiveHint"));

    // On this second visit the key is set, so the other routine skips the dialog and the
    // repeatable type is selected without it.
    GoTo("Hub");
    GoTo("Map");
    Start(Director().StartRepetitionMissionTutorialProcess());
    EXPECT_FALSE(IsShown("Popups/Dialog"));
    EXPECT_EQ(User().Regions()[0]->SelectedLevelType(), LevelData::Type::Repetition);
}

TEST_F(Guidance, TheLastRegionsNoticeSelectsItAfterItsDialog) {
    const auto& regions = User().Regions();
    const int last = regions.Count() - 1;
    // Winning the special missions of the city before the last one is what raises the notice for
    // the last.
    for (LevelData* level : regions[last - 1]->SpecialLevels()) level->Win();
    ASSERT_EQ(User().RegionUnlockNotify(), regions[last]);
    GoTo("Map");
    Start(Director().NotifyRegionUnlocks());
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    // The selection must not move while the dialog is open; it changes only after the close.
    EXPECT_EQ(regions.Selected(), regions[last - 1]);
    CloseDialog();
    EXPECT_EQ(regions.Selected(), regions[last]);
    EXPECT_FALSE(User().RegionUnlockNotify());
}

/// How the player has already met the city that the news is about.
struct PlayedBefore {
    // Becomes the last part of the test's name, so it must be unique and hold letters, digits or
    // underscores only.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*play)(RegionData& city);
};

class StaleCityNews : public Guidance, public testing::WithParamInterface<PlayedBefore> {};

TEST_P(StaleCityNews, IsDroppedWithoutItsDialog) {
    auto& regions = User().Regions();
    constexpr int third = 2;
    for (int city = 0; city < third; ++city) {
        for (LevelData* level : regions[city]->SpecialLevels()) level->Win();
    }
    ASSERT_EQ(User().RegionUnlockNotify(), regions[third]);
    GetParam().play(*regions[third]);
    // Going back to the first city makes the last check meaningful: the third can then be selected
    // only by the routine.
    regions.SetSelected(regions[0]);
    GoTo("Map");
    Start(Director().NotifyRegionUnlocks());
    EXPECT_FALSE(IsShown("Popups/Dialog"));
    EXPECT_FALSE(User().RegionUnlockNotify());
    EXPECT_EQ(regions.Selected(), regions[third]);
}

INSTANTIATE_TEST_SUITE_P(
    Guidance, StaleCityNews,
    testing::Values(PlayedBefore{"StoryMissionStarted", [](RegionData& city) { city.NormalLevels()[0]->Start(); }},
                    PlayedBefore{"SpecialOperationWon", [](RegionData& city) { city.SpecialLevels()[0]->Win(); }}),
    [](const testing::TestParamInfo<PlayedBefore>& info) { return std::string(info.param.name); });

/// Back from an arena match, the menus open the map and the arena lobby over it in one go.
void OpenMapUnderTheArenaLobby() {
    // The map has to open first, as the lobby then lies over it and hides it.
    Menu::Control::Instance()->ShowScreenByName("MapScreen");
    PanelControl::Instance()->_pvpReady->Show();
}

TEST_F(Guidance, TheDailyMissionsAreIntroducedOnlyOnceTheArenaLobbyNoLongerHidesTheMap) {
    OpenMapUnderTheArenaLobby();
    Start(Director().DailyMission());
    EXPECT_FALSE(IsShown("Popups/Dialog"));
    PanelControl::Instance()->_pvpReady->Dismiss();
    RunSeconds(1);
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    EXPECT_EQ(TextAt("Popups/Dialog/Frame/Header"), "Daily missions");
    CloseDialog();
    EXPECT_TRUE(User().DailyNotify());
}

class GuidanceOn : public Guidance {
protected:
    void SetUp() override {
        // Unlike the base fixture, this one also sets beCancleGuide to false. The tests on it
        // start no routine themselves; the notices come up on their own.
        StartGame({"TestController.beCancleGuide=false", "TestController.beUnlockAllLevel=false",
                   "TestController.beClosePushGift=true"});
        auto& first = *User().Regions()[0];
        for (int level = 0; level < 10; ++level) first.NormalLevels()[level]->Win();
        for (int level = 0; level < 2; ++level) first.SpecialLevels()[level]->Win();
        const auto rifle = User().FirstWeapon();
        rifle->SetAmount(1);
        User().SetSelectedWeapon(rifle);
        GoTo("Hub");
    }
};

TEST_F(GuidanceOn, ANoticeOfTheMapWaitsUnderTheArenaLobbyAndCountsAsShownOnlyOnceItOpens) {
    ASSERT_FALSE(User().MultiKillNotify());
    OpenMapUnderTheArenaLobby();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Popups/Dialog"));
    // The notice may be marked as seen only when its dialog opens. Marked while still waiting, it
    // would be lost to a player who left before the lobby closed.
    EXPECT_FALSE(User().MultiKillNotify());
    PanelControl::Instance()->_pvpReady->Dismiss();
    RunSeconds(1);
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    EXPECT_EQ(TextAt("Popups/Dialog/Frame/Header"), "Multi-kill missions");
    EXPECT_TRUE(User().MultiKillNotify());
}

}  // namespace
