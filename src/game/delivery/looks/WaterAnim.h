#pragma once

#include "engine/scene/Component.h"

/// Publishes the clocks that water shaders read.
class WaterAnim : public engine::Component {
public:
    static void Reflect(engine::Type<WaterAnim>& type);

protected:
    void OnFrame() override;

private:
    float _speed = 0.002f;
    float _currentTime = 0;
};
