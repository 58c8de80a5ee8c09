#pragma once

#include <unordered_map>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Blends samples of clips into one pose and gives it to the objects at and below a root.
class PoseMixer {
public:
    /// What becomes of a value that was animated and that none of the mixed clips keys.
    enum class Unkeyed { Keep, ReturnToRest };

    /// The weights of one pose add up to at most 1; the rest pose makes up the remainder.
    void Add(SceneObject& root, const AnimationClip& clip, float seconds, float weight);
    /// Writes what was added, and starts a new pose.
    void Apply(Unkeyed unkeyed);

private:
    /// One animated value.
    struct Slot {
        Vector4 Read() const;
        void Write(Vector4 value) const;
        void Mix(Vector4 value, float share);

        Ref<SceneObject> object;
        AnimationTrack::Channel channel;
        Ref<Component> component;
        float* number = nullptr;
        Color* color = nullptr;
        Vector4 rest{0};
        Vector4 sum{0};
        float weight = 0;
        bool displaced = false;
    };

    const std::vector<int>& SlotsOf(SceneObject& root, const AnimationClip& clip);
    int FindSlot(SceneObject& root, const AnimationTrack& track);

    std::vector<Slot> _slots;
    /// By clip: each track's slot, or -1 where its object is missing.
    std::unordered_map<int, std::vector<int>> _bindings;
};

}  // namespace engine
