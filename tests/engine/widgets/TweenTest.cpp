/*
 * Checks the timing of tweens, of the trigger that plays them and of motions started from code.
 * Tests start a movement, let a stretch of time pass and compare the object's x with the share of
 * the way it should have covered, within 3 units for the frame steps. The fixture's object is the
 * one X reads, so it must be set before X is called.
 */
#include "engine/widgets/tweens/Motion.h"
#include "engine/widgets/tweens/TweenTrigger.h"
#include "engine/widgets/tweens/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Tweening : EngineTest {
    Tween& SpawnTween(const std::string& fields = "") {
        // The fields go into the tween's JSON object and must start with a comma. Each call
        // replaces object, so X then follows the new one.
        object =
            Spawn(R"({"name": "Mover", "components": [{"$type": "PositionTween", "to": [100, 0, 0])" + fields + "}]}");
        return *object->GetComponent<Tween>();
    }
    float X() const { return object->LocalPosition().x; }

    Ref<SceneObject> object;
};

TEST_F(Tweening, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            // Steps of a thousandth may differ by 0.02, twenty times the average slope from 0 to
            // 1. Steep eases pass, a jump does not.
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.02f)
                << EnumName(ease) << step;
        }
    }
}

TEST_F(Tweening, ATweenTurnsWhereItStandsAndResetsToTheStartOfItsDirection) {
    // The tween has to move although game time stands still.
    Time::SetScale(0);
    Tween& tween = SpawnTween(R"(, "delay": 0.25)");
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 50, 3);
    tween.PlayReverse();
    // Turning round does not repeat the delay: a quarter second leads from 50 to 25.
    RunSeconds(0.25);
    EXPECT_NEAR(X(), 25, 3);
    tween.ResetToBeginning();
    // In reverse the beginning is the far end, 100.
    EXPECT_EQ(X(), 100);
}

TEST_F(Tweening, ATweenFinishesDisabledOutsideThePlayCallAndCallsBackOnce) {
    Tween& tween = SpawnTween(R"(, "duration": 0)");
    std::vector<bool> enabledWhenCalled;
    const Callback<> note(NoOwner, [&] { enabledWhenCalled.push_back(tween.IsEnabled()); });
    tween.AddOnFinished(note);
    // Adding the same callback again must not make it run twice.
    tween.AddOnFinished(note);
    tween.PlayForward();
    EXPECT_THAT(enabledWhenCalled, testing::IsEmpty());
    RunFrames(3);
    EXPECT_THAT(enabledWhenCalled, testing::ElementsAre(false));
    EXPECT_EQ(X(), 100);
}

TEST_F(Tweening, EndlessStylesNeverFinish) {
    // After 1.25 runs Loop is a quarter into its second pass, while PingPong is on its way back,
    // at 75.
    for (const auto& [style, x] : {std::pair{"Loop", 25}, {"PingPong", 75}}) {
        const Tween& tween = SpawnTween(fmt::format(R"(, "style": "{}")", style));
        RunSeconds(1.25);
        EXPECT_NEAR(X(), x, 3) << style;
        EXPECT_TRUE(tween.IsEnabled());
    }
}

TEST_F(Tweening, ATriggerHidesItsTargetOnlyAfterTheReversePlay) {
    // The text closes the tween's braces and opens a second component, which SpawnTween's ending
    // then closes.
    SpawnTween(R"(}, {"$type": "TweenTrigger", "deactivateAfterReverse": true)");
    RunSeconds(1.1);
    object->GetComponent<TweenTrigger>()->PlayReverse();
    RunSeconds(0.5);
    EXPECT_TRUE(object->IsActiveSelf());
    RunSeconds(0.6);
    EXPECT_FALSE(object->IsActiveSelf());
}

TEST_F(Tweening, AMotionWaitsRepeatsCompletesAndCanBeKilled) {
    object = SceneObject::Create("Mover");
    int completions = 0;
    const Callback<> count(NoOwner, [&] { ++completions; });
    Motion::MoveLocal(*object, {100, 0, 0}, 1).WithEase(Ease::Linear).After(1).Repeat(2).OnComplete(count);
    // One second of waiting and one full run leave the second run half done. Completion counts
    // once for both runs.
    RunSeconds(2.5);
    EXPECT_NEAR(X(), 50, 3);
    RunSeconds(0.6);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(completions, 1);

    Time::SetScale(0);
    Motion::MoveLocal(*object, {0, 0, 0}, 1).InRealTime().OnComplete(count);
    // This one runs on game time, which is stopped, so the scale stays 1.
    Motion::Scale(*object, Vector3(2), 1);
    RunSeconds(0.5);
    Motion::Kill(*object);
    RunSeconds(1);
    // The default ease has covered three quarters at half time, from 100 to 25. Kill leaves the
    // object there and does not report completion.
    EXPECT_NEAR(X(), 25, 3);
    EXPECT_EQ(object->LocalScale(), Vector3(1));
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace engine
