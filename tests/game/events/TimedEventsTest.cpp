/*
 * Runs missions on the simulated clock to check a random countdown with its on-screen box, and the
 * wind while sniping and while paused.
 */
#include "game/events/random/RandomTimedEventThrower.h"
#include "game/people/CastTest.h"

class TimedEventsTest : public CastTest {
protected:
    bool BoxShown() const { return mission->GetHUD()->ShowOnScreenInfo1(); }
};

TEST_F(TimedEventsTest, ARandomCountdownGrowsWithTheTargetsAndShowsOnlyItsLastSeconds) {
    Go("RandomTimer");
    const float length = engine::FindComponent<RandomTimedEventThrower>()->GetTime(0);
    EXPECT_GE(length, 20);
    EXPECT_LE(length, 30);
    // The whole countdown is the drawn length plus 15 s. This stops 10.5 s before its end; one
    // more second leaves 9.5 s and the box showing.
    RunSeconds(length + 15 - 10.5);
    EXPECT_FALSE(BoxShown());
    RunSeconds(1);
    EXPECT_TRUE(BoxShown());
    EXPECT_NEAR(SecondsUntil("up"), 9.5, 0.1);
    EXPECT_FALSE(BoxShown());

    // A fired countdown keeps its time and fires again at once; a cancelled one starts again from nothing.
    Say("go");
    RunFrames(2);
    EXPECT_EQ(Heard("up"), 2);
    Say("off");
    Say("go");
    RunSeconds(5);
    Say("off");
    Say("go");
    EXPECT_NEAR(SecondsUntil("up", 3), length + 15, 0.1);
}

TEST_F(TimedEventsTest, TheWindFollowsItsCurveOnlyWhileSniping) {
    mission->SetWind(1);
    // Paused before the curve's trigger is entered, so the wind must keep its 1 until play
    // resumes.
    mission->OnPause();
    Enter("Gusts");
    EXPECT_EQ(mission->Wind(), 1);
    mission->OnResume();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(mission->Wind(), 0);
}
