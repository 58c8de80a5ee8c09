#include <map>

#include "engine/widgets/core/TextFace.h"
#include "game/arena/ArenaTest.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/arena/match/PVPKillDownTipControl.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayUserInfoPopup.h"
#include "game/arena/match/PVPPlayer.h"
#include "game/arena/match/PVPSettle.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/screens/HUD.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/ui/windows/PanelControl.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"

namespace arena_match_test {

/// A match started from the lobby, past its briefing.
struct ArenaMatch : MenusTest, StandInRanks {
    void SetUp() override {
        engine::JavaBridge::Install<platform::OfflinePublisher>();
        ServeOn(services.web);
        StartGame();
    }
    void StartMatch() {
        User().SetPVPEnergy(User().MaxPVPEnergy());
        PanelControl::Instance()->_pvpReady->Show();
        RunSeconds(1);
        PanelControl::Instance()->_pvpReady->OnClickToMatch();
        ASSERT_TRUE(RunUntil(
            [] {
                const auto match = PVPLevelController::Instance();
                return match && match->IsSniping() && !App::ChangingScene();
            },
            60));
    }
    static PVPLevelController& Match() { return *PVPLevelController::Instance(); }
};

TEST_F(ArenaMatch, TheKillFeedShowsTwoLinesAtATimeEachForThreeSeconds) {
    StartMatch();
    const auto feed =
        PanelControl::Instance()->Object().GetComponentInChildren<PVPKillDownTipControl>(engine::Inactive::Include);
    ASSERT_TRUE(feed);
    // Three kills at once, told apart by their scores, among those of the match itself.
    GameScreen::HUD& hud = *PanelControl::Instance()->Object().GetComponentInChildren<GameScreen::HUD>();
    for (const int score : {7, 8, 9}) hud.ShowPVPKillDownTip(nullptr, nullptr, score);
    std::map<std::string, double> seenFor;
    size_t mostAtOnce = 0;
    for (double time = 0; time < 15; time += FrameSeconds) {
        RunFrames();
        size_t visible = 0;
        for (const auto& line : feed->Object().GetComponentsInChildren<PVPKillDownTipLabel>()) {
            if (!line->Object().IsActiveInHierarchy()) continue;
            ++visible;
            const std::string text = line->Object().GetComponentInChildren<engine::TextFace>()->Text();
            for (const char* mine : {"+7", "+8", "+9"}) {
                if (text.ends_with(mine)) seenFor[mine] += FrameSeconds;
            }
        }
        mostAtOnce = std::max(mostAtOnce, visible);
    }
    EXPECT_EQ(mostAtOnce, 2);
    ASSERT_EQ(seenFor.size(), 3);
    for (const auto& [score, seconds] : seenFor) EXPECT_NEAR(seconds, 3, 0.1) << score;
}

TEST_F(ArenaMatch, OnlyAResumeAfterAPauseInTheMatchTakesTheTimeAwayFromTheClock) {
    // Paused before the match, resumed in it: the match saw no pause, so the clock keeps its time.
    world->SetPaused(true);
    StartMatch();
    RunSeconds(3);
    float before = Match().TimeLeft();
    world->SetPaused(false);
    RunFrames();
    EXPECT_NEAR(Match().TimeLeft(), before, 0.1f);

    // Time in the background counts against the match, on top of the frames that ran meanwhile.
    before = Match().TimeLeft();
    world->SetPaused(true);
    RunSeconds(5);
    world->SetPaused(false);
    EXPECT_LT(Match().TimeLeft(), before - 9.5f);
}

TEST_F(ArenaMatch, APlayerWithoutAWeaponStillGetsTheWeakestTemplatesHealth) {
    StartMatch();
    for (const auto& weapon : User().AllWeapons()) weapon->SetAmount(0);
    EXPECT_EQ(Match().GetHaveGunMaxLv(), 0);
    EXPECT_GT(Match().GetPlayerHp(), 0);
}

// The purchase itself, with 49 and 50 diamonds, is played by the scenario arena-paid-relive.
TEST_F(ArenaMatch, TheRelivePopupBuysNothingOnceTheFreeReliveHasCome) {
    StartMatch();
    User().SetHardCurrency(100);
    auto& popup = *PanelControl::Instance()->_pvpPlayUserInfoPopup;
    // The player stands: the relive form lingers a moment after the free relive.
    ASSERT_FALSE(Match().IsPlayerWaitingToRelive());
    popup.Show(true, 5);
    RunSeconds(0.1);
    popup.OnClickToRelive();
    RunSeconds(1);
    EXPECT_EQ(User().HardCurrency(), 100);
    EXPECT_FALSE(Match().IsPlayerWaitingToRelive());
}

TEST_F(ArenaMatch, TheResultShowsAnInterstitialToPlayersOfTheAdSegmentsOnly) {
    StartMatch();
    auto& payer = *UserAppraiseScoreManager::Instance();
    auto& result = *PanelControl::Instance()->_pvpSettle;
    for (const auto& [score, segment, shown] : {std::tuple{100, UserScoreGrade::默认付费用户, false},
                                                {50, UserScoreGrade::纯广告用户, true},
                                                {10, UserScoreGrade::强弹用户, true}}) {
        UPlayerUtils::Save(UserAppraiseScoreManager::SavingUserScore, score);
        payer.ReadUserScore();
        payer.UpdateUserScoreGrade();
        ASSERT_EQ(payer.GetUserScoreGrade(), segment);
        result.Object().SetActive(true);
        RunSeconds(1);
        EXPECT_EQ(engine::SceneObject::Find("VideoCard") != nullptr, shown) << score;
        if (const auto card = engine::SceneObject::Find("VideoCard/Skip")) {
            Tap(engine::Vector2(card->Position()));
            RunSeconds(1);
        }
        ASSERT_FALSE(engine::SceneObject::Find("VideoCard"));
        result.Object().SetActive(false);
        RunFrames();
    }
}

}  // namespace arena_match_test
