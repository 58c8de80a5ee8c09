/*
 * Plays missions in the running game and compares what the interface shows with the state behind
 * it: screens, countdown, rewards, popups, lessons and daily offers. A test calls StartGame first
 * and then Brief or Play, because the mission, the HUD and the interface root that the helpers
 * read are set up there. From then on it acts by taps, the back key, direct calls on HUD and
 * popups, or thrown events, and lets frames or seconds pass before it reads texts and visibility
 * by path. Game time and real time are told apart throughout, since pauses and lessons stop the
 * first while some popups and banners count on the second.
 */
#include "engine/core/NumberText.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/toolkit/Button.h"
#include "game/app/save/SaveDocument.h"
#include "game/content/rewards/RewardBoostInteractor.h"
#include "game/content/weapons/WeaponData.h"
#include "game/events/daily/DailyMissionData.h"
#include "game/events/daily/DailyMissionWeaponOffer.h"
#include "game/events/daily/DailyMissionWeaponPopup.h"
#include "game/hud/endgame/FinishLevelRewardVideoInteractor.h"
#include "game/hud/endgame/HeadshotRewardBoost.h"
#include "game/hud/endgame/WinMission.h"
#include "game/hud/screens/HUD.h"
#include "game/hud/screens/HUDMessages.h"
#include "game/hud/screens/ScreenManager.h"
#include "game/hud/tutorials/TutorialWanted.h"
#include "game/level/events/EventManager.h"
#include "game/mission/GameTime.h"
#include "game/mission/LevelController.h"
#include "game/mission/powerups/PowerupData.h"
#include "game/mission/powerups/PowerupTutorial.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/offers/popups/OneTimeOfferPopup.h"
#include "game/ui/windows/DialogPopup.h"
#include "game/ui/windows/WindowManager.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"

namespace {

/// The real game, in a mission whose target stands still. `root` is the root of its interface.
class MissionScreensTest : public MenusTest {
protected:
    // Starts a level and stops at its briefing. The wait wants the controller found beforehand to
    // be gone as well as a new one with a HUD, so a second call within one test can't take the
    // mission being left for the new one.
    void Brief(const std::string& levelId = "Avelin_Normal_0") {
        const auto level = User().Regions().FindUniqueIdLevel(levelId);
        const auto previous = LevelController::Instance();
        User().Regions().SetSelectedLevel(level);
        App::PlayLevel(level);
        ASSERT_TRUE(RunUntil([&] { return !previous && LevelController::Instance() && Mission().GetHUD(); }));
        // Taken again for each mission, after the wait. Click converts its tap point through this
        // object, so it has to belong to the interface now on screen.
        root = PanelControl::Instance()->Object();
        RunSeconds(1);
    }
    // Goes one step further than Brief: a single back press turns the briefing into the HUD, so
    // play has begun when this returns.
    void Play(const std::string& levelId = "Avelin_Normal_0") {
        Brief(levelId);
        PressBack();
    }
    // Taps the place where the object lies instead of calling its handler, so the tap goes through
    // the interface's own routing. The half second afterwards lets the answer to the tap show
    // before the caller looks.
    void Click(std::string_view path) {
        Tap(engine::Vector2(root->ToLocalPoint(At(path).Position())));
        RunSeconds(0.5);
    }
    // Gives the outcome back instead of asserting it, so each caller decides whether a missing
    // screen ends the test or only marks it as failed.
    bool Appears(std::string_view path) {
        return RunUntil([&] { return IsShown(path); }, 10);
    }
    // Calls the dialog's own close handler, so no button path is needed. Time runs before and
    // after: first for the dialog to be up, then for whatever its closing sets off.
    void CloseDialog() {
        RunSeconds(2);
        Get<Menu::DialogPopup>("Dialog").OnClose();
        RunSeconds(0.5);
    }

