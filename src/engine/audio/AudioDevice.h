#pragma once

#include "engine/audio/Reverb.h"
#include "engine/audio/StreamedSound.h"
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

/// How one sound is heard at this moment.
struct VoiceSettings {
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    /// Where the sound comes from, in the listener's axes; without one it plays as recorded.
    std::optional<Vector3> direction;
    Reverb reverb = Reverb::Off;
};

/// Mixes sounds to the loudspeakers, or into memory. A process has one at a time.
class AudioDevice {
public:
    using Voice = unsigned;

    static constexpr int LoopbackRate = 44100;

    /// Null on a machine that cannot play sound.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that only plays when asked to `Render`.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// A long sound of a file is read a piece at a time, a few seconds ahead of what is heard, and a short one whole
    /// the first time it plays. Gives nothing when every voice is busy.
    std::optional<Voice> Start(const ClipSound& sound, const VoiceSettings& settings, float fromSeconds);
    void Adjust(Voice voice, const VoiceSettings& settings);
    void Stop(Voice voice);
    /// Gives the voice up, but lets it play what it has left: the device runs a little behind the game.
    void Release(Voice voice);
    /// Reads on the long sounds that play, frees released voices that have ended, and sounds that nothing else holds.
    void Tidy();

    /// The next stereo frames of a loopback device, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    struct ReverbUnit {
        unsigned effect = 0;
        unsigned slot = 0;
    };
    /// The samples or the file of a sound, and whether it is mixed down to one channel.
    using BufferKey = std::pair<std::shared_ptr<const void>, bool>;
    /// A voice that plays a long sound through a queue of pieces.
    struct Stream {
        std::shared_ptr<const StreamedSound> sound;
        bool mono = false;
        bool loop = false;
        /// The frame that the next piece begins with.
        std::size_t next = 0;
        std::vector<unsigned> buffers;
        /// Those of them not queued.
        std::vector<unsigned> spare;
    };

    AudioDevice(ALCdevice_struct* device, ALCcontext_struct* context) : _device(device), _context(context) {}

    static std::unique_ptr<AudioDevice> Open(ALCdevice_struct* device, const int* attributes);
    /// The whole sound in the device's memory, filled when it first plays.
    unsigned BufferOf(const ClipSound& sound, bool mono);
    Stream& StartStream(Voice voice, const std::shared_ptr<const StreamedSound>& sound, bool mono, float fromSeconds);
    /// Queues pieces in place of those played, and restarts a voice that ran dry during a long frame.
    void Feed(Voice voice, Stream& stream);
    unsigned SlotOf(Reverb reverb);

    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
    std::map<BufferKey, unsigned> _buffers;
    std::map<Voice, Stream> _streams;
    std::map<Reverb, ReverbUnit> _reverbs;
    std::vector<Voice> _released;
};

}  // namespace engine
