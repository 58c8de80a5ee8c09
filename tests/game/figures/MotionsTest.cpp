/*
 * Plays the baked animations on a real model and measures bones in world space. One test moves a
 * walking person along and checks that a planted foot does not slide; the other plays the deaths
 * and checks that the body ends up low and stays there.
 */
#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

namespace {

/// The baked clips on a baked model, at the size that the game shows people.
class Motions : public EngineTest {
protected:
    Motions() { MountContent(); }

    void SpawnPerson(const std::string& controller) {
        // The controller name is pasted into the JSON as it is, so it must not contain quotes or
        // backslashes.
        person = Spawn(R"({"template": "People/Models/BlackSuit", "scale": 1.2,
                           "components": [{"$type": "Animator", "controller": ")" +
                       controller + R"("}]})");
        animator = person->GetComponent<engine::Animator>();
    }

    engine::Vector3 PlaceOf(std::string_view bone) const { return person->FindDescendant(bone)->Position(); }

    engine::Ref<engine::SceneObject> person;
    engine::Ref<engine::Animator> animator;
};

TEST_F(Motions, AFootOnTheGroundStaysThereAtAnySpeed) {
    constexpr float OnTheGround = 0.012f;
    for (const char* controller : {"一般男性", "一般女性", "Rifleman"}) {
        for (const float speed : {0.5f, 1.0f, 1.25f, 1.5f, 1.8f, 2.05f, 3.0f, 3.5f, 4.0f, 5.0f}) {
            SpawnPerson(controller);
            animator->SetFloat("Speed", speed);
            RunFrames(2);
            float slid = 0, walked = 0;
            for (int frame = 0; frame < 160; ++frame) {
                const engine::Vector3 before = PlaceOf("RightToes");
                // Moves the person as far as the animation's speed claims. A planted foot then has
                // to move backwards relative to the body by the same distance.
                const float step = speed * static_cast<float>(FrameSeconds);
                person->Translate({0, 0, step});
                RunFrames();
                // The higher of the two heights decides, so frames in which the foot lifts off or
                // lands are left out.
                if (std::max(before.y, PlaceOf("RightToes").y) > OnTheGround) continue;
                slid += engine::Length(engine::Flattened(PlaceOf("RightToes") - before));
                walked += step;
            }
            // Ensures that enough ground contact was sampled, for example 0.8 units at speed 2,
            // and so keeps the division below from running on zero.
            ASSERT_GT(walked, 0.1f * 4 * speed) << controller << " at " << speed;
            EXPECT_LT(slid / walked, 0.1f) << controller << " at " << speed;
        }
    }
}

TEST_F(Motions, EveryDeathEndsLyingOnTheGroundForGood) {
    const std::tuple<const char*, const char*, int> kinds[] = {{"KillBody", "DeadType", 5},
                                                               {"KillHead", "HeadType", 3}};
    for (const auto& [trigger, variant, count] : kinds) {
        // The count is the highest number, not the amount: KillBody runs 0 to 5, KillHead 0 to 3.
        for (int number = 0; number <= count; ++number) {
            SpawnPerson("一般男性");
            animator->SetInt(variant, number);
            animator->SetTrigger(trigger);
            RunSeconds(2.5);
            // A hit after death must not make the body rise or twitch back into a living pose.
            animator->SetTrigger("HitBody");
            RunSeconds(1);
            for (const char* bone : {"Head", "Chest", "Hips", "LeftShin", "RightShin", "LeftFoot", "RightFoot",
                                     "LeftForearm", "RightForearm"}) {
                // Above 0 means not sunk into the ground, below 0.5 means lying and not kneeling
                // or standing.
                EXPECT_GT(PlaceOf(bone).y, 0) << bone << " after " << trigger << number;
                EXPECT_LT(PlaceOf(bone).y, 0.5f) << bone << " after " << trigger << number;
            }
        }
    }
}

}  // namespace