    // Looked up at each call and dereferenced unchecked, as in the two helpers below. They are
    // usable only once Brief has found a mission, and they follow the current one when a test
    // plays several.
    static LevelController& Mission() { return *LevelController::Instance(); }
    static GameScreen::HUD& Hud() { return *Mission().GetHUD(); }
    static std::string Screen() { return Mission().GetScreenManager()->GetActiveScreen()->Object().Name(); }
};

// Four presses walk the chain: briefing to HUD, HUD to pause, options panel back to the pause
// buttons, pause to HUD. The options panel is part of the pause screen, so closing it takes a
// press of its own.
TEST_F(MissionScreensTest, EachPressOfTheBackKeyChangesOneScreen) {
    StartGame();
    Brief();
    EXPECT_EQ(Screen(), "Briefing");
    PressBack();
    EXPECT_EQ(Screen(), "HUD");
    EXPECT_EQ(TextAt("Screens/HUD/ZoomSlider/ZoomLevel"), "1X");
    EXPECT_TRUE(IsShown("Screens/HUD/Objective"));
    PressBack();
    Click("Screens/Paused/OptionsButton");
    ASSERT_TRUE(IsShown("Screens/Paused/OptionsPanel"));
    PressBack();
    EXPECT_TRUE(IsShown("Screens/Paused/OptionsButton"));
    PressBack();
    EXPECT_EQ(Screen(), "HUD");
}

TEST_F(MissionScreensTest, TheControlsSheetOffersOneWayOutItsOwnCornerButton) {
    StartGame();
    Play();
    PressBack();
    // Asks the touch router, not visibility: a button counts only if some point of it can be
    // touched. Buttons of the pause screen that are still active behind the options sheet must
    // therefore drop out of the list.
    const auto reachable = [this] {
        std::vector<std::string> names;
        const auto& router = engine::SystemOf<engine::UiSystem>().Router();
        for (const auto& button : At("Screens/Paused").GetComponentsInChildren<engine::ButtonBase>()) {
            if (router.FindTouchPoint(button->Object())) names.push_back(button->Object().Name());
        }
        return names;
    };
    // The second round shows that closing the sheet leaves nothing behind that changes what can be
    // touched at the next opening. The streamed index tells which round failed.
    for (int opening = 0; opening < 2; ++opening) {
        Click("Screens/Paused/OptionsButton");
        ASSERT_TRUE(IsShown("Screens/Paused/OptionsPanel"));
        EXPECT_THAT(reachable(), testing::UnorderedElementsAre("Settings", "Close")) << opening;
        Click("Screens/Paused/OptionsPanel/Frame/Close");
        EXPECT_FALSE(IsShown("Screens/Paused/OptionsPanel"));
        EXPECT_TRUE(IsShown("Screens/Paused/OptionsButton"));
        EXPECT_EQ(Screen(), "Paused");
    }
}

TEST_F(MissionScreensTest, TheCountdownRoundsUpAndChoosesItsLayoutByTheObjective) {
    StartGame();
    Play();
    Hud().SetOnScreenInfoCaption("TimeLeftHud");
    // Both values are requested, yet with the objective line visible only the first is kept, and
    // the flag of the second reads false after the frames have run.
    Hud().SetShowOnScreenInfo1(true);
    Hud().SetShowOnScreenInfo2(true);
    RunFrames();
    EXPECT_TRUE(IsShown("Screens/HUD/ObjectivePlate/Info1"));
    EXPECT_FALSE(Hud().ShowOnScreenInfo2());
    // The four samples fit the next lower whole second plus one: 75.3 gives 76 or 1:16, 59.5 gives
    // 60 or 1:00, 0 gives 1, and -0.5 gives -1 + 1 = 0. A plain ceiling would differ at exactly
    // zero, where it would already show 0:00.
    for (const auto& [seconds, text] : {std::pair{75.3f, "1:16"}, {59.5f, "1:00"}, {0.0f, "0:01"}, {-0.5f, "0:00"}}) {
        Hud().SetOnScreenValueTime(seconds);
        EXPECT_EQ(TextAt("Screens/HUD/ObjectivePlate/Info1/Value"), text);
    }

    // The layout is chosen when the information is switched on, so the call is repeated after the
    // objective goes away. The line then carries the last value set, -0.5, as 0:00.
    At("Screens/HUD/Objective").SetActive(false);
    Hud().SetShowOnScreenInfo1(true);
    EXPECT_TRUE(IsShown("Screens/HUD/ObjectivePlate/InfoLine"));
    EXPECT_EQ(TextAt("Screens/HUD/ObjectivePlate/InfoLine"), "Time left 0:00");
}

TEST_F(MissionScreensTest, TheKillCameraTakesTheInformationBoxesAwayWithTheRestOfTheHud) {
    StartGame();
    Play();
    Hud().SetOnScreenInfoCaption("TimeLeftHud");
    // Checks activity through the whole hierarchy, so a box counts as hidden when a parent has
    // been switched off, even if its own flag is still on.
    const auto shown = [&](std::string_view box) { return Hud().Object().FindDescendant(box)->IsActiveInHierarchy(); };
    // With the objective line the count or time has its box; without, its line on the plate, and a box of its own
    // for the second value.
    for (const bool objective : {true, false}) {
        At("Screens/HUD/Objective").SetActive(objective);
        Hud().SetShowOnScreenInfo1(true);
        Hud().SetShowOnScreenInfo2(true);
        RunFrames();
        const std::vector<std::string_view> boxes = objective ? std::vector<std::string_view>{"Info1"}
                                                              : std::vector<std::string_view>{"InfoLine", "Info2Alone"};
        // The boxes must be seen on first; otherwise their absence after the kill camera starts
        // would prove nothing.
        for (const auto box : boxes) EXPECT_TRUE(shown(box)) << box;

        Hud().ShowKillCam();
        RunFrames();
        for (const auto box : boxes) EXPECT_FALSE(shown(box)) << box << (objective ? " beside" : " without");
        Hud().SetShowOnScreenInfo1(true);
    }
}

TEST_F(MissionScreensTest, TheSliderAnnouncesAChangeOnlyAgainstTheValueLastAnnounced) {
    StartGame();
    Play("Avelin_Normal_2");
    // With another listener attached, the move below would be heard and would become the last
    // announced value, which would shift the counts.
    ASSERT_FALSE(Hud().ZoomChanged.HasListeners());
    // Unheard, a move leaves the last announced value where it was.
    Hud().ChangeZoomValue(0.5f);
    int announced = 0;
    Hud().ZoomChanged.Add(engine::NoOwner, [&] { ++announced; });
    std::vector<int> counts;
    // The last announced value is still 0, although the slider stands at 0.5. So 0.0 announces
    // nothing, 0.3 makes one and 0.5 makes two. Had the silent move been remembered, 0.0 would
    // have counted as a change too.
    for (const float value : {0.0f, 0.3f, 0.5f}) {
        Hud().ChangeZoomValue(value);
        counts.push_back(announced);
    }
    EXPECT_THAT(counts, testing::ElementsAre(0, 1, 2));
    EXPECT_FLOAT_EQ(Hud().CurrentZoom(), 0.5f);
    // The listener refers to a local variable, so it has to be detached before the test body ends.
    Hud().ZoomChanged.RemoveAll(engine::NoOwner);
}

TEST_F(MissionScreensTest, ARefusedRetryLeavesTheMissionPausedAndStillAbleToBeLost) {
    StartGame();
    Play();
    // With no energy the retry can't be paid for. The refusal shows in two ways below: no restart
    // is requested, and the time scale stays at 0.
    User().SetEnergy(0);
    PressBack();
    Click("Screens/Paused/Retry");
    EXPECT_FALSE(App::beRestartGame);
    EXPECT_EQ(engine::Time::Scale(), 0);
    // Presses back only until the pause screen is left, since the number of presses needed is not
    // what is being checked. The limit of three ends the loop if the screen stays stuck.
    for (int press = 0; press < 3 && Screen() == "Paused"; ++press) {
        PressBack();
        RunSeconds(0.5);
    }
    // A refused retry must not use up the mission's ending: the fail event still has to lead to
    // the lost screen.
    EventManager::ThrowEvent(EventManager::EventType::FailMission);
    EXPECT_TRUE(Appears("Screens/Lost"));
}

TEST_F(MissionScreensTest, AWinCelebratesInOrderEvenBehindADialog) {
    StartGame();
    const auto level = User().Regions()[0]->NormalLevels()[0];
    // Winning the first level unlocks the second region, which gives the win a new-city popup to
    // celebrate ahead of the level-up.
    level->Won.Add(engine::NoOwner, [] { User().Regions().RegionUnlocked(User().Regions()[1]); });
    // One point short of the next level, so the experience earned by the win is enough to bring
    // the level-up.
    User().SetXP(User().XPToNextLevel() - 1);
    Play();
    // Opened before the win, so that the celebrations find a popup in their way. Six seconds on
    // the win screen must pass without the new city appearing, and it comes only after the dialog
    // is closed.
    Mission().GetScreenManager()->ShowPopup<Menu::DialogPopup>();
    Hud().OnClickToPassLevel();
    ASSERT_TRUE(Appears("Screens/Win"));
    RunSeconds(6);
    EXPECT_FALSE(IsShown("Popups/NewCity"));

    CloseDialog();
    ASSERT_TRUE(Appears("Popups/NewCity/Tap"));
    Click("Popups/NewCity/Tap");
    // Other popups may come between the new city and the level-up. Each check dismisses the one in
    // front and then looks again, so the test doesn't depend on how many there are.
    ASSERT_TRUE(RunUntil([&] {
        if (Mission().GetScreenManager()->ShowingPopups())
            Get<Menu::WindowManager>("Popups").ActivePopupWindows().front()->Dismiss();
        return IsShown("Popups/LevelUp");
    }));
    EXPECT_EQ(TextAt("Popups/LevelUp/Content/Level"), "Level 2");
    RunSeconds(0.5);
    Click("Popups/LevelUp/Tap");
    EXPECT_TRUE(IsShown("Popups/Reward"));
    // The way onward stays locked while the reward popup is up. Hiding that popup is what releases
    // the button, as the check after another second shows.
    EXPECT_FALSE(Get<engine::Button>("Next").IsInteractable());
    At("Popups/Reward").SetActive(false);
    RunSeconds(1);
    EXPECT_TRUE(Get<engine::Button>("Next").IsInteractable());
}

TEST_F(MissionScreensTest, TheWinShowsItsOwnFiguresAndTheLevelUpListsDiamondsAndEnergy) {
    // A head-shot boost of one half runs, and the mission pays 101 coins.
    StartGame({"RewardBoostInteractor._bonusMultiplier=0.5",
               "NormalLevelData._missionInfo._missionReward._softCurrency=101"});
    App::EnabledHeadshotRewardBoost = true;
    auto& levels = User().Regions()[0]->NormalLevels();
    // Starts at index 1, so the first level is not marked as completed before this test wins it.
    for (int i = 1; i <= 10; ++i) levels[i]->SetIsCompleted(true);
    // Minus one stands for "no level-up reported yet". The listener replaces it with the diamonds
    // in the reward, and the check for at least 0 further down tells a missing event from a reward
    // of none.
    int levelUpDiamonds = -1;
    User().XPLevelChanged.Add(
        engine::NoOwner, [&](int, int, const RewardsData::Info& rewards) { levelUpDiamonds = rewards.HardCurrency(); });
    User().SetXP(User().XPToNextLevel() - 1);
    Play();
    // Far more head shots than the bar needs, so the boost starts at once. The assertion after the
    // next frame makes sure it runs before any figure is compared.
    App::GetHeadshotRewardBoost()->SetCurrentHeadshots(100);
    RunFrames(1);
    ASSERT_TRUE(App::GetRewardBoostInteractor()->IsActive());
    const int mission = Mission().GetLevelData()->MissionReward().SoftCurrency();
    ASSERT_EQ(mission, 101);
    Mission().ComputeHeadshot();
    Mission().ComputeHeadshot();
    Mission().ComputeHeartshot();
    RunFrames(3);

    // Four fifths of what the profile pays for the shots, truncated.
    const int perHead = User().HeadshotReward()->Reward().SoftCurrency();
    const int perHeart = User().HeartShotReward()->Reward().SoftCurrency();
    ASSERT_GT(perHead, 0);
    // The shots are added up before the cut and truncated once. With 7 coins a head, two shots
    // make 14 * 0.8 = 11.2 and pay 11, while cutting each shot separately would give 5 + 5 = 10.
    const int headshots = static_cast<int>(static_cast<float>(2 * perHead) * 0.8f);
    const int heartshots = static_cast<int>(static_cast<float>(perHeart) * 0.8f);
    EXPECT_EQ(Mission().HeadshotsReward(), headshots);
    EXPECT_EQ(Mission().HeartshotsReward(), heartshots);

    Hud().OnClickToPassLevel();
    ASSERT_TRUE(Appears("Screens/Win"));
    RunSeconds(4);
    // Reads a displayed amount as a number. Thousands commas and the "x" in front of reward counts
    // are removed first, so "1,234" becomes 1234 and "x50" becomes 50.
    const auto shown = [&](std::string_view path) {
        std::string text = TextAt(path);
        std::erase(text, ',');
        std::erase(text, 'x');
        return engine::ParseInt(text);
    };
    // The boost's share of the mission, in single precision and truncated: 50, where the profile pays 152.
    EXPECT_EQ(TextAt("Screens/Win/Dossier/Plate/Page/Mission/Value"), "101 + 50");
    EXPECT_EQ(shown("Screens/Win/Dossier/Plate/Page/Headshots/Value"), headshots);
    EXPECT_EQ(shown("Screens/Win/Dossier/Plate/Page/Heartshots/Value"), heartshots);
    EXPECT_EQ(shown("Screens/Win/Dossier/Plate/Page/NoVipBonus/Value"), 0);
    // Half of 101 is 50.5 and is shown as 50, so the total has to be built from the cut figure for
    // the page to add up.
    const int total = 101 + 50 + headshots + heartshots;
    EXPECT_EQ(shown("Screens/Win/Dossier/Plate/Page/Total/Value"), total);

    // The analytics report carries the same shown figures, without the boost.
    EXPECT_TRUE(Logged(fmt::format("Delta={} ", 101 + headshots + heartshots)));
    EXPECT_TRUE(Logged("Kind=RewardEndLevel"));

    // The level-up lists its diamonds and a full bar of energy, nothing else.
    ASSERT_TRUE(RunUntil([&] {
        if (!IsShown("Popups/LevelUp") && Mission().GetScreenManager()->ShowingPopups())
            Get<Menu::WindowManager>("Popups").ActivePopupWindows().front()->Dismiss();
        return IsShown("Popups/LevelUp");
    }));
    RunSeconds(0.5);
    Click("Popups/LevelUp/Tap");
    ASSERT_TRUE(IsShown("Popups/Reward"));
    ASSERT_GE(levelUpDiamonds, 0);
    EXPECT_TRUE(IsShown("Popups/Reward/Stage/Cells/Cell1/Diamond"));
    EXPECT_EQ(shown("Popups/Reward/Stage/Cells/Cell1/Amount"), levelUpDiamonds);
    EXPECT_TRUE(IsShown("Popups/Reward/Stage/Cells/Cell2/Energy"));
    // The third cell must stay hidden: this is the check that nothing besides diamonds and energy
    // is listed.
    EXPECT_FALSE(IsShown("Popups/Reward/Stage/Cells/Cell3"));
}

TEST_F(MissionScreensTest, AWatchedVideoPaysTheTotalOnceMoreAndCountsItAgainDoubled) {
    // The setting makes the offline publisher report its videos as watched to the end, and both
    // are in place before the game starts.
    services.settings.Set("publisher.videos", std::string("Complete"));
    engine::JavaBridge::Install<platform::OfflinePublisher>();
    StartGame();
    Play();
    Hud().OnClickToPassLevel();
    ASSERT_TRUE(Appears("Screens/Win"));
    RunSeconds(4);
    const std::string total = TextAt("Screens/Win/Dossier/Plate/Page/Total/Value");
    // The balance after the win has been paid and before the video, so the difference below is the
    // video's payment alone.
    const int coins = User().SoftCurrency();

    Get<GameScreen::WinMission>("Win").OnClickToWatchVideo();
    ASSERT_TRUE(RunUntil([&] { return IsShown("Popups/Reward"); }, 10));
    // With a total of 100, the purse grows by 100, while the popup shows x200 and the page ends at
    // 200. The doubled figure is the win and the video together, not a second payment of 200.
    EXPECT_EQ(User().SoftCurrency(), coins + std::stoi(total));
    EXPECT_EQ(TextAt("Popups/Reward/Stage/Single/Cell/Amount"), "x" + std::to_string(2 * std::stoi(total)));
    EXPECT_FALSE(IsShown("Screens/Win/Video"));
    At("Popups/Reward").SetActive(false);
    RunSeconds(1);
    EXPECT_EQ(TextAt("Screens/Win/Dossier/Plate/Page/Total/Value"), std::to_string(2 * std::stoi(total)));
    // Checked again after the popup has gone and the page has counted up, since neither step may
    // pay anything more.
    EXPECT_EQ(User().SoftCurrency(), coins + std::stoi(total));
}

TEST_F(MissionScreensTest, TheGameOverLogTimesTheMissionToTheSecondLateInALongRun) {
    StartGame();
    // Past 2^24 seconds a single-precision clock reading is off by whole seconds.
    world->Frame(double{1 << 27});
    Brief();
    // The mission's clock starts somewhere within the back press, so one reading is taken on each
    // side of it. The later one gives the lower bound for the logged time and the earlier one the
    // upper bound. At 2^27 seconds neighbouring single-precision values lie 16 seconds apart, so a
    // mission of a few seconds timed that way would miss these bounds.
    const double pressed = engine::Time::RealNow();
    PressBack();
    const double started = engine::Time::RealNow();
    RunSeconds(3.3);
    EventManager::ThrowEvent(EventManager::EventType::FailMission);
    ASSERT_TRUE(Appears("Screens/Lost"));

    const auto logged = services.java.CallsTo("setDeathGameTime");
    ASSERT_FALSE(logged.empty());
    // The last recorded call belongs to the loss just seen, and its first argument is the time in
    // whole seconds.
    const int seconds = std::get<int>(logged.back().args.at(0));
    EXPECT_GE(seconds, engine::TruncateToInt(engine::Time::RealNow() - started));
    EXPECT_LE(seconds, engine::TruncateToInt(engine::Time::RealNow() - pressed));
}

TEST_F(MissionScreensTest, TheWantedKilledBannerStaysThreeRealSecondsFromItsFirstCall) {
    StartGame();
    Play();
    HUDMessages& messages = *Hud().Messages();
    messages.ShowWantedKilled("VARGA");
    EXPECT_EQ(TextAt("Screens/HUD/Messages/WantedKilled/Title"), "VARGA");
    // Game time stands still: the banner counts on the real clock.
    GameTime::SetTimeScale(0);
    RunSeconds(2);
    // The second call changes the name but not the deadline: at 2.9 seconds the banner is still
    // up, and at 3.1 it is gone. A restarted count would have kept it until 5 seconds.
    messages.ShowWantedKilled("KOVAC");
    RunSeconds(0.9);
    EXPECT_TRUE(IsShown("Screens/HUD/Messages/WantedKilled"));
    EXPECT_EQ(TextAt("Screens/HUD/Messages/WantedKilled/Title"), "KOVAC");
    RunSeconds(0.2);
    EXPECT_FALSE(IsShown("Screens/HUD/Messages/WantedKilled"));
    // The time scale is shared static state, so it is put back to running before the test ends.
    GameTime::SetTimeScale(1);
}

TEST_F(MissionScreensTest, TheOptionsButtonWaitsUntilTheFirstCityIsPastItsSecondMission) {
    StartGame();
    auto& levels = User().Regions()[0]->NormalLevels();
    std::vector<std::pair<int, bool>> shown;
    for (const int completed : {1, 2, 3}) {
        // Marks the levels from the start on every pass, so the completed ones form an unbroken
        // row of 1, 2 and then 3.
        for (int i = 0; i < completed; ++i) levels[i]->SetIsCompleted(true);
        Brief();
        const bool onBriefing = IsShown("TopBar/Settings");
        EventManager::ThrowEvent(EventManager::EventType::FailMission);
        EXPECT_TRUE(Appears("Screens/Lost"));
        // The lost screen has to agree with the briefing of the same mission, whichever way the
        // button stood there.
        EXPECT_EQ(IsShown("TopBar/Settings"), onBriefing);
        shown.emplace_back(levels.Top()->Number(), onBriefing);
    }
    // The pairs are gathered and compared together, so a failure prints the whole progression and
    // not just the first wrong step.
    EXPECT_THAT(shown, testing::ElementsAre(std::pair(1, false), std::pair(2, false), std::pair(3, true)));
}

TEST_F(MissionScreensTest, TheUpgradeDialogFollowsTwoLossesOnDifferentLevels) {
    StartGame();
    std::vector<std::string> titles;
    for (const char* level :
         {"Avelin_Normal_2", "Avelin_Normal_3", "Avelin_Normal_3", "Avelin_Normal_4", "Avelin_Normal_6"}) {
        // Cleared before each loss, so that afterwards it tells whether this very loss brought up
        // the dialog. Only then is the header read; otherwise an empty title is recorded.
        App::BeTutorialUpdateByFail = false;
        Play(level);
        EventManager::ThrowEvent(EventManager::EventType::FailMission);
        ASSERT_TRUE(Appears("Screens/Lost"));
        RunSeconds(2);
        titles.push_back(App::BeTutorialUpdateByFail ? TextAt("Popups/ButtonDialog/Frame/Header") : "");
    }
    // Each dialog takes two losses on different levels and the count then begins anew: levels 2
    // and 3 bring the first, the repeated 3 starts the next pair, 4 completes it, and 6 stands
    // alone.
    EXPECT_THAT(titles, testing::ElementsAre("", "Need an edge?", "", "Tougher targets", ""));
}

TEST_F(MissionScreensTest, TheWeaponOfferIsKeptByConfirmingWithdrawnByLeavingAndClosedAtOnceByBuying) {
    StartGame();
    Play();
    const engine::Ref<WeaponData> heron = engine::Resources::Load<WeaponData>("Items/Weapons/Heron");
    auto& offer = Get<Menu::OneTimeOfferPopup>("OneTimeOffer");
    const auto score = [] { return UserAppraiseScoreManager::Instance()->UserScore(); };
    const auto open = [&] {
        // Set at every opening, because letting the offer go removes the discount and the next
        // case needs it back.
        heron->SetDiscount(0.7f);
        offer.SetInfo(heron);
        offer.Show();
        RunSeconds(2);
        ASSERT_TRUE(IsShown("Popups/OneTimeOffer"));
    };
    // Tries to close the offer and answers the question that follows. "Ok" means staying with the
    // offer and "Cancel" means letting it go, which is easy to read the wrong way round.
    const auto leave = [&](const char* answer) {
        offer.OnClickToClose();
        ASSERT_TRUE(Appears("Popups/ButtonDialog"));
        RunSeconds(2);
        Click(std::string("Popups/ButtonDialog/Frame/Body/Buttons/Row/") + answer);
        RunSeconds(1);
    };

    // Staying keeps the offer and its price; letting it go takes the discount and counts one refusal.
    open();
    int before = score();
    leave("Ok");
    EXPECT_FALSE(IsShown("Popups/ButtonDialog"));
    EXPECT_TRUE(IsShown("Popups/OneTimeOffer"));
    EXPECT_EQ(score(), before);
    EXPECT_FLOAT_EQ(heron->Discount(), 0.7f);
    leave("Cancel");
    EXPECT_FALSE(IsShown("Popups/OneTimeOffer"));
    EXPECT_EQ(heron->Discount(), 0);
    EXPECT_LT(score(), before);

    // The back key leaves without asking, keeps the discount and counts a refusal too.
    open();
    before = score();
    PressBack();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("Popups/OneTimeOffer"));
    EXPECT_FLOAT_EQ(heron->Discount(), 0.7f);
    EXPECT_LT(score(), before);

