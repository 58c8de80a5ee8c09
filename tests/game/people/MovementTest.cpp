/*
 * Sends walkers, runners and a seeker along their ways in the yard and checks where they are, how
 * fast they go and when they signal. Most tests enter a cast, say "go", let game time pass and
 * then read positions and speeds with some leeway, as the bodies are moved by physics. The curves
 * that paths are made of are tested at the end on plain points, without a scene.
 */
#include <cmath>

#include "engine/assets/Geometry.h"
#include "engine/audio/AudioSource.h"
#include "game/people/CastTest.h"
#include "game/people/movement/FollowPath.h"
#include "game/people/movement/SplineUtils.h"
#include "game/people/movement/WanderWaypoint.h"

class MovementTest : public CastTest {
protected:
    float DistanceOf(std::string_view name, engine::Vector3 point) const {
        // Height is left out, so a point given on the ground serves for a body at any height.
        return engine::Length(engine::Flattened(Named(name).Position() - point));
    }
};

TEST_F(MovementTest, RunnerScreamsGoesRoundTheWallAndVanishesAtTheChainsEnd) {
    Go("Flight");
    EXPECT_TRUE(The<engine::AudioSource>("Screams").IsPlaying());
    EXPECT_LT(SecondsUntil("escaped"), 16);
    EXPECT_LT(DistanceOf("Runner", {20, 0, 30}), 1.1);
    // The runner is switched off and not destroyed, which is why its position could still be read
    // above.
    EXPECT_FALSE(Named("Runner").IsActiveSelf());
}

TEST_F(MovementTest, EachWoundFreezesARunnerAndSlowsThemForGood) {
    Go("Flight");
    RunSeconds(1.5);
    EXPECT_NEAR(SpeedOf("Runner"), 4, 0.1);
    for (int wound = 0; wound < 2; ++wound) {
        Hit(The("Runner"), 1);
        // Half a second after a wound the runner still stands; the next wound falls 0.3 seconds
        // later.
        RunSeconds(0.5);
        EXPECT_EQ(SpeedOf("Runner"), 0);
        RunSeconds(0.3);
    }
    RunSeconds(1.5);
    // Each wound leaves six tenths of the speed: 4 becomes 2.4, and 2.4 becomes 1.44.
    EXPECT_NEAR(SpeedOf("Runner"), 1.44, 0.1);
}

TEST_F(MovementTest, RunnerWithNoWayStandsUntilTheShiftedSpotHasOne) {
    Go("Stranded");
    RunSeconds(4);
    EXPECT_LT(DistanceOf("Runner", {5, 0, 0}), 0.01);
    // The runner must set out by itself within four minutes; the test gives no further signal.
    EXPECT_TRUE(RunUntil([this] { return SpeedOf("Runner") > 1; }, 240));
}

TEST_F(MovementTest, WoundStopsAPathWalkAndAFleeingTargetStaysOnlyCautious) {
    Go("Bolt");
    RunSeconds(2);
    Say("run");
    EXPECT_LT(SecondsUntil("escaped"), 14);
    EXPECT_EQ(The<PersonTarget>("Runner").Awareness(), PersonTarget::AwarenessState::Caution);
    EXPECT_LT(DistanceOf("Runner", {30, 0, -10}), 2.6);

    // A fresh cast, which The now searches. "run" is not said this time, and the runner's flag for
    // awareness on damage is cleared, so the wound alone has to end the walk.
    Go("Bolt");
    *engine::FieldAddress<bool>(The("Runner"), "_increaseAwarenessOnDamage") = false;
    RunSeconds(1);
    Hit(The("Runner"), 1);
    RunSeconds(2);
    EXPECT_LT(SpeedOf("Runner"), 0.01);
}

