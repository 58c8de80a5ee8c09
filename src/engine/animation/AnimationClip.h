#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/core/Json.h"
#include "engine/scene/Asset.h"

namespace engine {

class SceneObject;

/// What happens past the end of a clip. `Default` leaves it to the clip.
NAMED_ENUM(WrapMode, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8);

/// Tracks and events over a length of time; see docs/content/animation.md.
class AnimationClip : public Asset {
public:
    /// A message to the playing object at a moment of the clip.
    struct Cue {
        static void Reflect(Type<Cue>& type);

        float time = 0;
        std::string name;
        Json argument;
    };

    /// What a clip has beside its tracks, which a model file keeps in an animation's extras.
    struct Extras {
        static void Reflect(Type<Extras>& type);

        WrapMode wrap = WrapMode::Once;
        std::vector<Cue> events;
    };

    static void Reflect(Type<AnimationClip>& type);
    /// A clip that moves nothing.
    static Ref<AnimationClip> StandIn(const std::string& path);

    AnimationClip() = default;
    /// Throws when a track's keys are missing or out of order.
    AnimationClip(std::vector<AnimationTrack> tracks, Extras extras);

    const std::vector<AnimationTrack>& Tracks() const { return _tracks; }
    float Length() const { return _length; }
    WrapMode Wrap() const { return _wrap; }

    /// The moment of the clip that shows after playing for that long.
    float WrapTime(float seconds, WrapMode wrap) const;
    /// Sends the events that playing passed on its way from one time (included only if `justStarted`) to another.
    void SendEvents(SceneObject& receiver, float from, float to, WrapMode wrap, bool justStarted) const;

protected:
    void OnRead() override;

private:
    void Complete();

    std::string _name;
    std::vector<AnimationTrack> _tracks;
    std::vector<Cue> _events;
    WrapMode _wrap = WrapMode::Once;
    float _length = 0;
};

}  // namespace engine