    // Owning the weapon closes the offer in the same frame, with no refusal.
    open();
    before = score();
    heron->SetAmount(1);
    EXPECT_FALSE(offer.Object().IsActiveSelf());
    // A refusal could be counted late, while the popup is closing, so a second passes before the
    // score is compared.
    RunSeconds(1);
    EXPECT_EQ(score(), before);
}

TEST_F(MissionScreensTest, TheWeaponOffersLineReadsInTheGamesLanguage) {
    // The language is global to the game, so the one found at the start is restored at the end.
    const std::string gameLanguage = engine::Localization::Language();
    StartGame();
    Play();
    const engine::Ref<WeaponData> heron = engine::Resources::Load<WeaponData>("Items/Weapons/Heron");
    auto& offer = Get<Menu::OneTimeOfferPopup>("OneTimeOffer");
    for (const auto& [language, line] :
         {std::pair("English", "TIER 1 Heron Sniper Rifle"), {"Chinese", "1阶 苍鹭狙击枪"}}) {
        SCOPED_TRACE(language);
        engine::Localization::SetLanguage(language);
        // The details are set after the change of language and anew for each one, so the line is
        // put together from the texts of that language.
        offer.SetInfo(heron);
        offer.Show();
        RunSeconds(2);
        ASSERT_TRUE(IsShown("Popups/OneTimeOffer"));
        EXPECT_EQ(TextAt("Popups/OneTimeOffer/Frame/Body/Content"), line);
        PressBack();
        RunSeconds(1);
    }
    engine::Localization::SetLanguage(gameLanguage);
}

