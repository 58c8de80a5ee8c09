#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

/// What animation events may call: showing an object, playing a sound.
class AnimatorEvent : public engine::Component {
public:
    static void Reflect(engine::Type<AnimatorEvent>& type);

    void ShowGameObject(int index);
    /// The clip must also lie under "Audio/".
    void PlayAudioClip(engine::AudioClip* ac);

private:
    std::vector<engine::Ref<engine::SceneObject>> objList;
};
