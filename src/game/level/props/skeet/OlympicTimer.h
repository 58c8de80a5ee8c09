#pragma once

#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

/// Counts down on the HUD's start lamps each time it is enabled, then switches its object off and throws "StartDelay".
class OlympicTimer : public engine::Component {
public:
    static void Reflect(engine::Type<OlympicTimer>& type);

protected:
    void OnEnable() override { StartRoutine(CountDown()); }

private:
    engine::Routine CountDown();

    engine::Ref<engine::AudioClip> sound1;
    engine::Ref<engine::AudioClip> sound2;
    engine::Ref<engine::AudioClip> sound3;
};
