/*
 * Checks sound effects, music and quality levels in a running app. Effects live as audio sources
 * on one child object that grows and shrinks with what is playing, while music alternates between
 * two sources to cross-fade. Quality is chosen from a stored preference and reaches the scene
 * through components, shader limits and the frame rate. The tests mostly advance time and then
 * read the engine's own sources and settings, so durations in them must stay in step with the
 * fades and clips.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "game/app/App.h"
#include "game/delivery/Quality.h"
#include "game/delivery/audio/AudioManager.h"
#include "game/delivery/audio/Music.h"
#include "support/EngineTest.h"

namespace {

using engine::AudioSource;
using Framework::Music;

class SoundAndQualityTest : public EngineTest {
protected:
    SoundAndQualityTest() {
        // Stored before the app is created, since the level is picked up at start; the quality
        // test expects High to have been applied by then.
        services.preferences.SetInt("QualityOptions", 2);
        MountContent();
        App::Create();
        RunFrames();
    }

    // Read anew at each call, because sources are added by playing and removed by pruning.
    static std::vector<engine::Ref<AudioSource>> EffectSources() {
        return AudioManager::Instance()->Object().FindChild("Effects")->GetComponents<AudioSource>();
    }
    static long Sounding() {
        return std::ranges::count_if(EffectSources(), [](const auto& source) { return source->IsPlaying(); });
    }
};

TEST_F(SoundAndQualityTest, OverlappingEffectsAllSoundAndTheirSourcesArePrunedLater) {
    AudioManager& audio = *AudioManager::Instance();
    for (int i = 0; i < 11; ++i) audio.PlayAudio("被发现");
    audio.PlayAudio("Rain", true);
    // Eleven overlapping plays of one clip plus Rain make twelve sources: a repeat neither
    // restarts nor replaces the one before.
    EXPECT_EQ(Sounding(), 12);
    EXPECT_TRUE(audio.IsPlay("被发现"));

    RunSeconds(8);
    EXPECT_FALSE(audio.IsPlay("被发现"));
    // The source left is Rain's, started with true and still sounding after the short clips have
    // run out.
    EXPECT_EQ(EffectSources().size(), 1u);
    audio.StopAudio("Rain");
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(SoundAndQualityTest, NothingSoundsWhenSwitchedOffOrUnknown) {
    // Drops whatever start-up reported, so that the match below sees these two calls alone.
    // Together they must leave exactly one error entry.
    errors.clear();
    AudioManager::Instance()->PlayAudio("Nonsense");
    AudioManager::Instance()->PlayBGM("Nonsense");
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Nonsense")));
    App::SetAudioEnabled(false);
    AudioManager::Instance()->PlayAudio("被发现");
    EXPECT_EQ(Sounding(), 0);
}

TEST_F(SoundAndQualityTest, MusicFadesInAfterItsDelayAndCrossFades) {
    Framework::AudioClipInfo theme;
    engine::ReadValue(theme, engine::Json::Parse(R"({"_clip": "Audio/MenuTheme", "_volume": 0.3})"));
    Music::Play(theme);
    const auto sources = Music::Instance()->Object().GetComponents<AudioSource>();
    // Which of the two sources starts is not assumed; the one playing is taken as first.
    const auto first = sources[0]->IsPlaying() ? sources[0] : sources[1];
    const auto second = first == sources[0] ? sources[1] : sources[0];
    RunSeconds(0.2);
    EXPECT_EQ(first->Volume(), 0);
    RunSeconds(0.55);
    // 0.75 s in, the level is about half of the 0.6591 it settles at, so the ramp is midway. The
    // settled level is not the clip's 0.3, which shows that the figure is converted before it
    // reaches the source.
    EXPECT_NEAR(first->Volume(), 0.33, 0.05);
    RunSeconds(0.6);
    EXPECT_NEAR(first->Volume(), 0.6591, 1e-4);

    Music::Play(theme.Clip(), 0.5f, 1, 0);
    RunSeconds(1.4);
    // The faded-out source must let go of its clip once the cross-fade is over.
    EXPECT_FALSE(first->Clip());
    Music::SetVolume(0.5f);
    // The sounding source does not simply take 0.5: the factor is combined with its own level.
    EXPECT_NEAR(second->Volume(), 0.325, 1e-4);
    EXPECT_EQ(first->Volume(), 0.5f) << "a silent source takes the factor";

    Music::Stop(0.5f);
    RunSeconds(0.25);
    // Halfway through the fade the music is still running; the source stops and drops its clip
    // only once the 0.5 s are over.
    EXPECT_TRUE(second->IsPlaying());
    RunSeconds(0.35);
    EXPECT_FALSE(second->IsPlaying() || second->Clip());
}

TEST_F(SoundAndQualityTest, ALowerLevelIsAppliedWithinAFrameAndRemembered) {
    EXPECT_TRUE(Logged("Quality applied: High"));
    // The scene is spawned while the level is still high, so the checks after the change show
    // components reacting to it and not merely starting up low.
    const auto street = Spawn(R"({"components": [{"$type": "AudioSource"}, {"$type": "AudioReverbZone"},
        {"$type": "QualityAudioAmbientEnabler"}, {"$type": "QualityAudioDspEnabler"}, {"$type": "QualityLevelFogEnabler"}]})");
    EXPECT_TRUE(engine::RenderSettings::Current().fog.enabled);
    int changes = 0;
    App::GetQuality()->LevelChanged.Add(street, [&] { ++changes; });

    App::GetQuality()->SetPersistentQuality(0);
    RunFrames();
    EXPECT_FALSE(engine::RenderSettings::Current().fog.enabled);
    EXPECT_FALSE(street->GetComponent("AudioSource")->IsEnabled() ||
                 street->GetComponent("AudioReverbZone")->IsEnabled());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 30);
    for (const char* sky : {"Shaders/Sky", "Shaders/SkyByDay"}) EXPECT_EQ(engine::Shader::Find(sky)->MaximumLod(), 100);
    RunFrames(3);
    // The extra frames would expose a repeated notification: one change of level must notify once.
    EXPECT_EQ(changes, 1);

    // Moves the engine's level behind the app's back; AutoSetLevel must bring back the remembered
    // 0.
    engine::QualitySettings::SetLevel(2);
    App::GetQuality()->AutoSetLevel();
    EXPECT_EQ(engine::QualitySettings::GetLevel(), 0);
}

}  // namespace
