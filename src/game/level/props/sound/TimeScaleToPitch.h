#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioSource;
}

/// Slows the source on its object down with the game's slow motion.
class TimeScaleToPitch : public engine::Component {
public:
    static void Reflect(engine::Type<TimeScaleToPitch>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float _power = 1;
    engine::Ref<engine::AudioSource> _source;
    float _lastTimeScale = 0;
};
