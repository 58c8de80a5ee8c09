#pragma once

#include "engine/scene/Component.h"

/// Plays a sound effect for as long as it is enabled.
class PlayAudio : public engine::Component {
public:
    static void Reflect(engine::Type<PlayAudio>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _audioName;
    bool isLoop = false;
};
