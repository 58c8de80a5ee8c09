/*
 * Plays small scripted missions and checks which signals their rules, timers, spawners, goals and
 * barrels give back, and when. A test brings in a cast with Enter or Go, raises signals with Say
 * or hits somebody, runs frames, and then reads the recorded signals, the HUD or the mission. The
 * recorded signals pile up in one shared list, so a test that counts them sees what came earlier
 * too, unless AnswerTo has emptied the list in between.
 */
#include "engine/widgets/text/Localization.h"
#include "game/hud/screens/HUD.h"
#include "game/level/events/Hitable.h"
#include "game/level/events/blasts/Explosion.h"
#include "game/level/events/counters/GoalCounter.h"
#include "game/people/CastTest.h"
#include "game/people/armed/Killer.h"
#include "game/people/movement/FollowPath.h"

class RulesTest : public CastTest {
protected:
    /// What the rules answer to that signal.
    std::vector<std::string> AnswerTo(const std::string& signal) {
        // The list is emptied after the signal is said, so anything recorded while saying it is
        // dropped as well. What is returned arrived within the next two frames.
        Say(signal);
        signals.clear();
        RunFrames(2);
        return signals;
    }
    std::string Box() const {
        return mission->GetHUD()
            ->Object()
            .FindChild("ObjectivePlate/Info1/Value")
            ->GetComponent<engine::TextFace>()
            ->Text();
    }
    // A head shot takes two steps, the hit and then the mission's own head shot count. Four frames
    // follow so that the rules have reacted before the next shot.
    void Shoot(std::string_view name, KillType zone) {
        Hit(The(name), 1e6f, zone);
        if (zone == KillType::Head) mission->ComputeHeadshot();
        RunFrames(4);
    }
};

TEST_F(RulesTest, RulesCountCollectAndCancel) {
    using testing::IsEmpty, testing::UnorderedElementsAre;
    Enter("Rules");
    EXPECT_EQ(Heard("enabled"), 1);
    EXPECT_THAT(AnswerTo("a"), IsEmpty());
    EXPECT_THAT(AnswerTo("c"), IsEmpty());
    EXPECT_THAT(AnswerTo("b"), UnorderedElementsAre("unwanted"));
    // The same signal gets a different answer each time: nothing at first, "all" once "c" has been
    // heard as well, and "nth" from the third on.
    EXPECT_THAT(AnswerTo("a"), UnorderedElementsAre("all", "ready"));
    EXPECT_THAT(AnswerTo("a"), UnorderedElementsAre("nth", "ready"));
    level->Fail();
    EXPECT_THAT(AnswerTo("a"), UnorderedElementsAre("nth", "ready", "retried"));

    Named("Scout").SetPosition({0, 0, Perch.z + 9});
    RunFrames(5);
    EXPECT_EQ(Heard("near"), 1);
}

TEST_F(RulesTest, TimerGrowsWithTheTargetsFreezesInAPauseAndRestartsOnlyAfterACancel) {
    Go("Timer");
    EXPECT_EQ(mission->TargetTime(), 10);
    RunSeconds(5.5);
    Say("go");
    mission->OnPause();
    // The pause outlasts the 10.5 s still to run, so a clock that went on during it would have run
    // out. The whole time is 16 s, of which 5.5 had passed before "go"; that "go" must not start
    // it again.
    RunSeconds(20);
    EXPECT_EQ(Box(), "0:11");
    mission->OnResume();
    EXPECT_NEAR(SecondsUntil("up"), 10.5, 0.1);
    EXPECT_FALSE(mission->GetHUD()->ShowOnScreenInfo1());

    Say("off");
    Say("go");
    EXPECT_NEAR(SecondsUntil("up", 2), 16, 0.1);
}

