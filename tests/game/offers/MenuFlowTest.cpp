#include <gmock/gmock.h>

#include "engine/widgets/text/Localization.h"
#include "game/app/config/RemoteConfig.h"
#include "game/events/daily/DailyBonus.h"
#include "game/events/daily/DailyBonusPopup.h"
#include "game/events/special/SpecOpsCardList.h"
#include "game/events/special/SpecialLevelData.h"
#include "game/menus/missions/Missions.h"
#include "game/menus/missions/SpecOpsPresentation.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/offers/flow/TutorialPopups.h"
#include "game/store/gifts/WeaponPackPopup.h"
#include "game/tools/UDataSupport.h"
#include "game/ui/windows/DialogPopup.h"
#include "game/ui/windows/GetRewardPopup.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"

namespace menu_flow_test {

using Director = Menu::TutorialPopups;

/// The menus with the guidance on, for a player who has won the first `progress` story missions of the first region
/// and, when `specials` is given, that many of its special operations.
struct MenuFlow : MenusTest {
    void SetUp() override { engine::JavaBridge::Install<platform::OfflinePublisher>(); }

    void StartAt(int progress, int specials = 0, bool repetitionWon = true, bool pushes = false) {
        StartGame({"TestController.beCancleGuide=false", "TestController.beUnlockAllLevel=false",
                   pushes ? "TestController.beClosePushGift=false" : "TestController.beClosePushGift=true"});
        RegionData& first = *User().Regions()[0];
        for (int number = 0; number < progress; ++number) first.NormalLevels()[number]->Win();
        for (int number = 0; number < specials; ++number) first.SpecialLevels()[number]->Win();
        if (repetitionWon) first.RepetitionLevels()[0]->Win();
        const auto weapon = User().FirstWeapon();
        weapon->SetAmount(1);
        if (User().CanSelectWeapon(weapon)) User().SetSelectedWeapon(weapon);
        GoTo("Hub");
    }
    /// The best rifle of the first region, fully upgraded, so that every special operation of it is open.
    void ArmWell() {
        engine::Ref<WeaponData> best;
        for (const auto& weapon : User().AllWeapons()) {
            if (!best || weapon->UpgradedParams().IsBetterThan(best->UpgradedParams())) best = weapon;
        }
        best->SetAmount(1);
        best->MaximizeUpgrades();
        User().SetSelectedWeapon(best);
    }
    static Director& Flow() { return *engine::FindComponent<Director>(); }
    bool DialogSays(const std::string& key) const {
        const std::string text = engine::Localization::Get(key);
        const std::string title = text.substr(0, text.find('|'));
        return IsShown("Popups/Dialog") && DialogTitle() == title;
    }
    std::string DialogTitle() const { return TextAt("Popups/Dialog/Frame/Header"); }
    /// After the popups' least view time.
    void CloseDialog() {
        RunSeconds(2);
        At("Popups/Dialog").GetComponent<Menu::DialogPopup>()->OnClose();
        RunSeconds(1);
    }
    /// A default payer with the pushes on takes the day's login bonus, and starts the game again a day later.
    void ComeBackTheNextDay(bool online = true) {
        StartAt(4, 0, true, true);
        ASSERT_TRUE(App::GetDailyBonus()->CollectBonus());
        ASSERT_TRUE(App::SaveGame());
        RestartWorld();
        services.clock.Advance(engine::TimeSpan::FromDays(1));
        services.web.reachable = online;
        StartGame({"TestController.beCancleGuide=false", "TestController.beClosePushGift=false"});
    }
    void CollectDailyBonus() {
        RunSeconds(2);
        At("Popups/DailyBonus").GetComponent<Menu::DailyBonusPopup>()->OnCollect();
        RunSeconds(2);
        PanelControl::Instance()->_getRewardPop->Dismiss();
        RunSeconds(1);
    }
};

struct FirstTimeStep {
    int progress, specials;
    bool repetitionWon;
    const char* dialog;
};

struct MissionsScreen : MenuFlow, testing::WithParamInterface<FirstTimeStep> {};

TEST_P(MissionsScreen, StartsOneFirstTimeStepByProgress) {
    const FirstTimeStep& step = GetParam();
    StartAt(step.progress, step.specials, step.repetitionWon);
    if (step.progress >= 10) ArmWell();
    GoTo("Map");
    if (step.dialog) {
        EXPECT_TRUE(DialogSays(step.dialog)) << DialogTitle();
    } else {
        EXPECT_FALSE(IsShown("Popups/Dialog")) << DialogTitle();
    }
    EXPECT_EQ(IsShown("Windows/Missions/Map/Regions/Content/City2/Anchors/MainRepetition/Pin"), step.progress >= 7);
}

INSTANTIATE_TEST_SUITE_P(MenuFlow, MissionsScreen,
                         testing::Values(FirstTimeStep{3, 0, false, "DialogMissionsTutorial"},
                                         FirstTimeStep{6, 0, false, nullptr},
                                         FirstTimeStep{7, 0, false, "DialogRepetitionTutorial"},
                                         FirstTimeStep{8, 0, false, nullptr},
                                         FirstTimeStep{10, 0, true, "DialogSpecialTutorial"},
                                         FirstTimeStep{21, 1, true, "DialogMultiKillTutorial"}));

struct GrindFlow {
    int type;
    bool broke;
    LevelData::Type shown;
};

struct MissionsFlow : MenuFlow, testing::WithParamInterface<GrindFlow> {};

// A player whose rifle falls short of the next story mission and special operation, and who was last on the special
// operations; a broke one cannot afford any upgrade.
TEST_P(MissionsFlow, DecidesWhetherTheMapOpensOnTheStoryOrSuggestsFirefights) {
    StartAt(4);
    RemoteConfig::GetMutable<Director::MenuFlowConfig>("MenuFlow").GrindFlowType = GetParam().type;
    User().SetSoftCurrency(GetParam().broke ? 0 : 100000);
    User().Regions()[0]->SetSelectedLevelType(LevelData::Type::Special);
    EXPECT_EQ(Director::ShouldPlayRepetition(), GetParam().broke && GetParam().type != 1);
    GoTo("Map");
    EXPECT_EQ(User().Regions()[0]->SelectedLevelType(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(MenuFlow, MissionsFlow,
                         testing::Values(GrindFlow{1, true, LevelData::Type::Normal},
                                         GrindFlow{2, true, LevelData::Type::Repetition},
                                         GrindFlow{0, true, LevelData::Type::Repetition},
                                         GrindFlow{2, false, LevelData::Type::Normal},
                                         GrindFlow{0, false, LevelData::Type::Special}));

TEST_F(MenuFlow, TheMultiKillNoticeComesOnceAndTheDailyMissionsFollow) {
    StartAt(21, 1);
    ArmWell();
    GoTo("Map");
    ASSERT_TRUE(DialogSays("DialogMultiKillTutorial"));
    EXPECT_TRUE(User().MultiKillNotify());
    CloseDialog();

    // A screen change starts at most one step: the special operations' notice, then the daily missions.
    GoTo("Hub");
    GoTo("Map");
    EXPECT_TRUE(DialogSays("DialogSpecOpsTutorial"))
        << DialogTitle() << IsShown("Popups/Dialog") << Director::CanPlaySpecOps();
    CloseDialog();
    GoTo("Hub");
    GoTo("Map");
    EXPECT_TRUE(DialogSays("DialogDailyTutorial")) << DialogTitle() << IsShown("Popups/Dialog");
    CloseDialog();
    EXPECT_TRUE(User().DailyNotify());
    EXPECT_TRUE(IsShown("Windows/Missions/Map/Regions/Content/City2/Anchors/DailyMission/Pin"));
    EXPECT_EQ(User().Regions()[0]->SelectedLevelType(), LevelData::Type::Daily);
}

TEST_F(MenuFlow, TheArenaIsAnnouncedFromTheSixthSpecialOperation) {
    StartAt(21, 5);
    ArmWell();
    User().SetMultiKillNotify(true);
    User().SetSpecOpsNotify(true);
    User().SetDailyNotify(true);
    GoTo("Map");
    EXPECT_TRUE(DialogSays("DialogPVPUnlock"));
    EXPECT_TRUE(App::beTutorialMapPVP);
    EXPECT_TRUE(IsShown("Windows/Missions/Map/Arena/Tip"));

    // Back on the map in the same visit, a notice stops the decision before the announcement: the pin stays.
    CloseDialog();
    GoTo("Hub");
    User().SetSpecOpsNotify(false);
    GoTo("Map");
    EXPECT_TRUE(DialogSays("DialogSpecOpsTutorial")) << DialogTitle();
    EXPECT_TRUE(IsShown("Windows/Missions/Map/Arena"));
    EXPECT_FALSE(IsShown("Windows/Missions/Map/Arena/Tip"));
}

TEST_F(MenuFlow, TheSpecialOperationLastWonIsCelebratedOnceWhenAsked) {
    StartAt(10, 1);
    GoTo("Map");
    const auto presentation = At("Popups/SpecOps").GetComponent<Menu::SpecOpsPresentation>();
    Flow().CheckSpecialMissionFinished();
    EXPECT_FALSE(presentation->Object().IsActiveSelf());

    LevelData& won = *User().Regions()[0]->SpecialLevels()[0];
    User().SpecialFinished = dynamic_cast<SpecialLevelData*>(&won);
    Flow().CheckSpecialMissionFinished();
    EXPECT_FALSE(User().SpecialFinished);
    EXPECT_TRUE(presentation->Running());
    EXPECT_EQ(presentation->specOpsToSelect, 0);
    // The back key continues once the bar is up; the presentation then closes by itself.
    EXPECT_TRUE(RunUntil([&] {
        presentation->Dismiss();
        return !presentation->Running();
    }));
    EXPECT_TRUE(RunUntil([&] { return !presentation->Object().IsActiveSelf(); }));
    Flow().CheckSpecialMissionFinished();
    EXPECT_FALSE(presentation->Object().IsActiveSelf());
}

TEST_F(MenuFlow, ACitysLastSpecialOperationIsCelebratedByMovingOnToTheNextCityThoughThatIsSelected) {
    StartAt(21, 6);
    GoTo("Map");
    auto& regions = User().Regions();
    regions.SetSelected(regions[1]);
    const auto presentation = At("Popups/SpecOps").GetComponent<Menu::SpecOpsPresentation>();
    const auto strip = At("Popups/SpecOps/Content/Lane/Strip").GetComponent<SpecOpsCardList>();
    LevelData& won = *regions[0]->SpecialLevels().Last();
    User().SpecialFinished = dynamic_cast<SpecialLevelData*>(&won);
    Flow().CheckSpecialMissionFinished();
    EXPECT_EQ(presentation->cityToSelect, 0);
    EXPECT_TRUE(RunUntil([&] { return IsShown("Popups/SpecOps/Content/Bar"); }));
    // It went on to the next city's first operation at the fast speed of that leg.
    EXPECT_EQ(strip->MoveSpeedMultiplier(), 5);
    EXPECT_EQ(presentation->specOpsToSelect, 0);
}

TEST_F(MenuFlow, ANewRegionIsAnnouncedOnceOnTheMissionsScreen) {
    StartAt(21, 6);
    ArmWell();
    User().SetMultiKillNotify(true);
    ASSERT_EQ(User().RegionUnlockNotify(), User().Regions()[1]);
    GoTo("Map");
    EXPECT_TRUE(DialogSays("DialogRegionUnlockDunmara"));
    CloseDialog();
    EXPECT_FALSE(User().RegionUnlockNotify());
    EXPECT_EQ(User().Regions().Selected(), User().Regions()[1]);
}

TEST_F(MenuFlow, TheHubSendsAWeaponlessPlayerToTheArsenalWithJustTheCoinsForTheFirstRifle) {
    StartAt(3);
    User().SetSelectedWeapon({});
    User().FirstWeapon()->SetAmount(0);
    User().SetSoftCurrency(10);
    // On sale, the rifle's price is the discounted one.
    User().FirstWeapon()->SetDiscount(0.25F);
    ASSERT_NE(User().FirstWeapon()->SoftCurrencyCost(), User().FirstWeapon()->IntegralSoftCurrencyCost());
    GoTo("Upgrades");
    GoTo("Hub");
    RunSeconds(2);
    // The day's login bonus comes first.
    CollectDailyBonus();
    EXPECT_EQ(Menu::Control::Instance()->CurrentScreen(), At("Screens/ArsenalScreen").GetComponent<Menu::Screen>());
    ASSERT_TRUE(RunUntil([&] { return DialogSays("DialogArsenalTutorial"); }, 5));
    CloseDialog();
    EXPECT_EQ(User().SoftCurrency(), *User().FirstWeapon()->SoftCurrencyCost());
    EXPECT_TRUE(IsShown("Windows/Arsenal/Actions/BuyHint"));
}

TEST_F(MenuFlow, TheArsenalTutorialWaitsUntilNeitherTheStartPackNorAReward) {
    StartAt(3);
    if (IsShown("Popups/DailyBonus")) CollectDailyBonus();
    User().SetSelectedWeapon({});
    auto& start = *PanelControl::Instance()->_giftStartPackage;
    auto& reward = *PanelControl::Instance()->_getRewardPop;
    start.Show({}, false, 0);
    RunSeconds(1);
    Flow().StartRoutine(Flow().BuyWeapon());
    RunSeconds(1);
    // A bought pack closes and hands over its contents in the same moment.
    start.Object().SetActive(false);
    reward.Show(std::vector<LItemData>{LItemData(UConstants::COIN_ID, 100)});
    RunSeconds(2);
    EXPECT_FALSE(DialogSays("DialogArsenalTutorial"));
    reward.Dismiss();
    EXPECT_TRUE(RunUntil([&] { return DialogSays("DialogArsenalTutorial"); }, 5));
}

TEST_F(MenuFlow, TheHubPointsAtTheMissionsUntilTheFirstFirefightIsWon) {
    StartAt(5, 0, false);
    GoTo("Hub");
    EXPECT_TRUE(IsShown("Windows/Hub/Missions/GoHint"));
    User().Regions()[0]->RepetitionLevels()[0]->Win();
    GoTo("Map");
    GoTo("Hub");
    // Past the first firefight, with no special operation to play yet, there is nothing to point at.
    EXPECT_FALSE(IsShown("Windows/Hub/Missions/GoHint"));
    EXPECT_FALSE(IsShown("Windows/Hub/Places/Row/Arsenal/GoHint"));
}

TEST_F(MenuFlow, EnteringTheArsenalOrStartingAMissionAfterTheFirstSpecialOperationNotesTheArsenal) {
    StartAt(10, 1);
    EXPECT_TRUE(Director::CanNotifyArsenal());
    At("Windows/Missions").GetComponent<Menu::Missions>()->WillStartMission();
    EXPECT_TRUE(User().ArsenalNotify());
    User().SetArsenalNotify(false);
    GoTo("Arsenal");
    EXPECT_TRUE(User().ArsenalNotify());
    EXPECT_FALSE(Director::CanNotifyArsenal());
}

TEST_F(MenuFlow, TheFirstSpecialOperationOpensByProgressOrByAStrongEnoughRifle) {
    StartAt(4);
    ArmWell();
    EXPECT_FALSE(Director::CanPlayFirstSpecOps());
    User().Regions()[0]->NormalLevels()[4]->Win();
    EXPECT_TRUE(Director::CanPlayFirstSpecOps());
    User().SetSelectedWeapon(User().FirstWeapon());
    EXPECT_EQ(Director::CanPlayFirstSpecOps(), User().FirstWeapon()->UpgradedParams().IsBetterThan(
                                                   User().Regions()[0]->SpecialLevels()[0]->WeaponRequirements()));
    for (int number = 5; number < 10; ++number) User().Regions()[0]->NormalLevels()[number]->Win();
    EXPECT_TRUE(Director::CanPlayFirstSpecOps());
}

TEST_F(MenuFlow, ADefaultPayerWhoWasOfferedTheLoginBonusIsThenOfferedTheStartPack) {
    StartAt(4, 0, true, true);
    ASSERT_EQ(UserAppraiseScoreManager::Instance()->GetUserScoreGrade(), UserScoreGrade::默认付费用户);
    ASSERT_TRUE(App::GetDailyBonus()->CanGetPrize());
    Flow().StartRoutine(Flow().OnEnteredMenus(false));
    RunSeconds(1);
    auto& bonus = *At("Popups/DailyBonus").GetComponent<Menu::DailyBonusPopup>();
    ASSERT_TRUE(bonus.Object().IsActiveSelf());
    const auto& start = *PanelControl::Instance()->_giftStartPackage;
    EXPECT_FALSE(start.Object().IsActiveSelf());
    CollectDailyBonus();
    EXPECT_FALSE(PanelControl::Instance()->_getRewardPop->Object().IsActiveSelf());
    EXPECT_FALSE(bonus.Object().IsActiveSelf());
    EXPECT_TRUE(start.Object().IsActiveSelf());
    start.Object().SetActive(false);

    // Back from a mission, the bonus is taken and a default payer is offered nothing.
    Flow().StartRoutine(Flow().OnEnteredMenus(false));
    RunSeconds(2);
    EXPECT_FALSE(start.Object().IsActiveSelf());
    EXPECT_FALSE(bonus.Object().IsActiveSelf());
}

// A restart on a new day finds the clock untrusted: the day's check waits for the server's time, which comes a moment
// after the menus have opened. The entry sequence waits for it, and then goes on as for a bonus offered at once.
TEST_F(MenuFlow, AfterARestartOnANewDayTheLoginBonusGreetsTheMenusAndThePushFollowsIt) {
    ASSERT_NO_FATAL_FAILURE(ComeBackTheNextDay());
    ASSERT_TRUE(App::GetDailyBonus()->CanGetPrize());
    auto& bonus = *At("Popups/DailyBonus").GetComponent<Menu::DailyBonusPopup>();
    ASSERT_TRUE(bonus.Object().IsActiveSelf());
    const auto& start = *PanelControl::Instance()->_giftStartPackage;
    EXPECT_FALSE(start.Object().IsActiveSelf());
    CollectDailyBonus();
    EXPECT_TRUE(start.Object().IsActiveSelf());
}

// Offline the server's time never comes: nothing is offered, and the entry sequence does not wait for it.
TEST_F(MenuFlow, AfterARestartOfflineTheEntrySequenceGoesOnWithoutTheLoginBonus) {
    ASSERT_NO_FATAL_FAILURE(ComeBackTheNextDay(false));
    EXPECT_FALSE(App::GetDailyBonus()->CanGetPrize());
    EXPECT_FALSE(App::GetDailyBonus()->IsCheckDue());
    EXPECT_FALSE(IsShown("Popups/DailyBonus"));
}

}  // namespace menu_flow_test
