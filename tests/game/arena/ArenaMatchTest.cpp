#include <map>

#include "engine/core/NumberText.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/widgets/core/TextFace.h"
#include "game/arena/ArenaTest.h"
#include "game/arena/PVPDataManager.h"
#include "game/arena/lobby/NotEnoughPVPEnergy.h"
#include "game/arena/lobby/PVPReady.h"
#include "game/arena/match/PVPKillDownTipControl.h"
#include "game/arena/match/PVPKiller.h"
#include "game/arena/match/PVPLevelController.h"
#include "game/arena/match/PVPPlayUserInfoPopup.h"
#include "game/arena/match/PVPPlayer.h"
#include "game/arena/match/PVPSettle.h"
#include "game/content/weapons/WeaponData.h"
#include "game/hud/screens/HUD.h"
#include "game/mission/aim/CameraMovement.h"
#include "game/mission/weapon/CharacterShooter.h"
#include "game/offers/UserAppraiseScoreManager.h"
#include "game/store/buy/BuyConfirmation.h"
#include "game/ui/windows/PanelControl.h"
#include "platform/publisher/OfflinePublisher.h"
#include "support/MenusTest.h"
#include "support/SentPages.h"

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

// A save that lost its selected weapon, or a last weapon that expired, leaves the match with none.
TEST_F(ArenaMatch, APlayerWithoutAWeaponComesBackAfterTheFreeRelive) {
    User().SetSelectedWeapon(nullptr);
    StartMatch();
    ASSERT_FALSE(Match().PlayerWeapon());
    PVPPlayer& player = *Match()._pvpPlayer;
    player.DeadTest();
    ASSERT_TRUE(player.dead);
    RunSeconds(6);
    EXPECT_FALSE(player.dead);
    EXPECT_FALSE(Match().IsPlayerWaitingToRelive());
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

// The refill of the arena energy and the instant relive each send their own page with the diamonds they cost.
TEST_F(ArenaMatch, TheArenaSellsUnderItsOwnPages) {
    const test::SentPages sent;
    User().SetHardCurrency(1000);
    User().SetPVPEnergy(0);
    auto& energy = *PanelControl::Instance()->_notEnoughPVPEnergyPopup;
    energy.Show(true, 0);
    RunSeconds(1);
    energy.OnClickToBuyEnergy();
    RunSeconds(1);
    // Its confirmation has no page of its own.
    ASSERT_TRUE(IsShown("Popups/Confirmation"));
    At("Popups/Confirmation").GetComponent<Menu::BuyConfirmation>()->ConfirmPurchase();
    RunSeconds(1);
    EXPECT_GT(User().PVPEnergy(), 0);
    EXPECT_THAT(sent.spendings, testing::ElementsAre(28));

    StartMatch();
    Match()._pvpPlayer->DeadTest();
    ASSERT_TRUE(RunUntil([] { return PVPLevelController::Instance()->IsPlayerWaitingToRelive(); }, 5));
    RunSeconds(0.5);
    PanelControl::Instance()->_pvpPlayUserInfoPopup->OnClickToRelive();
    RunSeconds(1);
    EXPECT_FALSE(Match().IsPlayerWaitingToRelive());
    EXPECT_THAT(sent.spendings, testing::ElementsAre(28, 29));
}

TEST_F(ArenaMatch, EachOpponentKnowsWhetherItsBodyIsSeenAndItsAnimatorFindsIt) {
    StartMatch();
    std::vector<engine::Ref<PVPKiller>> opponents;
    for (const auto& fighter : Match().Fighters()) {
        if (const auto opponent = engine::Ref<PVPManBase>(fighter).As<PVPKiller>()) opponents.push_back(opponent);
    }
    ASSERT_EQ(opponents.size(), 7);
    for (const auto& opponent : opponents) {
        const auto body = opponent->Object().GetComponentInChildren<engine::SkinnedMeshRenderer>();
        ASSERT_TRUE(body);
        const auto seen = body->GetComponent<PVPManInCamera>();
        ASSERT_TRUE(seen);
        EXPECT_EQ(seen->mPVPKiller.Get(), opponent.Get());
        body->VisibilityChanged(true);
        EXPECT_TRUE(seen->isShow);
        body->VisibilityChanged(false);
        EXPECT_FALSE(seen->isShow);
    }

    // Taking aim enters an arena state, whose behaviour finds the opponent above the animator.
    const auto found = [&] {
        return std::ranges::any_of(opponents, [](const auto& opponent) {
            const auto animator = opponent->Object().template GetComponentInChildren<engine::Animator>();
            const auto action = animator ? animator->template GetComponent<PVPKillerAnimAction>() : nullptr;
            return action && action->_mPVPKiller.Get() == opponent.Get();
        });
    };
    EXPECT_TRUE(RunUntil(found, 60));
}

TEST_F(ArenaMatch, AnOpponentIsOnScreenByTheRealSizeOfTheView) {
    StartMatch();
    engine::Screen::SetSize(2400, 1080);
    const auto camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    engine::Ref<PVPKiller> opponent;
    for (const auto& fighter : Match().Fighters()) {
        if (!opponent) opponent = engine::Ref<PVPManBase>(fighter).As<PVPKiller>();
    }
    ASSERT_TRUE(opponent);
    // Right of where a 1280-wide view would end, in open air in front of the player.
    const auto inView = [&](float x) {
        opponent->Object().SetPosition(camera->ScreenToWorldPoint({x, 300, 12}));
        RunFrames(31);
        return std::ranges::count(Match().manInScreenList, engine::Ref<PVPManBase>(opponent)) == 1;
    };
    EXPECT_TRUE(inView(1800));
    EXPECT_FALSE(inView(2500));
}

TEST_F(ArenaMatch, TheResultShowsAnInterstitialOnlyToPlayersOfForcedAds) {
    constexpr std::string_view kInterstitial = "ShowAdAndVideo>>>28";
    StartMatch();
    Match().PVPEnd();
    RunSeconds(1);
    const auto result = PanelControl::Instance()->_pvpSettle;
    ASSERT_TRUE(result->Object().IsActiveInHierarchy());
    EXPECT_FALSE(Logged(kInterstitial));

    // By payer score: the forced-ads segment that also pays sees none; ads alone and forced ads alone do.
    const std::pair<int, bool> segments[] = {{25, false}, {50, true}, {0, true}};
    for (const auto& [score, shown] : segments) {
        UPlayerUtils::Save(UserAppraiseScoreManager::SavingUserScore, score);
        UserAppraiseScoreManager::Instance()->ReadUserScore();
        UserAppraiseScoreManager::Instance()->UpdateUserScoreGrade();
        result->Object().SetActive(false);
        result->Object().SetActive(true);
        RunFrames();
        EXPECT_EQ(Logged(kInterstitial), shown)
            << engine::EnumName(UserAppraiseScoreManager::Instance()->GetUserScoreGrade());
    }
}

TEST_F(ArenaMatch, TheResultAddsUpToTheCoinsThatArePaid) {
    StartMatch();
    PVPPlayer& player = *Match()._pvpPlayer;
    player.killNum = 3;
    player.headShotNum = 2;
    player.heartShotNum = 1;
    const int coins = User().SoftCurrency();
    Match().PVPEnd();
    RunSeconds(8);
    root = PanelControl::Instance()->_pvpSettle->Object();
    const auto shown = [this](std::string_view line) {
        std::string text = TextAt(fmt::format("Plate/Rewards/{}/Value", line));
        std::erase(text, ',');
        return engine::ParseInt(text);
    };
    const int total = shown("Total");
    EXPECT_EQ(total, shown("Mission") + shown("Head") + shown("Heart"));
    EXPECT_EQ(User().SoftCurrency() - coins, total);
}

// A new player at 0 who comes last loses nothing, since the score reads as never below 0: the result says so.
TEST_F(ArenaMatch, ALastPlaceFromNothingShowsNoChange) {
    StartMatch();
    UPlayerUtils::Save("SavePVPScore", 0);
    int score = 10;
    for (const auto& fighter : Match().Fighters()) fighter->score = score++;
    Match()._pvpPlayer->score = 0;
    Match().PVPEnd();
    RunSeconds(8);
    root = PanelControl::Instance()->_pvpSettle->Object();
    EXPECT_EQ(TextAt("Plate/Rank/Place"), "8/8");
    EXPECT_EQ(TextAt("Plate/Rank/Change"), "0");
    EXPECT_EQ(PVPDataManager::Instance()->GetPVPScore(), 0);
}

// Longer in the background than the match has left: the first frame back ends it, once, with the player ranked among
// the fighters by score; the clock then runs on below zero and nothing is counted again.
TEST_F(ArenaMatch, TheClockEndsTheMatchOnceAfterALongTimeInTheBackground) {
    StartMatch();
    const auto& fighters = Match().Fighters();
    ASSERT_EQ(fighters.size(), 8);
    for (const auto& fighter : fighters) fighter->score = 0;
    fighters.at(0)->score = 100;  // the player
    fighters.at(3)->score = 300;
    PVPDataManager& arena = *PVPDataManager::Instance();
    const int wins = arena.GetPVPWinNum();
    const int exp = arena.GetPVPPlayExp();
    const auto uploads = [this] {
        return std::ranges::count_if(services.web.queries,
                                     [](const auto& query) { return query.url.ends_with("/ranks/setRanks?"); });
    };
    const auto uploadsBefore = uploads();

    world->SetPaused(true);
    world->Frame(Match().TimeLeft() + 10);
    world->SetPaused(false);
    EXPECT_FALSE(Match().IsEnd());
    RunFrames();
    ASSERT_TRUE(Match().IsEnd());
    EXPECT_EQ(Match().myRank, 2);
    EXPECT_FALSE(Match().GetPlayer()->GetCameraMovement()->IsEnabled());

    const float left = Match().TimeLeft();
    RunSeconds(3);
    EXPECT_LT(Match().TimeLeft(), left - 2.5f);
    EXPECT_EQ(arena.GetPVPWinNum(), wins + 1);
    EXPECT_EQ(arena.GetPVPPlayExp(), exp + 1);
    EXPECT_EQ(uploads(), uploadsBefore + 1);
    EXPECT_TRUE(PanelControl::Instance()->_pvpSettle->Object().IsActiveInHierarchy());
}

}  // namespace arena_match_test
