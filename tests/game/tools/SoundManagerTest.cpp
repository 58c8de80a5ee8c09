/*
 * Checks how sounds share a group of two places, fade, pause and become spatial. The fixture
 * writes the group and sound tables before it calls LoadScene. The tests then play sounds by name
 * and read the group's list, a source's state or a counter raised by callbacks.
 */
#include "engine/audio/AudioSource.h"
#include "game/tools/sound/USoundManager.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        MountContent();
        AddFile("CFG/UDataSoundGroup.json", R"([{"name": "fx", "count": 2, "path": "Audio/"}])");
        const auto row = [](const char* name, int loop, int priority, const char* clip = "ShotSniper") {
            return fmt::format(
                R"({{"name": "{}", "group": "fx", "sndName": "{}", "loop": {}, "priority": {}, "volume": 0.8}})", name,
                clip, loop, priority);
        };
        AddFile("CFG/UDataSoundProp.json",
                fmt::format("[{},{},{},{},{}]", row("loop", 1, 0), row("low", 0, 3), row("high", 0, 5),
                            row("rival", 0, 5), row("lost", 0, 9, "Nothing")));
        USoundManager::LoadScene();
    }

    engine::Callback<> Count() {
        return {engine::NoOwner, [this] { ++calls; }};
    }

    int calls = 0;
};

TEST_F(SoundManagerTest, TakesOverLowerPrioritiesFirstAndNeverALoop) {
    // high and low fill both places, then rival with 5 takes over from low with 3. The second low
    // finds nothing beneath it and is dropped.
    for (const char* name : {"high", "low", "rival", "low"}) USoundManager::Play(name);
    EXPECT_THAT(USoundManager::GetPropNames("fx"), ElementsAre("high", "rival"));

    USoundManager::StopGroup("fx");
    // lost has the highest priority but no clip, so it takes no place. The loops have priority 0
    // and still hold both against high.
    for (const char* name : {"lost", "loop", "loop", "high"}) USoundManager::Play(name);
    EXPECT_THAT(USoundManager::GetPropNames("fx"), ElementsAre("loop", "loop"));
    EXPECT_TRUE(Logged("找不到声音: Audio/Nothing"));
}

TEST_F(SoundManagerTest, FadesInRealTime) {
    // With game time stopped, only real time can move the fade: from 0.8 over two seconds it is at
    // 0.4 after one.
    engine::Time::SetScale(0);
    USoundManager::Play("loop");
    USoundManager::FadeOut("loop", 2, Count());
    RunSeconds(1);
    EXPECT_NEAR(USoundManager::GetAudioSource("loop")->Volume(), 0.4f, 0.01f);
    RunSeconds(2);
    EXPECT_FALSE(USoundManager::IsPlaying("loop"));
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, APausedGroupHoldsItsSoundsAndTakesNoMore) {
    USoundManager::Play("low", Count());
    USoundManager::PauseAll("");
    USoundManager::Play("high");
    RunSeconds(10);
    EXPECT_THAT(USoundManager::GetPropNames("fx"), ElementsAre("low"));
    USoundManager::ResumeAll("");
    EXPECT_TRUE(RunUntil([&] { return calls == 1; }));

    USoundManager::Play("low", engine::Vector3(5, 0, 0));
    USoundManager::Play("high", engine::Vector3(-5, 0, 0));
    // The x of the position differs in sign: 5 makes low spatial, -5 leaves high flat.
    EXPECT_TRUE(USoundManager::GetAudioSource("low")->IsSpatial());
    EXPECT_FALSE(USoundManager::GetAudioSource("high")->IsSpatial());
}
