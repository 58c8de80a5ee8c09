/*
 * Runs objects through frames and compares the order of their steps with an expected string.
 * Probes write each step into a shared trace, and a test takes that trace once to drop what its
 * setup wrote and again to read what followed. Hooks hung on single steps let a test destroy,
 * enable or fail something in the middle of a frame. Most tests start from the same small family
 * of objects or from probes made one by one.
 */
#include "Probe.h"

namespace lifecycle_test {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Lifecycle : public EngineTest {
protected:
    /// A(B(D), C), each with a probe; C has an earlier order.
    Ref<SceneObject> SpawnFamily() {
        // The root is named "A(Clone)" once spawned, as the fault path further down shows, but the
        // trace calls it "A" because Probe cuts the name at the parenthesis.
        return Spawn(R"({"name": "A", "components": [{"$type": "Probe"}], "children": [
            {"name": "B", "components": [{"$type": "Probe"}], "children": [
                {"name": "D", "active": false, "components": [{"$type": "Probe"}]}]},
            {"name": "C", "components": [{"$type": "Probe", "$order": -1}]}]})");
    }
    std::string TraceOfFrames(int count = 1) {
        // Drops earlier entries, so that the result covers these frames alone.
        Probe::TakeTrace();
        RunFrames(count);
        return Probe::TakeTrace();
    }
};

TEST_F(Lifecycle, WakesByOrderThenHierarchyAndOnlyWhenActive) {
    // C wakes first because of its order, and even then the search finds A, B and C: the whole
    // family is in place before the first wake. D is inactive and does not count.
    Probe::hooks["C.wake"] = [](Probe&) { EXPECT_EQ(FindComponents<Probe>().size(), 3u); };
    const auto family = SpawnFamily();
    EXPECT_EQ(Probe::TakeTrace(), "C.wake C.enable A.wake A.enable B.wake B.enable");

    family->FindChild("B/D")->SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "D.wake D.enable");
    // Switching B off and on takes D along, and neither wakes a second time.
    family->FindChild("B")->SetActive(false);
    family->FindChild("B")->SetActive(true);
    EXPECT_EQ(Probe::TakeTrace(), "B.disable D.disable B.enable D.enable");
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
    Make<Probe>("A");
    // The first frame of a new probe has no physics step; the next one does.
    EXPECT_EQ(TraceOfFrames(), "A.first A.frame A.late");

    world->Drawing.Add([] { Probe::Note("draw"); });
    // Destroy waits for the end of the frame, so A still goes through its late step and the
    // drawing before it is disabled.
    Probe::hooks["A.frame"] = [](Probe& probe) { Destroy(&probe.Object()); };
    EXPECT_EQ(TraceOfFrames(), "A.physics A.frame A.late draw A.disable A.destroy");
}

TEST_F(Lifecycle, AComponentEnabledDuringAFrameStepsInTheNext) {
    Make<Probe>("A");
    const auto second = Make<Probe>("B");
    // Gets the first-frame steps of both probes out of the way.
    RunFrames();
    second->SetEnabled(false);
    // Keeps physics steps out of the traces below.
    Time::SetScale(0);
    Probe::hooks["A.frame"] = [&](Probe&) { second->SetEnabled(true); };

    // B is enabled while the frame steps are running and gets neither a frame step nor a late step
    // until the next frame. There the hook runs again, but B is already enabled, so no second
    // "B.enable" appears.
    EXPECT_EQ(TraceOfFrames(), "A.frame B.enable A.late");
    EXPECT_EQ(TraceOfFrames(), "A.frame B.frame A.late B.late");
}

TEST_F(Lifecycle, AFailedStepIsAFaultThatEndsOnlyThatStep) {
    // Using an empty reference throws inside B's wake. C and A are not affected, and B itself
    // still gets its later steps.
    Probe::hooks["B.wake"] = [](Probe&) { Ref<Probe>()->SetEnabled(false); };
    SpawnFamily();
    EXPECT_THAT(TakeFaults(), ElementsAre("A(Clone)/B (Probe): an empty reference was used"));
    EXPECT_THAT(TraceOfFrames(), HasSubstr("B.frame"));
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfOrItsParentFromAnyStep) {
    for (const std::string step : {"wake", "enable", "first", "physics", "frame", "late", "disable", "destroy"}) {
        SCOPED_TRACE(step);
        // Destroying the parent already takes B along, so the second call meets an object that is
        // on its way out. The name is read after both, so the probe and its object must stay
        // usable until the running step returns.
        Probe::hooks = {{"B." + step, [](Probe& probe) {
                             DestroyNow(probe.Object().Parent());
                             DestroyNow(&probe.Object());
                             EXPECT_EQ(probe.Object().Name(), "B");
                         }}};
        const auto family = SpawnFamily();
        // Two frames, because the physics step first comes in the second.
        RunFrames(2);
        // The disable and destroy steps do not come by themselves, so for those two the family is
        // still there and has to be set going from here.
        if (family) Destroy(family->FindChild("B"));
        RunFrames();

        EXPECT_FALSE(family);
        const std::string trace = Probe::TakeTrace();
        EXPECT_THAT(trace, HasSubstr("B.destroy"));
        // The first and last places where the text occurs are the same, so B was destroyed once
        // and not twice.
        EXPECT_EQ(trace.find("B.destroy"), trace.rfind("B.destroy"));
    }
}

