#pragma once

#include "engine/scene/Component.h"

/// The crowd's scream: the audio source on this object, played whenever a bystander starts to run.
class PeopleShouting : public engine::Component {
public:
    static inline engine::Ref<PeopleShouting> instance;

    void Shout();

protected:
    void OnWake() override { instance = this; }
};