TEST_F(MissionScreensTest, APowerupLessonFreezesTheMissionUntilTheFreeUse) {
    StartGame();
    const auto spotter = User().Inventory().FindUniqueId("Spotter").As<Player::Powerup::PowerupData>();
    // With none in stock, the count of 1 seen during the lesson can only be the free one, and
    // using it must bring the stock back to 0.
    spotter->SetAmount(0);
    Brief();
    // The lesson is placed during the briefing, so it is already waiting when the back press opens
    // the HUD.
    Spawn(
        R"({"name": "Lesson", "components": [{"$type": "Player.Powerup.PowerupTutorial", "_powerupDataId": "Spotter"}]})");
    RunFrames(2);
    PressBack();
    CloseDialog();
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_FALSE(IsShown("Screens/HUD/Fire"));
    EXPECT_EQ(TextAt("Screens/HUD/Powerups/Spotter/Count"), "1");

    // While the lesson waits, another powerup must not react. Only the taught one starts, and its
    // use sets time running and brings back the fire button.
    Click("Screens/HUD/Powerups/Precision");
    EXPECT_FALSE(IsShown("Screens/HUD/Powerups/Precision/Active"));
    Click("Screens/HUD/Powerups/Spotter");
    EXPECT_TRUE(IsShown("Screens/HUD/PowerupFeedback/Spotter"));
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(IsShown("Screens/HUD/Fire"));
    EXPECT_EQ(spotter->Amount(), 0);
    // Using the powerup is not enough to finish the lesson for good: it is marked as done when the
    // mission is won.
    EXPECT_FALSE(spotter->TutorialDone());
    EventManager::ThrowEvent(EventManager::EventType::WinMission);
    EXPECT_TRUE(spotter->TutorialDone());
}

