/*
 * Plays a generated square wave and checks timing, loudness and file reads. Without a device the
 * tests go by the audio clock and IsPlaying alone; after Listen, a loopback device hands back the
 * mixed samples, and Level turns them into a mean for each ear. The later fixtures replace the
 * clip with one from a source that counts its reads, which shows when a sound is fetched whole, in
 * pieces or not at all. Listen has to come before Level, which renders through the device.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverb.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ContentSource.h"
#include "support/EngineTest.h"

using namespace engine;

class AudioTest : public EngineTest {
protected:
    /// Half a second of a 441 Hz square wave at half of full scale, in a WAV file.
    static std::string ToneFile() {
        // The length is given because the header contains zero bytes, at which a plain C string
        // would end. It describes 16-bit mono at 44100 Hz with 44100 bytes of samples, which is
        // 22050 samples or half a second.
        std::string file("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xac\0\0\x88\x58\1\0\2\0\x10\0data\x44\xac\0\0",
                         44);
        // Samples are little-endian, so 0x4000 is 16384, half of 32768, and 0xc000 is its
        // negative. A period of 100 samples at 44100 Hz gives 441 Hz.
        for (int i = 0; i < 22050; ++i) file += std::string(i % 100 < 50 ? "\0\x40" : "\0\xc0", 2);
        return file;
    }

    AudioTest() {
        AddFile("Tone.wav", ToneFile());
        source = Make<AudioSource>();
        source->SetClip(Resources::Load<AudioClip>("Tone"));
    }

    void Listen() {
        device = AudioDevice::OpenLoopback();
        ASSERT_TRUE(device);
        Audio::SetDevice(device);
        Make<AudioListener>("Ears");
    }

    /// The mean level of the left and right channels over the next tenth of a second, after changes have settled.
    Vector2 Level() {
        // The frame passes changes on to the device, and the first 1024 rendered are thrown away
        // so that volume ramps do not count. Each call thus moves the sound on by a little more
        // than a tenth of a second.
        RunFrames();
        device->Render(1024);
        const std::vector<float> samples = device->Render(AudioDevice::LoopbackRate / 10);
        Vector2 sum;
        // Left and right samples alternate. Absolute values are summed because a square wave
        // averages to zero, and each channel has half of the samples.
        for (size_t i = 0; i < samples.size(); ++i) sum[i % 2] += std::abs(samples[i]);
        return sum / (samples.size() / 2.0f);
    }

    Ref<AudioSource> source;
    // Null until Listen is called.
    std::shared_ptr<AudioDevice> device;
};

TEST_F(AudioTest, SourcesEndOnTimeWithoutADevice) {
    // Stops game time, to show that sounds run on the audio clock and end regardless.
    Time::SetScale(0);
    const auto secondsPlayed = [&] {
        const double start = Audio::Clock();
        EXPECT_TRUE(RunUntil([&] { return !source->IsPlaying(); }));
        return Audio::Clock() - start;
    };
    source->Play();
    EXPECT_NEAR(secondsPlayed(), 0.5, 0.06);
    source->SetPitch(0.5f);
    // Starting at 0.25 leaves a quarter of a second, which at half speed lasts 0.5.
    source->SetTime(0.25f);
    source->Play();
    EXPECT_NEAR(secondsPlayed(), 0.5, 0.06);
    source->SetLoop(true);
    source->Play();
    // A looping source does not end by itself, so the scheduled end is what stops it after 3
    // seconds.
    source->ScheduleEnd(Audio::Clock() + 3);
    EXPECT_NEAR(secondsPlayed(), 3, 0.06);
    source->PlayOneShot(source->Clip());
    // The one-shot takes the source's pitch, still 0.5, so half a second lasts one. It ends
    // although the source is set to loop.
    EXPECT_NEAR(secondsPlayed(), 1, 0.06);
}

TEST_F(AudioTest, PausesHoldThePlace) {
    source->Play();
    RunSeconds(0.2);
    const float time = source->Time();
    source->Pause();
    RunSeconds(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    // Pausing all audio differs from pausing one source: the source still counts as playing, but
    // its time stands still. It is paused directly after Play, so the time must equal the one
    // noted before.
    Audio::SetPaused(true);
    RunSeconds(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), time);
}

TEST_F(AudioTest, DeviceRendersVolumeMuteAndPause) {
    Listen();
    // Without looping, the half-second tone could run out during the calls to Level.
    source->SetLoop(true);
    source->Play();
    const float full = Level().x;
    EXPECT_GT(full, 0.2);
    source->SetVolume(0.5f);
    EXPECT_NEAR(Level().x, full / 2, 0.01);
    source->SetMute(true);
    EXPECT_LT(Level().x, 1e-3);
    source->SetMute(false);
    Audio::SetPaused(true);
    EXPECT_LT(Level().x, 1e-3);
    Audio::SetPaused(false);
    EXPECT_NEAR(Level().x, full / 2, 0.01);
}

TEST_F(AudioTest, SoundAtAPointIsPlacedFadesAndCleansUp) {
    Listen();
    AudioSource::PlayAtPoint(source->Clip(), {40, 0, 0});
    const Vector2 nearRight = Level();
    EXPECT_GT(nearRight.y, 3 * nearRight.x);
    RunSeconds(1);
    device->Render(AudioDevice::LoopbackRate);
    // The temporary source has removed itself once its sound ended, leaving the fixture's own.
    EXPECT_EQ(Audio::Sources().size(), 1u);

    AudioSource::PlayAtPoint(source->Clip(), {-160, 0, 0});
    // Four times as far, 160 against 40, gives a quarter of the level, now on the left.
    EXPECT_NEAR(Level().x, nearRight.y / 4, 0.01);
}

TEST_F(AudioTest, ReverbZoneLeavesATail) {
    Listen();
    const auto tail = [&] {
        source->Play();
        // Lets the tone sound while it is playing; this result is not needed. The Level after Stop
        // measures what rings on.
        Level();
        source->Stop();
        return Level().x;
    };
    EXPECT_LT(tail(), 1e-4);
    Make<AudioReverbZone>();
    EXPECT_GT(tail(), 5e-4);
}

TEST_F(AudioTest, DamagedFileGivesOneLineAndAStandIn) {
    // The header still promises 44100 bytes of samples, but only 456 follow it.
    AddFile("Cut.wav", ToneFile().substr(0, 500));
    EXPECT_GT(Resources::Load<AudioClip>("Cut")->Length(), 0);
    EXPECT_THAT(errors, testing::ElementsAre("Cut.wav: the WAV file is cut short"));
}

/// The one file of a sound, in memory, counting its reads whole or in part.
class CountedSound : public ContentSource {
public:
    explicit CountedSound(std::string bytes) : music(std::move(bytes)) {}
    std::vector<std::string> Files() const override { return {"Music.wav"}; }
    std::string Read(const std::string&) const override {
        ++reads;
        return music;
    }
    std::string ReadPart(const std::string&, size_t offset, size_t size) const override {
        ++partReads;
        partBytes += size;
        largestPart = std::max(largestPart, size);
        // The check is needed because substr throws for an offset past the end. A part that
        // overlaps the end comes back shorter than asked for, while the counters above record the
        // size requested.
        return offset < music.size() ? music.substr(offset, size) : std::string();
    }
    // Public so that a test can shorten the file after it has been loaded.
    std::string music;
    mutable int reads = 0;
    mutable int partReads = 0;
    mutable size_t partBytes = 0;
    mutable size_t largestPart = 0;
};

/// A sound in a file that counts how it is read: the tone, or `repeats` of it one after another.
class FileSoundTest : public AudioTest {
protected:
    explicit FileSoundTest(int repeats) {
        const std::string tone = ToneFile();
        std::string samples;
        for (int i = 0; i < repeats; ++i) samples += tone.substr(44);
        std::string file = tone.substr(0, 40);
        // Writes the new length of the samples over the last four header bytes, lowest byte first;
        // the loop variable is the number of bits to shift by. For 24 repeats that is 1058400
        // bytes.
        for (const uint32_t byte : {0u, 8u, 16u, 24u}) file += static_cast<char>(samples.size() >> byte & 0xff);
        files = std::make_shared<CountedSound>(file + samples);
        // Mounted before the load that looks for "Music".
        Resources::Mount(files);
        music = Resources::Load<AudioClip>("Music");
        source->SetClip(music);
    }

    /// Plays it for `played` seconds with no device, which leaves it in its file, read only when it was loaded.
    void ExpectUnreadWithoutADevice(float length, double played) {
        EXPECT_FLOAT_EQ(music->Length(), length);
        EXPECT_FALSE(music->Sound().samples) << "its samples stay in the file";
        source->Play();
        RunSeconds(played);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(files->reads, 1) << "only when it was loaded";
        EXPECT_EQ(files->partReads, 0) << "without a device nothing reads it";
    }

    std::shared_ptr<CountedSound> files;
    Ref<AudioClip> music;
};

/// Twelve seconds: the tone's half second, 24 times over.
class LongSoundTest : public FileSoundTest {
protected:
    static constexpr size_t BytesPerSecond = 2 * 44100;

    LongSoundTest() : FileSoundTest(24) {}
};

/// One second: the tone twice.
class ShortSoundTest : public FileSoundTest {
protected:
    ShortSoundTest() : FileSoundTest(2) {}
};

TEST_F(ShortSoundTest, ItStaysInItsFileUntilADevicePlaysItAndIsThenReadOnce) {
    ExpectUnreadWithoutADevice(1, 0.5);

    Listen();
    source->SetLoop(true);
    source->Play();
    // Fifteen calls cover more than 1.5 seconds of a one-second sound, so it has started over
    // without another read.
    for (int tenth = 0; tenth < 15; ++tenth) EXPECT_GT(Level().x, 0.2f) << "at " << tenth;
    source->Stop();
    source->PlayOneShot(music);
    EXPECT_GT(Level().x, 0.2f);
    EXPECT_EQ(files->partReads, 1) << "read whole, once, however often it plays";
    // All of the file but its 44 header bytes.
    EXPECT_EQ(files->partBytes, files->music.size() - 44);

    AudioSource::PlayAtPoint(music, {40, 0, 0});
    EXPECT_GT(Level().y, 0.2f);
    EXPECT_EQ(files->partReads, 1) << "a mono sound needs no other mix to be given a direction";
    EXPECT_EQ(files->reads, 1) << "only when it was loaded";
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LongSoundTest, WithoutADeviceItIsNeverReadAgain) {
    ExpectUnreadWithoutADevice(12, 1);
}

TEST_F(LongSoundTest, ADeviceReadsItInPiecesAFewSecondsAhead) {
    Listen();
    source->SetLoop(true);
    source->Play();
    for (int tenth = 0; tenth < 40; ++tenth) EXPECT_GT(Level().x, 0.2f) << "at " << tenth;
    EXPECT_EQ(files->reads, 1);
    // No single read may fetch more than half a second, 44100 bytes.
    EXPECT_LE(files->largestPart, BytesPerSecond / 2);
    // Five seconds heard, with at most the two queued ahead and the piece just played besides.
    EXPECT_GE(files->partBytes, 5 * BytesPerSecond);
    EXPECT_LE(files->partBytes, 7 * BytesPerSecond + BytesPerSecond / 2);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(LongSoundTest, ItLoopsByReadingFromTheStartAndOtherwiseEnds) {
    Listen();
    source->SetTime(11.9f);
    source->SetLoop(true);
    source->Play();
    // A tenth of a second is left from 11.9, and this call uses slightly more, so the next one
    // hears what comes after the end.
    Level();
    EXPECT_GT(Level().x, 0.2f) << "past the end, from its start again";
    source->SetLoop(false);
    source->Stop();
    source->SetTime(11.9f);
    source->Play();
    Level();
    EXPECT_LT(Level().x, 1e-3);
    RunSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(LongSoundTest, AFileCutShortSinceItWasLoadedPlaysOnAsSilence) {
    Listen();
    // Leaves 1000 bytes, or 500 samples, about 11 milliseconds of tone.
    files->music.resize(44 + 1000);
    source->Play();
    EXPECT_LT(Level().x, 0.2f);
    EXPECT_LT(Level().x, 1e-3);
    // The length noted at loading still counts, so the source plays on through the missing part,
    // and the shortage is told only once.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(errors, testing::ElementsAre("Music.wav is shorter than when it was loaded"));
}
