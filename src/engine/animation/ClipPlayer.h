#pragma once

#include <deque>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/PoseMixer.h"

namespace engine {

/// Plays one of its named clips at a time. Unknown names are ignored.
class ClipPlayer : public AnimationPlayer {
public:
    /// How one clip plays, and how far it has got. It may be set before the clip is played.
    struct State {
        float Length() const { return clip->Length(); }
        float NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
        void SetNormalizedTime(float share) { time = share * Length(); }

        std::string name;
        Ref<AnimationClip> clip;
        WrapMode wrap = WrapMode::Default;
        float speed = 1;
        float time = 0;
    };

    static void Reflect(Type<ClipPlayer>& type);

    /// Under the clip's own name unless another is given. Replaces a clip of that name.
    State& AddClip(AnimationClip& clip, std::string name = {});
    /// Null for an unknown name. A state stays where it is for the life of the player.
    State* FindState(std::string_view name);
    std::deque<State>& States();

    /// Plays the first clip.
    void Play();
    /// Plays from the state's time, or from its start if that is over. A clip that is playing goes on.
    void Play(std::string_view name);
    /// Also rewinds the clip.
    void Stop();
    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view name) const { return _playing && _playing->name == name; }

    /// Poses the objects now as that clip has them at its state's time, whether it plays or not.
    void Sample(std::string_view name);
    void Advance(float seconds) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pose(const State& state);

    std::vector<Ref<AnimationClip>> _clips;
    bool _playOnWake = false;

    std::deque<State> _states;
    State* _playing = nullptr;
    bool _justStarted = false;
    PoseMixer _mixer;
};

}  // namespace engine