TEST_F(MissionScreensTest, ALessonAnsweredUnderThePauseLeavesTheMissionPausedUntilResumed) {
    StartGame();
    Brief();
    // Without the forced use, closing the dialog is all the lesson asks for, so it ends while the
    // pause screen is still open.
    Spawn(R"({"name": "Lesson", "components": [{"$type": "Player.Powerup.PowerupTutorial", "_powerupDataId": "Spotter",
        "_forceUsePowerup": false}]})");
    RunFrames(2);
    PressBack();
    RunSeconds(1);
    ASSERT_TRUE(IsShown("Popups/Dialog"));
    // The HUD pauses under the dialog; the pause screen leaves the back key to the dialog while it is open.
    PressBack();
    EXPECT_EQ(Screen(), "Paused");
    PressBack();
    EXPECT_EQ(Screen(), "Paused");
    EXPECT_TRUE(IsShown("Popups/Dialog"));
    CloseDialog();
    // The lesson puts back the time it found, but the pause holds.
    EXPECT_EQ(Screen(), "Paused");
    EXPECT_EQ(engine::Time::Scale(), 0);
    // Looks once more after a second, in case the lesson's restored time reaches the game later
    // than the closing of the dialog.
    RunSeconds(1);
    EXPECT_EQ(engine::Time::Scale(), 0);
    PressBack();
    EXPECT_EQ(Screen(), "HUD");
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(MissionScreensTest, TheWantedLessonShowsThePhotoHintAndThenTheTargetHint) {
    StartGame();
    Brief();
    // Created during the briefing, so its hints begin once the HUD opens. The photo hint must be
    // gone when the target hint is up, and a shot removes that one too.
    Make<TutorialWanted>();
    RunFrames(2);
    PressBack();
    ASSERT_TRUE(Appears("Screens/HUD/Messages/WantedPhoto"));
    ASSERT_TRUE(Appears("Screens/HUD/Messages/Wanted"));
    EXPECT_FALSE(IsShown("Screens/HUD/Messages/WantedPhoto"));
    EventManager::ThrowEvent(EventManager::EventType::Fired);
    EXPECT_FALSE(IsShown("Screens/HUD/Messages/Wanted"));
}