TEST_F(RulesTest, TimerShowsOnlyItsLastSecondsAndCaptionsByItsKind) {
    Enter("Timer");
    GameScreen::HUD& hud = *mission->GetHUD();
    hud.SetShowOnScreenInfo1(false);
    hud.SetOnScreenInfoCaption("Other");
    const std::string earlier = hud.OnScreenInfoCaption();
    Spawn(R"({"name": "Clocks", "components": [
        {"$type": "TimedAction", "_timedActions": [{"_time": 30, "_showTimer": true,
         "_triggerEvent": {"eventType": "Custom", "parameters": ["act"]}}]},
        {"$type": "TimedEventThrower", "_timedEvents": [{"_time": 10, "_perTargetExtraTime": 2, "_showTimer": true,
         "_remainingTimeToShow": 5, "_triggerEvent": {"eventType": "Custom", "parameters": ["late"]},
         "_eventToThrow": {"eventType": "Custom", "parameters": ["up"]}},
         {"_time": 30, "_showTimer": true, "_triggerEvent": {"eventType": "Custom", "parameters": ["throw"]}}]}]})");
    RunFrames(2);
    Say("act");
    EXPECT_EQ(hud.OnScreenInfoCaption(), earlier);
    Say("throw");
    EXPECT_EQ(hud.OnScreenInfoCaption(), engine::Localization::Get("TimeLeftHud"));

    Say("off");
    hud.SetShowOnScreenInfo1(false);
    Say("late");
    // The time is 10 s plus 2 s for each of three targets, so 16 s. With the last 5 s on show, the
    // clock appears at 11 s: still hidden at 10.8, visible at 11.2.
    RunSeconds(10.8);
    EXPECT_FALSE(hud.ShowOnScreenInfo1());
    RunSeconds(0.4);
    EXPECT_TRUE(hud.ShowOnScreenInfo1());
    EXPECT_NEAR(SecondsUntil("up"), 16 - 11.2, 0.1);
    EXPECT_FALSE(hud.ShowOnScreenInfo1());
}

TEST_F(RulesTest, WaitingStepDoesNotReachTheRetriedMission) {
    Go("LateFailure");
    RunSeconds(1);
    LoadScene("Ground");
    // The mission pointer still refers to the scene before the load, so it has to be fetched again
    // before anything uses it.
    mission = LevelController::Instance();
    ASSERT_TRUE(RunUntil([this] { return mission->GetHUD() && mission->GetPlayer()->GetWeapon(); }));
    RunFrames(3);
    mission->OnStartMission();
    RunSeconds(5);
    EXPECT_TRUE(mission->IsSniping());
}

TEST_F(RulesTest, SpawnerDeliversCountsAndClearsAwayEvenIfTriggeredTwice) {
    Go("Waves");
    Say("go");
    EXPECT_NEAR(SecondsUntil([this] { return mission->TargetCount() == 1; }), 1, 0.1);
    EXPECT_NEAR(SecondsUntil([this] { return mission->TargetCount() == 3; }), 4, 0.1);
    const auto targets = mission->TargetList();
    std::string counts = Box();
    for (const auto& target : targets) {
        EXPECT_EQ(Heard("cleared"), 0);
        Kill(*target->GetComponent<Person::Person>());
        RunFrames(2);
        // The box is read once before the killing and once after each kill, which strings together
        // "3", "2", "1" and "0".
        counts += Box();
    }
    EXPECT_EQ(counts, "3210");
    EXPECT_EQ(Heard("cleared"), 1);
    // A reference to a destroyed object tests as false. The first body has been cleared away by
    // now, the second not yet.
    EXPECT_FALSE(targets[0]);
    EXPECT_TRUE(targets[1]);
}