TEST_F(MovementTest, SeekerRunsToATaggedPersonWhoStillExists) {
    Enter("Seek");
    // Gone before "go" is said, so the seeker chooses when this person no longer exists.
    engine::DestroyNow(&Named("Left"));
    Say("go");
    EXPECT_LT(SecondsUntil("arrived"), 12);
    EXPECT_LT(DistanceOf("Seeker", {3, 0, 20}), 0.7);
}

TEST_F(MovementTest, PathWalkerWaitsChangesPaceAndTurnsBack) {
    Go("Walk");
    EXPECT_NEAR(SecondsUntil("stop"), 5, 0.2);
    // 1.9 seconds after the signal the walker still waits at the stop; 1.6 seconds later it is on
    // its way again at the new pace of 2.
    RunSeconds(1.9);
    EXPECT_LT(DistanceOf("Walker", {5, 0, 0}), 0.15);
    RunSeconds(1.6);
    EXPECT_NEAR(SpeedOf("Walker"), 2, 0.1);
    EXPECT_LT(SecondsUntil("end", 2), 15);
    EXPECT_LT(DistanceOf("Walker", {}), 0.8);
    // The stop is passed once on the way out and once on the way back.
    EXPECT_EQ(Heard("stop"), 2);
}

TEST_F(MovementTest, LoopingWalkerJumpsBackAndResumesWhereItWasStopped) {
    Go("Lap");
    EXPECT_NEAR(SecondsUntil("end"), 2.5, 0.2);
    EXPECT_LT(DistanceOf("Walker", {}), 0.2);
    RunSeconds(1);
    The<Person::FollowPath>("Walker").Disable();
    RunSeconds(3);
    Say("go");
    // A lap takes 2.5 seconds and one second of the second lap was walked before the stop, so
    // about 1.5 remain. The three seconds spent disabled do not count, and a restart from the
    // beginning would take the full 2.5.
    EXPECT_NEAR(SecondsUntil("end", 2), 1.4, 0.2);
}

TEST_F(MovementTest, TargetWalksSlowerAfterRecentFails) {
    RequireDamage(1);
    App::SetDynamicDifficultyEnabled(true);
    // The fails come before the cast enters, so the walker meets them as it starts.
    for (int fail = 0; fail < 3; ++fail) level->Fail();
    Enter("Walk");
    EXPECT_NEAR(The<Person::FollowPath>("Walker").MoveSpeed(), 0.614, 0.001);
    // Speed and wait shrink by the same factor: 0.614 of a wait of 2 is 1.228.
    EXPECT_NEAR(The<Person::FollowPath>("Walker").Waypoints()[1].WaitTime, 1.228, 0.001);
}

TEST_F(MovementTest, StrollerPausesAtWaypointsAndDisablingCancelsThePause) {
    Go("Stroll");
    // Near the waypoint and almost still means that the pause has begun. Disabled now, the walker
    // must not set off when the pause would have ended.
    ASSERT_TRUE(RunUntil([this] { return DistanceOf("Walker", {8, 0, 0}) < 1.5 && SpeedOf("Walker") < 0.3; }));
    The<Person::WanderWaypoint>("Walker").Disable();
    RunSeconds(8);
    EXPECT_LT(DistanceOf("Walker", {8, 0, 0}), 1.6);
}

TEST_F(MovementTest, StrollerStopsAtAWaypointThatLeadsNowhere) {
    Go("DeadEnd");
    RunSeconds(15);
    EXPECT_LT(DistanceOf("Walker", {8, 0, 0}), 2);
    EXPECT_LT(SpeedOf("Walker"), 0.01);
}

TEST_F(MovementTest, WandererIsDrawnIntoItsVolumeAndStaysAboutIt) {
    Go("Mill");
    // Ten seconds to reach the volume; from then on the distance is checked every second, not just
    // at the end.
    RunSeconds(10);
    for (int second = 0; second < 30; ++second) {
        RunSeconds(1);
        EXPECT_LT(DistanceOf("Walker", {-20, 0, -20}), 3.3);
    }
}