TEST_F(MissionScreensTest, HeadshotsFlyIntoTheDailyBarAndAFullBarStartsTheBoost) {
    StartGame();
    App::EnabledHeadshotRewardBoost = true;
    auto& levels = User().Regions()[0]->NormalLevels();
    for (int i = 1; i <= 10; ++i) levels[i]->SetIsCompleted(true);
    const auto boost = App::GetHeadshotRewardBoost();
    ASSERT_TRUE(boost->GetIsEnabled());
    // Starting from 5, the two head shots below bring the bar to 7: the seventh unit is lit and
    // the eighth is not.
    boost->SetCurrentHeadshots(5);
    Play();
    Mission().ComputeHeadshot();
    Mission().ComputeHeadshot();
    RunFrames(3);
    Hud().OnClickToPassLevel();
    ASSERT_TRUE(Appears("Popups/Dialog"));
    EXPECT_EQ(boost->CurrentHeadshots(), 7);
    EXPECT_TRUE(Named("Unit7").IsActiveInHierarchy());
    EXPECT_FALSE(Named("Unit8").IsActiveInHierarchy());

    // Twelve fill the bar. The count then returns to 0, the reward boost runs, and the bar is
    // unavailable while it does.
    boost->SetCurrentHeadshots(12);
    RunSeconds(1);
    EXPECT_EQ(boost->CurrentHeadshots(), 0);
    EXPECT_TRUE(App::GetRewardBoostInteractor()->IsActive());
    EXPECT_FALSE(boost->IsHeadshotBarAvailable());
    EXPECT_TRUE(Named("Boosting").IsActiveInHierarchy());

    const Framework::SaveDocument document = App::CreateGameSaveDocument();
    const auto reloaded = Make<HeadshotRewardBoost>();
    // Loads the saved state into a fresh object, which shows that the start time and the tutorial
    // flag survive by way of the save data and not through the running instance.
    reloaded->Load(boost->Save(document), document);
    EXPECT_EQ(reloaded->StartedAt(), boost->StartedAt());
    EXPECT_TRUE(reloaded->ShowedTutorialPopup());
}

