/*
 * Plays the shooting range inside its real scene, driving a small range with known measurements
 * that is spawned next to the scene's own. The fixture brings the mission to its briefing, after
 * which a test spawns the range, starts it with a mission event and waits until the targets can be
 * hit. Hits are made by calling the target's handlers directly, and the outcome is read from the
 * target, the current wave and the mission's headshot count. Time passes only through the frame
 * and second helpers, so the order of starting, arming and hitting matters.
 */
#include "game/content/levels/RegionData.h"
#include "game/events/generated/RepetitionLevelData.h"
#include "game/events/range/RangeControl.h"
#include "game/events/range/RangeTarget.h"
#include "game/mission/LevelController.h"
#include "support/AppTest.h"

namespace range_test {

/// The range's scene, with a range of its own beside the authored one.
struct Range : AppTest {
    void SetUp() override {
        MountFixtures();
        Launch();
        // The mission this level offers depends on its number of wins, so wins are added until the
        // code is the range's. The scene name is read only after that.
        const auto level = User().Regions()[0]->RepetitionLevels()[0].As<RepetitionLevelData>();
        while (level->MissionCode() != "GenShootingRange") level->SetNumberOfWins(level->NumberOfWins() + 1);
        App::SetCurrentLevel(level);
        // The controller's level is set before the scene loads, so it is already in place when the
        // mission starts up.
        LevelController::Data = level;
        LoadScene(level->SceneName());
        mission = LevelController::Instance();
        ASSERT_TRUE(RunUntil([&] { return mission->State() == LevelController::LevelState::Briefing; }));
    }

    /// One lane of 10 across, 50 ahead of the eye and level with it, with targets 2 apart in depth.
    engine::Ref<RangeControl> OneLane(float movingChance = 0) {
        // An amplitude of 10 means 5 to either side of the start position. The wave size runs from
        // 3 up to but not including 6. A moving chance of 0 gives standing targets only, and 1
        // makes them all move, always at speed 2 because both ends of the speed range are equal.
        const auto range = Spawn(R"({"name": "TestRange", "components": [{"$type": "RangeControl",
            "_lanes": [{"Amplitude": 10, "Distance": 50, "Height": 0}], "_waveSize": {"Min": 3, "Max": 6},
            "_targetSpacing": 2, "_targetPrefab": "Missions/Range/Target", "_movingChance": )" +
                                 std::to_string(movingChance) + R"(, "_movingTargetSpeed": {"Min": 2, "Max": 2},
            "_height": {"Min": 0, "Max": 0}}]})")
                               ->GetComponent<RangeControl>();
        RunFrames(1);
        return range;
    }
    static void Start(RangeControl& range) {
        EventManager::Event start;
        // The event is handed straight to the given range, so nothing here depends on how events
        // are distributed.
        start.eventType = EventManager::EventType::MissionStart;
        range.HandleNotifEvent(start);
    }
    static engine::Ref<RangeTarget> TargetOf(const engine::Ref<engine::SceneObject>& object) {
        return object->GetComponent<RangeTarget>();
    }
    /// Until every target of the wave stands.
    void Armed(const RangeControl& range) {
        ASSERT_TRUE(RunUntil([&] {
            return std::ranges::all_of(range.CurrentWave(), [](const auto& o) { return TargetOf(o)->IsCanHit(); });
        }));
    }

    engine::Ref<LevelController> mission;
};

TEST_F(Range, WavesComeOnlyOnceTheMissionStartsAndLineUpBehindEachOtherInTheirLane) {
    const auto range = OneLane();
    RunFrames(2);
    EXPECT_TRUE(range->CurrentWave().empty());
    Start(*range);
    RunFrames(1);
    ASSERT_FALSE(range->CurrentWave().empty());

    std::set<size_t> sizes;
    // Sizes are random, so many waves are drawn to see each of them. If the three are equally
    // likely, the chance of missing a particular one in 60 draws is (2/3)^60, practically nil.
    for (int wave = 0; wave < 60; ++wave) {
        range->NewWave();
        const auto& targets = range->CurrentWave();
        sizes.insert(targets.size());
        for (size_t i = 0; i < targets.size(); ++i) {
            const engine::Vector3 offset = targets[i]->Position() - range->StartPosition();
            EXPECT_GE(offset.x, -5);
            EXPECT_LE(offset.x, 5);
            EXPECT_NEAR(offset.y, 0, 1e-3f);
            // Depth grows by the spacing of 2 up to the fourth target and then stops: 50, 52, 54,
            // 56, and 56 again for a fifth.
            EXPECT_NEAR(offset.z, 50 + 2 * static_cast<float>(std::min<size_t>(i, 3)), 1e-3f) << i;
            EXPECT_FALSE(TargetOf(targets[i])->Moving());
        }
    }
    EXPECT_EQ(sizes, (std::set<size_t>{3, 4, 5}));
}

