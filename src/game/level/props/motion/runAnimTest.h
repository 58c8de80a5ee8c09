#pragma once

#include "engine/scene/Component.h"

/// Holds the "Speed" of the animator on its object at a set value.
class runAnimTest : public engine::Component {
public:
    static void Reflect(engine::Type<runAnimTest>& type);

protected:
    void OnFrame() override;

private:
    float speed = 0;
};