TEST_F(MissionScreensTest, TheVideoOfferIsOffAndNeverMade) {
    StartGame();
    const auto offer = App::GetFinishLevelRewardVideoInteractor();
    Play();
    EXPECT_EQ(offer->MissionsStartedOnSession, 0);
    // Only the range is checked, 5 to 8 with both ends included. The mission just started isn't
    // counted either, and asking for the popup directly is refused as well.
    EXPECT_THAT(offer->NextMissionAfterVideo(), testing::AllOf(testing::Ge(5), testing::Le(8)));
    EXPECT_FALSE(offer->ShouldPresent());
    EXPECT_FALSE(offer->TryShowPopup());
}

TEST_F(MissionScreensTest, TheLentWeaponPopupNamesTheDayAndPicksOneOfThreeTextsByTheSeed) {
    StartGame();
    Play();
    AddFile("Tests/Lending.asset", R"({"$type": "DailyMissionData", "UniqueId": "Lending", "_initialSeed": 100,
        "_levelSequence": [{"_missionInfo": {"_sceneName": "Lending0", "_missionCode": "Lending0"}}]})");
    const auto daily = engine::Resources::Load<DailyMissionData>("Tests/Lending");
    const engine::Ref<WeaponData> heron = engine::Resources::Load<WeaponData>("Items/Weapons/Heron");
    auto& popup = Get<Menu::DailyMissionWeaponPopup>("DailyWeapon");
    // Includes inactive objects, because the labels are read after SetInfo and mostly before the
    // popup is shown.
    const auto text = [&](std::string_view name) {
        return popup.Object()
            .FindDescendant(name)
            ->GetComponentInChildren<engine::TextFace>(engine::Inactive::Include)
            ->Text();
    };
    const auto content = [](int key) {
        return engine::Localization::Get("DailyMissionPopupContent" + std::to_string(key));
    };

    // The seed is the initial one plus the wins, so 100, 101 and 102 pick the texts ending in 2, 3 and 1.
    const struct {
        // The title counts days from one, so it shows the wins plus one. Six wins give the seed
        // 106; 106 modulo 3 is 1, and one more makes text 2, the same as on the first day.
        int wins;
        const char* title;
        int text;
    } cases[] = {{0, "Daily mission: day 1", 2},
                 {1, "Daily mission: day 2", 3},
                 {2, "Daily mission: day 3", 1},
                 {6, "Daily mission: day 7", 2}};
    for (const auto& c : cases) {
        daily->SetNumberOfWins(c.wins);
        popup.SetInfo(daily, heron);
        EXPECT_EQ(text("Title"), c.title);
        EXPECT_EQ(text("Content"), content(c.text));
    }
    // If two keys gave the same text, the comparisons above couldn't tell which one had been
    // picked.
    EXPECT_NE(content(1), content(2));

    // Without a daily level only the weapon changes; the tutorial's own keys then fill both labels.
    const engine::Ref<WeaponData> other = engine::Resources::Load<WeaponData>("Items/Weapons/Thrush");
    popup.SetInfo(nullptr, other);
    EXPECT_EQ(text("Title"), "Daily mission: day 7");
    EXPECT_EQ(text("Content"), content(2));
    popup.SetInfo(std::string("RepetitionMissionTutorialPopTitle"), std::string("RepetitionMissionTutorialContent"));
    EXPECT_EQ(text("Title"), engine::Localization::Get("RepetitionMissionTutorialPopTitle"));
    EXPECT_EQ(text("Content"), engine::Localization::Get("RepetitionMissionTutorialContent"));
    popup.Show();
    RunSeconds(1);
    EXPECT_EQ(text("WeaponName"), other->Title() + " " + other->WeaponCategoryText());
}

