/*
 * Starts routines on a component and checks when they resume and what ends them. The routines
 * write into the trace that Probe keeps, so one string shows how waits of different kinds
 * interleave, and in the scene load also how they mix with the steps of probes. Frames are run by
 * hand, which makes the moment of each entry exact.
 */
#include "Probe.h"

namespace routine_test {

using namespace engine;

class Runner : public Component {
public:
    // Notes its name after each wait and has no end of its own, so the notes count the waits that
    // ended. It takes a function because every round needs a new wait, and takes it by value
    // because the routine outlives the call that made it.
    Routine Each(std::string name, std::function<Wait()> wait) {
        for (;;) {
            AWAIT(wait());
            Probe::Note(name);
        }
    }
    Routine Once(std::string name, float seconds) {
        // "<" marks the start and ">" the end of the wait, so a routine that was cut off leaves
        // only the first.
        Probe::Note(name + "<");
        AWAIT(Seconds(seconds));
        Probe::Note(name + ">");
    }
    Routine Nest() {
        AWAIT(Once("inner", 0));
        // Awaiting a handle waits for a separate routine, which goes on when this one is stopped.
        AWAIT(StartRoutine(Once("started", 1)));
        Probe::Note("outer");
    }
    Routine Do(std::function<void()> action) {
        // Lives across the wait and is read after the action, so it shows that the routine's
        // locals survive an action that ends the routine or destroys its owner.
        const auto local = std::make_shared<std::string>("kept");
        AWAIT(NextFrame());
        action();
        Probe::Note(*local);
        // A routine that the action ended must stop here and never write "later".
        AWAIT(NextFrame());
        Probe::Note("later");
    }
    Routine Load(std::string scene) {
        AWAIT(Scenes::Load(scene));
        Probe::Note("loaded");
    }
};

class Routines : public EngineTest {
protected:
    Ref<Runner> runner = Make<Runner>();
};

TEST_F(Routines, ResumeByPhaseThenInTheOrderTheyWaited) {
    runner->StartRoutine(runner->Each("end", EndOfFrame));
    runner->StartRoutine(runner->Each("zero", [] { return Seconds(0); }));
    runner->StartRoutine(runner->Each("frame", NextFrame));
    runner->StartRoutine(runner->Each("physics", NextPhysicsStep));
    RunFrames(2);
    // The phase decides first: "end" was started first and comes last, "physics" was started last
    // and comes first. "zero" and "frame" share a phase and keep the order in which they began to
    // wait.
    EXPECT_EQ(Probe::TakeTrace(), "physics zero frame end physics zero frame end");
}

TEST_F(Routines, AtTimeScaleZeroOnlyScaledWaitsAndPhysicsStop) {
    Time::SetScale(0);
    runner->StartRoutine(runner->Each("scaled", [] { return Seconds(0.01f); }));
    runner->StartRoutine(runner->Each("real", [] { return RealSeconds(0.05f); }));
    runner->StartRoutine(runner->Each("physics", NextPhysicsStep));
    runner->StartRoutine(runner->Each("end", EndOfFrame));
    RunFrames(2);
    // The wait in real time ends in the second frame, ahead of that frame's end.
    EXPECT_EQ(Probe::TakeTrace(), "end real end");
}

TEST_F(Routines, AWaiterGoesOnInTheFrameItsRoutineEnds) {
    const RoutineHandle outer = runner->StartRoutine(runner->Nest());
    // A routine runs to its first wait inside StartRoutine, before any frame.
    EXPECT_EQ(Probe::TakeTrace(), "inner<");
    // The inner wait of 0 seconds takes one frame, and the wait of one second that follows is
    // still not over at the fortieth.
    RunFrames(40);
    EXPECT_EQ(Probe::TakeTrace(), "inner> started<");
    RunFrames();
    // Both notes fall in the same frame: the waiting routine does not lose a frame when the one it
    // waits for ends.
    EXPECT_EQ(Probe::TakeTrace(), "started> outer");
    EXPECT_TRUE(outer.IsDone());
}

TEST_F(Routines, StoppingOneLeavesThoseItStarted) {
    const RoutineHandle outer = runner->StartRoutine(runner->Nest());
    RunFrames();
    outer.Stop();
    RunSeconds(2);
    // "outer" is missing, while the routine that it had started runs to its end.
    EXPECT_EQ(Probe::TakeTrace(), "inner< inner> started< started>");
}

TEST_F(Routines, SurviveDisablingButNotDeactivation) {
    runner->StartRoutine(runner->Each("tick", NextFrame));
    runner->SetEnabled(false);
    RunFrames();
    runner->Object().SetActive(false);
    // On an inactive object the routine is over before it begins, without even a "never<" in the
    // trace.
    EXPECT_TRUE(runner->StartRoutine(runner->Once("never", 0)).IsDone());
    runner->Object().SetActive(true);
    RunFrames();
    // The one tick came while the component was disabled. Activating the object again does not
    // bring the routine back.
    EXPECT_EQ(Probe::TakeTrace(), "tick");
}

TEST_F(Routines, EndedFromInsideTheyRunToTheirNextWait) {
    // These act on the fixture's runner at the time they are called, so they reach the new one
    // that each round makes after the last was stopped or destroyed.
    const std::function<void()> endings[] = {[&] { runner->StopAllRoutines(); },
                                             [&] { runner->Object().SetActive(false); }, [&] { DestroyNow(runner); },
                                             [&] { DestroyNow(&runner->Object()); }};
    for (const auto& ending : endings) {
        runner = Make<Runner>();
        runner->StartRoutine(runner->Do(ending));
        RunFrames(3);
        EXPECT_EQ(Probe::TakeTrace(), "kept");
    }
}

TEST_F(Routines, AMemberRoutineEndsWithItsEntityWhoeverStartedIt) {
    const auto other = Make<Runner>();
    // The routine is started by one runner but is a member of the other and may use it, so it has
    // to end when that other one is destroyed.
    const RoutineHandle handle = runner->StartRoutine(other->Once("other", 0.1f));
    Destroy(other);
    RunSeconds(1);
    EXPECT_EQ(Probe::TakeTrace(), "other<");
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(Routines, AnExceptionEndsOnlyItsRoutine) {
    runner->StartRoutine(runner->Do([] { throw std::runtime_error("boom"); }));
    runner->StartRoutine(runner->Once("other", 0));
    RunFrames(3);
    // The throw comes before Do writes "kept", so the trace holds the neighbour's notes alone.
    EXPECT_EQ(Probe::TakeTrace(), "other< other>");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(Routines, ALoadResumesItsWaiterBetweenWakeAndFirstFrame) {
    AddFile("Scenes/Yard.scene", R"({"objects": [{"name": "New", "components": [{"$type": "Probe"}]}]})");
    Make<Probe>("Old");
    Probe::TakeTrace();
    // Otherwise the runner would go with the old scene and take the waiting routine with it.
    runner->Object().MakePersistent();
    runner->StartRoutine(runner->Load("Yard"));
    // The load does not begin within the call; the old scene is taken down in the next frame.
    EXPECT_EQ(Probe::TakeTrace(), "");
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "Old.disable Old.destroy New.wake New.enable loaded New.first New.frame New.late");

    LoadScene("Yard", Scenes::Mode::Additive);
    // One probe from each load of the scene; the additive load removed nothing.
    EXPECT_EQ(FindComponents<Probe>().size(), 2u);
    EXPECT_EQ(Scenes::CurrentName(), "Yard");
}

}  // namespace routine_test
