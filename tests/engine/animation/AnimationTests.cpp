/*
 * Plays a puppet fixture through the state-driven animator and the simpler clip player, and checks
 * poses, events and state changes over simulated time. The fixture loads a fresh puppet and looks
 * up its components; tests set parameters, run frames, then read the arm's position or what the
 * note taker recorded. Clips reach the note taker through its reflected field and method names.
 * The last test loads broken assets and checks each complaint.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

struct NoteTaker : Component {
    static void Reflect(Type<NoteTaker>& type) {
        // Clips refer to these names as text, so renaming one here breaks the assets that use it.
        type.Field("alpha", &NoteTaker::alpha).Method("Note", &NoteTaker::Note);
    }
    void Note(std::string note) { notes.push_back(std::move(note)); }

    std::vector<std::string> notes;
    float alpha = 1;
};
REGISTER_TYPE(NoteTaker);

// Counts state entries, so a test can tell a state entered again from one that merely went on.
struct EntryCounter : StateBehaviour {
    void OnStateEnter(Animator&) override { ++entries; }

    int entries = 0;
};
REGISTER_TYPE(EntryCounter);

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // The fixtures must be mounted before the puppet can be loaded from them.
        MountFixtures();
        puppet = Instantiate(Resources::Load<SceneObject>("Animation/Puppet"));
        animator = puppet->GetComponent<Animator>();
        player = puppet->GetComponent<ClipPlayer>();
        heard = puppet->GetComponent<NoteTaker>();
    }

    float Arm() const { return puppet->FindChild("Arm")->LocalPosition().x; }

    Ref<SceneObject> puppet;
    Ref<Animator> animator;
    Ref<ClipPlayer> player;
    Ref<NoteTaker> heard;
};

TEST_F(AnimationTest, BlendsByOneFloatAndCrossFades) {
    // A speed of 1 moves the arm to 2, while -1 and 9 hold at the end poses 0 and 8 instead of
    // following that slope further.
    for (const auto& [speed, arm] : {std::pair{-1.0f, 0.0f}, {1.0f, 2.0f}, {9.0f, 8.0f}}) {
        animator->SetFloat("Speed", speed);
        RunFrames();
        EXPECT_FLOAT_EQ(Arm(), arm);
    }
    animator->SetBool("Aim", true);
    RunSeconds(0.25);
    EXPECT_EQ(animator->CurrentState().name, "Aim");
    // Halfway through the fade the arm is midway between the old pose and the new: (8 + 20) / 2 =
    // 14. The target already counts as the current state.
    EXPECT_NEAR(Arm(), 14, 0.01);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(Arm(), 20);
}

TEST_F(AnimationTest, TriggerWaitsForATransitionThatUsesIt) {
    animator->SetTrigger("Shoot");
    animator->SetTrigger("NoSuchTrigger");
    RunFrames(3);
    // A trigger stays set over several frames until a transition takes it, and an unknown name is
    // ignored.
    EXPECT_TRUE(animator->GetBool("Shoot"));

    animator->SetBool("Aim", true);
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState().name, "Shoot");
    EXPECT_FALSE(animator->GetBool("Shoot"));
    RunSeconds(1.1);
    EXPECT_EQ(animator->CurrentState().name, "Aim");
    EXPECT_THAT(heard->notes, ElementsAre("bang"));
    EXPECT_EQ(puppet->GetComponent<EntryCounter>()->entries, 2);
}

TEST_F(AnimationTest, FinalStateHoldsItsLastPoseUntilAnotherIsPlayed) {
    animator->SetTrigger("Die");
    RunFrames();
    // The trigger alone is not enough; the way out of Normal also needs the Way parameter set
    // below.
    EXPECT_EQ(animator->CurrentState().name, "Normal");
    animator->SetInt("Way", 2);
    RunSeconds(1.5);
    animator->SetTrigger("Die");
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(Arm(), 50);
    // One note means that the second trigger did not start the fall again.
    EXPECT_THAT(heard->notes, ElementsAre("fell"));

    // Clears the trigger that may still be waiting, so that it cannot interfere with the states
    // played next.
    animator->ResetTrigger("Die");
    animator->Play("Shoot", 0.5f);
    // Playing the current state again without a time must not rewind it: advancing by 0 still
    // shows the pose from the start given above.
    animator->Play("Shoot");
    animator->Advance(0);
    EXPECT_FLOAT_EQ(Arm(), 30.5f);
}

TEST_F(AnimationTest, LoopingEventsFollowSpeedAndTheChosenClock) {
    animator->SetSpeed(2);
    RunSeconds(1.5);
    // Speed 2 for 1.5 seconds covers 3 seconds of clip, with one note in each. With the scaled
    // clock stopped none are added, and one unscaled second then adds 2.
    EXPECT_EQ(heard->notes.size(), 3u);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(heard->notes.size(), 3u);
    animator->SetUnscaledTime(true);
    RunSeconds(1);
    EXPECT_EQ(heard->notes.size(), 5u);
}

TEST_F(AnimationTest, ClipPlayerDrivesAFieldInEitherDirection) {
    // With the animator off, the notes and the pose come from the clip player alone.
    animator->SetEnabled(false);
    player->Play();
    RunSeconds(0.5);
    // The fade takes alpha from 1 to 0 in 2 seconds, so 0.5 seconds leaves 0.75.
    EXPECT_NEAR(heard->alpha, 0.75, 1e-4);
    RunSeconds(2);
    EXPECT_EQ(heard->alpha, 0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THAT(heard->notes, ElementsAre("faded"));

    ClipPlayer::State& fade = *player->FindState("Fade");
    fade.speed = -2;
    // Backwards play has to start from the end. After 0.25 seconds at speed -2 the time is 2 - 0.5
    // = 1.5, where alpha is 0.25.
    fade.time = fade.Length();
    player->Play("Fade");
    RunSeconds(0.25);
    EXPECT_NEAR(heard->alpha, 0.25, 1e-4);
}

TEST_F(AnimationTest, ClipIsSampledByHandUnderEachWrapMode) {
    ClipPlayer::State& fade = *player->FindState("Fade");
    // Past the 2-second end, looping reads time 0.5, ping-pong turns back to 1.5, and clamping
    // stays at 2.
    fade.time = 2.5f;
    for (const auto& [wrap, alpha] :
         {std::pair{WrapMode::Loop, 0.75f}, {WrapMode::PingPong, 0.25f}, {WrapMode::ClampForever, 0.0f}}) {
        fade.wrap = wrap;
        player->Sample("Fade");
        EXPECT_FLOAT_EQ(heard->alpha, alpha) << EnumName(wrap);
    }
    player->FindState("Spin")->SetNormalizedTime(0.625f);
    player->Sample("Spin");
    EXPECT_NEAR(puppet->FindChild("Arm")->LocalEulerAngles().y, 90, 0.01);
}

TEST_F(AnimationTest, BadClipsAndControllersAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"$type": "AnimatorController", "states": [{"name": "A", "transitions": [{"to": "B"}]}]})",
         "no state \"B\""},
        {R"({"$type": "AnimatorController", "states": [{"name": "A", "offsetParameter": "P"}]})", "no parameter \"P\""},
        {R"({"$type": "AnimationClip", "tracks": [{"keys": [[1, 0], [0, 0]]}]})", "rising times"},
        {R"({"$type": "AnimationClip", "tracks": [{"channel": "Field", "component": "NoteTaker", "field": "x"}]})",
         "field \"x\""},
    };
    int count = 0;
    for (const auto& [json, complaint] : cases) {
        // Each case gets its own path, so no load can be answered by an earlier one.
        const std::string path = fmt::format("Bad{}", ++count);
        AddFile(path + ".asset", json);
        EXPECT_THAT([&] { Resources::Load<Asset>(path); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}