TEST_F(MissionScreensTest, TheDailyOfferShowsOnlyTheEarnedTiersPanelWithWholeSecondsAndItsBands) {
    StartGame();
    Play();
    const engine::Ref<WeaponData> heron = engine::Resources::Load<WeaponData>("Items/Weapons/Heron");
    auto& offer = Get<Menu::DailyMissionWeaponOffer>("DailyOffer");
    DailyMission::DailyMissionResult result;
    // 24.9 seconds are cut to 24, not rounded to 25. They lie between the bounds of 15 and 30,
    // which is the middle band: tier 1, with the second discount of the list.
    result.Timeleft = 24.9f;
    result.Tier = 1;
    result.MaxTier = 30;
    result.MinTier = 15;
    result.Discounts = {50, 30, 10};
    result.Discount = 0.3f;
    offer.SetInfo(heron, "Daily mission 3 complete", result);
    // Panels are numbered from 0 by tier, and the label helper below reads the panel of tier 1,
    // the only one left active.
    const auto panel = [&](int tier) { return offer.Object().FindDescendant("Tier" + std::to_string(tier)); };
    const auto text = [&](int band, std::string_view label) {
        return panel(1)
            ->FindChild("Band" + std::to_string(band) + "/" + std::string(label))
            ->GetComponentInChildren<engine::TextFace>()
            ->Text();
    };

    EXPECT_FALSE(panel(0)->IsActiveSelf());
    EXPECT_TRUE(panel(1)->IsActiveSelf());
    EXPECT_FALSE(panel(2)->IsActiveSelf());
    EXPECT_EQ(offer.Object().FindChild("Frame/Header/Title")->GetComponentInChildren<engine::TextFace>()->Text(),
              "Daily mission 3 complete");
    EXPECT_EQ(panel(1)->FindChild("PlayerTime")->GetComponentInChildren<engine::TextFace>()->Text(), "24 sec to spare");
    EXPECT_EQ(text(0, "Time"), "30 sec or more left");
    EXPECT_EQ(text(1, "Time"), "15 to 30 sec left");
    EXPECT_EQ(text(2, "Time"), "15 sec or less left");
    EXPECT_EQ(text(0, "Discount"), "50% off");
    EXPECT_EQ(text(1, "Discount"), "30% off");
    EXPECT_EQ(text(2, "Discount"), "10% off");
}

TEST_F(MissionScreensTest, TheLentWeaponPopupWaitsItsViewTimeInRealTimeAndHidesItsWeaponUnderASecondPopup) {
    StartGame();
    Play();
    auto& popup = Get<Menu::DailyMissionWeaponPopup>("DailyWeapon");
    auto& dialog = Get<Menu::DialogPopup>("Dialog");
    engine::SceneObject& lens = *popup.Object().FindDescendant("Lens");
    popup.SetInfo(nullptr, engine::Resources::Load<WeaponData>("Items/Weapons/Heron"));

    // The game's clock stands still, and the view time of a second still runs on the real one.
    GameTime::SetTimeScale(0);
    popup.Show();
    RunSeconds(0.5);
    // Half a second is less than the view time, so this request to close has no effect and the
    // popup stays.
    popup.OnClose();
    EXPECT_TRUE(popup.Object().IsActiveSelf());
    EXPECT_TRUE(lens.IsActiveSelf());

    // A second popup over it hides the weapon, which comes back when that popup goes.
    dialog.Show();
    RunSeconds(0.5);
    EXPECT_TRUE(dialog.Object().IsActiveSelf());
    EXPECT_FALSE(lens.IsActiveSelf());
    dialog.Object().SetActive(false);
    // The popup needs a moment to notice that nothing covers it any more before its weapon comes
    // back.
    RunSeconds(0.2);
    EXPECT_TRUE(lens.IsActiveSelf());

    // By now 0.5 + 0.5 + 0.2 = 1.2 real seconds have passed since the popup opened, more than its
    // view time of one, so the same call closes it at once.
    popup.OnClose();
    EXPECT_FALSE(popup.Object().IsActiveSelf());
    GameTime::SetTimeScale(1);
}

}  // namespace
