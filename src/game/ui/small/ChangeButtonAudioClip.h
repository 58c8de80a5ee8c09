#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

/// An editing aid: gives every button and toggle below a root one click sound, or every button one pressed colour.
class ChangeButtonAudioClip : public engine::Component {
public:
    static void Reflect(engine::Type<ChangeButtonAudioClip>& type);

    void ChangeAC();
    void ChangePressColor();

private:
    void GiveSound(engine::SceneObject& control) const;

    engine::Ref<engine::SceneObject> uiRoot;
    engine::Color clickColor = engine::Color::White();
    engine::Ref<engine::AudioClip> buttonAC;
};