TEST_F(MovementTest, AnimatedMovePlaysBackwardsFacingItsMotion) {
    Go("Lift");
    RunSeconds(0.75);
    EXPECT_LT(engine::Distance(Named("Rider").Position(), {1, 0.5f, 0}), 0.01);
    EXPECT_LT(Named("Rider").Forward().x, -0.9);
}

TEST(SplineUtilsTest, SamplesByParameterOrByDistance) {
    using Points = std::vector<engine::Vector3>;
    const Points bend{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    // Two stretches in steps of a half give the parameters 0, 0.5, 1, 1.5 and 2, hence five
    // points.
    const Points halves = SplineUtils::GenerateSplinePoints(bend, 0.5f, false);
    ASSERT_EQ(halves.size(), 5u);
    // Fits a Catmull-Rom curve whose missing point before the first is mirrored to (-4, 0, 0): x
    // is (4 + 0 + 36 - 4) / 16 = 2.25 and z is -4 / 16 = -0.25. The curve swings out a little
    // before the bend but passes through the control point itself.
    EXPECT_EQ(halves[1], engine::Vector3(2.25f, 0, -0.25f));
    EXPECT_EQ(halves[2], bend[1]);
    EXPECT_EQ(SplineUtils::GenerateSplinePoints(Points{bend[0], bend[1]}, 0.1f, true).size(), 2u);

    // The doubled first point makes a stretch without length. Strides vary with the curve, so they
    // are held below 0.25 and not to the 0.1 asked for.
    const Points even = SplineUtils::GenerateSplinePoints(Points{bend[0], bend[0], bend[1], bend[2]}, 0.1f, true);
    for (size_t i = 1; i < even.size(); ++i) EXPECT_LT(engine::Distance(even[i - 1], even[i]), 0.25f) << i;

    // A slow stretch takes one long stride and leaves the rest behind; only a standstill gets a plain step.
    struct Case {
        Points controlPoints;
        float step;
        size_t samples;
    };
    // The counts fit a parameter that moves on by the step divided by the local speed and stops
    // short of the end. A length of 1 with step 0.25 gives 0, 0.25, 0.5 and 0.75, four samples. In
    // the second case the speed at the start is 0.05, so the first stride is 0.1 / 0.05 = 2, past
    // both stretches, and one sample remains of ten units.
    const Case cases[] = {
        {{{0, 0, 0}, {0.05f, 0, 0}}, 0.1f, 1},
        {{{0, 0, 0}, {0.05f, 0, 0}, {10, 0, 0}}, 0.1f, 1},
        {{{0, 0, 0}, {1, 0, 0}}, 0.25f, 4},
        {{{0, 0, 0}, {0.5f, 0, 0}}, 0.5f, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplineUtils::SampleCurve(c.controlPoints, c.step, true).size(), c.samples) << c.controlPoints[1].x;
    // At the doubled point the speed is zero, and dividing by it would give no finite stride. The
    // samples must stay finite and still cover the four units that follow.
    const Points stopped = SplineUtils::SampleCurve(Points{bend[0], bend[0], bend[1]}, 0.1f, true);
    EXPECT_GT(stopped.size(), 30u);
    for (const engine::Vector3& point : stopped) EXPECT_TRUE(std::isfinite(engine::Length(point)));

    engine::Geometry ribbon;
    SplineUtils::GenerateGeometry(halves, ribbon, engine::Up, 2);
    // Five points make four pieces of two triangles each, 4 * 6 = 24 indices. The last point's u
    // is its index over the number of points, 4 / 5 = 0.8, so it does not reach 1.
    EXPECT_EQ(ribbon.indices.size(), 24u);
    EXPECT_FLOAT_EQ(ribbon.uvs.back().x, 0.8f);
    EXPECT_FLOAT_EQ(engine::Distance(ribbon.positions[0], ribbon.positions[1]), 2);
}
