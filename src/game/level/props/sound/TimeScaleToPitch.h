#pragma once

#include "engine/scene/Component.h"

/// Slows the source on its object down with the game's slow motion.
class TimeScaleToPitch : public engine::Component {
public:
    static void Reflect(engine::Type<TimeScaleToPitch>& type);

protected:
    void OnFrame() override;

private:
    float _power = 1;
    float _lastTimeScale = 0;
};