TEST_F(RulesTest, ASpawnersWaitingStepActsOnWhatItSpawnedLast) {
    Go("LateWaves");
    Say("go");
    // Arrivals at 1 and 3 s; the first arrival's step, 3 s later, finds the step pointed at the second.
    ASSERT_TRUE(RunUntil([this] { return mission->TargetCount() == 2; }));
    const auto targets = mission->TargetList();
    // This stops at about 4.2 s, after the first arrival's step at 4 s and before the second's own
    // at 6 s, so exactly one step has acted.
    RunSeconds(1.2);
    EXPECT_TRUE(targets.at(0)->IsActiveSelf());
    EXPECT_FALSE(targets.at(1)->IsActiveSelf());
}

TEST_F(RulesTest, FlawlessHeadShotsReachAGoalAsLargeAsTheNumberOfTargets) {
    Enter("HeadShots");
    EventManager::ThrowEvent(BusEvent::MissionStart);
    EXPECT_EQ(mission->TargetTime(), 35);
    for (const char* name : {"Mark1", "Mark2", "Mark3"}) Shoot(name, KillType::Head);
    EXPECT_THAT(signals, testing::ElementsAre("Underway", "goal"));
}

TEST_F(RulesTest, BodyShotCanMakeTheHeadShotGoalImpossible) {
    Enter("HeadShots");
    EventManager::ThrowEvent(BusEvent::MissionStart);
    // With three marks and a goal of three head shots, one body kill leaves two at best, so the
    // verdict comes without waiting for the others.
    Shoot("Mark1", KillType::Body);
    EXPECT_THAT(signals, testing::ElementsAre("Underway", "impossible"));
}

TEST_F(RulesTest, KillGoalRepeatsItsActionsUntilTheMissionEnds) {
    Enter("Kills");
    EventManager::ThrowEvent(BusEvent::MissionStart);
    for (const char* name : {"Mark1", "Mark2", "Mark3"}) Shoot(name, KillType::Head);
    EXPECT_EQ(Heard("goal"), 2);
    EXPECT_LT(SecondsUntil("late", 5), 3.2);
    EventManager::ThrowEvent(BusEvent::FailMission);
    RunSeconds(1);
    // Five were heard before the failure. Allowing two more leaves room for one already on its way
    // but not for a repeat that carries on.
    EXPECT_LE(Heard("late"), 7);
}

TEST_F(RulesTest, RetryHelpNeedsAnAdequateWeapon) {
    App::SetDynamicDifficultyEnabled(true);
    level->Fail();
    level->Fail();
    RequireDamage(1e6f);
    Enter("Retry");
    EXPECT_EQ(The<Person::FollowPath>("Walker").MoveSpeed(), 1);
    EXPECT_TRUE(cast->FindChild("Obstacle"));

    // Only the demanded damage differs from the first round; the two failures still stand. The
    // help therefore has to come from the weapon now being good enough.
    RequireDamage(1);
    Enter("Retry");
    EXPECT_FLOAT_EQ(The<Person::FollowPath>("Walker").MoveSpeed(), 0.64f);
    EXPECT_FLOAT_EQ(The<Person::Killer>("Walker").KillPlayerDelay(), 5.5f);
    EXPECT_FALSE(cast->FindChild("Obstacle"));
}

TEST_F(RulesTest, BarrelExplodesOnItsLastHitAndSparesOtherBarrels) {
    RequireDamage(30);
    Enter("Barrels");
    Hitable& barrel = The<Hitable>("Barrel");
    for (int hit = 0; hit < 2; ++hit) {
        // Checked at the start of both passes, so the second pass proves that the first hit did
        // not set off the explosion.
        EXPECT_TRUE(The("Inside").IsAlive());
        barrel.Takehit(30, {}, engine::Up, engine::Forward);
        RunFrames(2);
        barrel.DoFeedBack();
    }
    EXPECT_FALSE(The("Inside").IsAlive());
    EXPECT_TRUE(The("Outside").IsAlive());
    EXPECT_TRUE(The<Hitable>("Crate").Destroyed());
    EXPECT_EQ(The<Hitable>("Neighbour").HitPoints(), 30);
    EXPECT_FALSE(Named("Barrel").IsActiveSelf());
}