TEST_F(Range, AHeadOrAHighHitOrTwoLowHitsFellAStandingTargetAndOnlyAHeadHitCountsAHeadShot) {
    const auto range = OneLane();
    Start(*range);
    RunFrames(1);
    const auto& wave = range->CurrentWave();
    ASSERT_GE(wave.size(), 3u);
    const auto head = TargetOf(wave[0]), low = TargetOf(wave[1]), mixed = TargetOf(wave[2]);

    // Still rising: nothing counts.
    head->OnHeadHit();
    low->OnBodyHitLow();
    RunFrames(2);
    EXPECT_FALSE(head->IsDisabled());
    // Both counters are added, so a headshot that is registered but not yet counted would also
    // show up.
    EXPECT_EQ(mission->Headshots() + mission->UncountedHeadshots(), 0);
    Armed(*range);

    // The second hit lands on a target that is already falling and must not add another headshot.
    head->OnHeadHit();
    head->OnHeadHit();
    RunFrames(3);
    EXPECT_TRUE(head->IsDisabled());
    EXPECT_EQ(mission->Headshots(), 1);

    // This target was also hit low while rising. That hit was not remembered, otherwise this one
    // would be the second and fell it.
    low->OnBodyHitLow();
    EXPECT_FALSE(low->IsDisabled());
    low->OnBodyHitLow();
    EXPECT_TRUE(low->IsDisabled());
    // One low hit alone is not enough, as shown above, so it is the high one that fells this
    // target.
    mixed->OnBodyHitLow();
    mixed->OnBodyHitHigh();
    EXPECT_TRUE(mixed->IsDisabled());
    RunFrames(3);
    EXPECT_EQ(mission->Headshots(), 1);
}

TEST_F(Range, TheNextWaveComesTheFrameAfterTheLastTargetHasBeenDownForItsFeedbackTime) {
    const auto range = OneLane();
    Start(*range);
    RunFrames(1);
    Armed(*range);
    // A copy, not a reference, since the range replaces its current wave and the later comparisons
    // need the old one.
    const auto first = range->CurrentWave();
    for (const auto& target : first) TargetOf(target)->OnBodyHitHigh();
    // The targets stay up for feedback for a time between these two steps: after 0.45 seconds the
    // old wave is still there, and by about 0.55 seconds plus one frame it has been replaced.
    RunSeconds(0.45);
    EXPECT_EQ(range->CurrentWave(), first);
    EXPECT_TRUE(first.back()->IsActiveSelf());
    RunSeconds(0.1);
    RunFrames(1);
    EXPECT_NE(range->CurrentWave(), first);
    EXPECT_FALSE(range->CurrentWave().empty());
}

TEST_F(Range, AMovingTargetStaysWithinItsLaneAndItsSpeedAndTurnsAtEachEnd) {
    const auto range = OneLane(1);
    Start(*range);
    RunFrames(1);
    for (const auto& object : range->CurrentWave()) {
        const auto target = TargetOf(object);
        ASSERT_TRUE(target->Moving());
        // Positions are taken relative to the range's start, so the lane runs from -5 to 5. The
        // target must begin between its own two turning points, and these must lie inside the
        // lane.
        const float x = object->Position().x - range->StartPosition().x;
        EXPECT_LE(target->MinPosition().x - range->StartPosition().x, x + 1e-4f);
        EXPECT_GE(target->MaxPosition().x - range->StartPosition().x, x - 1e-4f);
        EXPECT_GE(target->MinPosition().x - range->StartPosition().x, -5 - 1e-4f);
        EXPECT_LE(target->MaxPosition().x - range->StartPosition().x, 5 + 1e-4f);
    }
    const auto object = range->CurrentWave()[0];
    const auto target = TargetOf(object);
    // A lane too narrow to be worth watching turns quickly; give it room.
    target->SetMoving(range->StartPosition().x - 5, range->StartPosition().x + 5, 2);
    float previous = object->Position().x;
    int turns = 0;
    bool right = target->MovingRight();
    // Crossing the full 10 units at speed 2 takes 5 seconds, so the run must be long enough for at
    // least two turns.
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames(1);
        const float x = object->Position().x;
        EXPECT_LE(std::abs(x - previous), 2 * FrameSeconds + 1e-3f);
        EXPECT_GE(x, target->MinPosition().x - 1e-3f);
        EXPECT_LE(x, target->MaxPosition().x + 1e-3f);
        if (target->MovingRight() != right) {
            ++turns;
            right = target->MovingRight();
            // A target that now moves right has just come from the left end, so its distance is
            // measured from the minimum, and the other way round. It may turn slightly before the
            // end, within TurnMargin.
            const float end = right ? target->MinPosition().x : target->MaxPosition().x;
            EXPECT_LT(std::abs(x - end), RangeTarget::TurnMargin + 1e-3f);
        }
        previous = x;
    }
    EXPECT_GE(turns, 2);
}

}  // namespace range_test