TEST_F(Lifecycle, AReferenceStaysEmptyWhenItsSlotIsReused) {
    const Ref<Probe> old = Make<Probe>();
    // The delay of 0.1 seconds has not run out after three frames and has after the fourth.
    Destroy(old, 0.1f);
    RunFrames(3);
    EXPECT_TRUE(old);
    RunFrames();
    // New probes may take over the freed slot; the old reference must not come to mean one of
    // them.
    for (int i = 0; i < 10; ++i) Make<Probe>();
    EXPECT_FALSE(old);
    EXPECT_THROW(old->IsEnabled(), EmptyRefError);
}

TEST_F(Lifecycle, QuitStepsComeBeforeAnyDestruction) {
    Make<Probe>("A");
    Make<Probe>("B")->SetEnabled(false);
    Probe::TakeTrace();
    world->SetPaused(true);
    // Pausing again changes nothing, so each probe notes one pause.
    world->SetPaused(true);
    world->Quit();
    // B is disabled and still hears of the pause and the quit, but has no disable step before its
    // destruction.
    EXPECT_EQ(Probe::TakeTrace(), "A.pause B.pause A.quit B.quit A.disable A.destroy B.destroy");
}

TEST_F(Lifecycle, SearchesGoInHierarchyOrderAndSkipInactiveObjects) {
    const auto family = SpawnFamily();
    const auto names = [](const std::vector<Ref<Probe>>& probes) {
        std::string joined;
        for (const auto& probe : probes) joined += probe->Object().Name();
        return joined;
    };
    // C comes last here although its order lets it wake first: searches follow the hierarchy, not
    // the order.
    EXPECT_EQ(names(family->GetComponentsInChildren<Probe>()), "ABC");
    // Depth first: D, below B, comes before B's sibling C.
    EXPECT_EQ(names(family->GetComponentsInChildren<Probe>(Inactive::Include)), "ABDC");
    // Goes upwards from D, nearest first, and leaves out D's own probe because D is inactive.
    EXPECT_EQ(names(family->FindDescendant("D")->GetComponentsInParent<Probe>()), "BA");
    // The path finds the root without its "(Clone)" suffix.
    EXPECT_EQ(SceneObject::Find("A/B"), family->FindChild("B"));
    EXPECT_FALSE(SceneObject::Find("D"));
    family->SetActive(false);
    EXPECT_FALSE(FindComponent<Probe>());
}

TEST_F(Lifecycle, MessagesReachDisabledComponentsAndNeedNoReceiver) {
    const auto child = SpawnFamily()->FindChild("B");
    child->GetComponent<Probe>()->SetEnabled(false);
    Probe::TakeTrace();
    child->SendMessageUpwards("Step", std::string("hello"));
    // Ping is registered without a parameter, so the 3 is simply dropped.
    EXPECT_TRUE(SendMessageTo("C", "Ping", 3));
    EXPECT_FALSE(child->SendMessage("Nothing"));
    EXPECT_EQ(Probe::TakeTrace(), "B.hello A.hello C.ping");
}

TEST_F(Lifecycle, DelayedCallsWaitAFrameSurviveDeactivationAndCanBeCancelled) {
    const auto probe = Make<Probe>("A");
    Probe::hooks["A.first"] = [](Probe& self) {
        // The first call is due after 0 seconds and the rest follow every 0.05. Even with no delay
        // it does not run in the frame that asked for it.
        self.CallLater(0, "Ping", 0.05f);
        self.Object().SetActive(false);
    };
    EXPECT_EQ(TraceOfFrames(), "A.first A.disable");
    // The object is inactive by now, and its calls go on regardless.
    EXPECT_EQ(TraceOfFrames(4), "A.ping A.ping A.ping");
    probe->CancelCalls("Ping");
    EXPECT_EQ(TraceOfFrames(4), "");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldOrTheLocalPose) {
    const auto parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const auto child = Spawn(R"({"position": [0, 0, 1]})");
    child->SetParent(parent);
    // By default the child stays where it was in the world, so its local pose must have absorbed
    // the parent's offset, turn and scale.
    EXPECT_LT(Distance(child->Position(), Vector3(0, 0, 1)), 1e-5f);
    EXPECT_LT(Distance(child->WorldScale(), Vector3(1)), 1e-5f);
    EXPECT_LT(Angle(child->Rotation(), Quaternion()), 1e-3f);

    const auto other = Spawn(R"({"position": [0, 0, 1]})");
    other->SetParent(parent, KeepPose::Local);
    // With the local pose kept, (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to
    // (2, 0, 0) and moved by 10 to (12, 0, 0).
    EXPECT_LT(Distance(other->Position(), Vector3(12, 0, 0)), 1e-5f);
    parent->SetPosition({});
    EXPECT_LT(Distance(other->Position(), Vector3(2, 0, 0)), 1e-5f);
    // The child already lies below the parent, so this would close a circle.
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

}  // namespace lifecycle_test
