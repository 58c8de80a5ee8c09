#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

/// Holds the "Speed" of the animator on its object at a set value.
class runAnimTest : public engine::Component {
public:
    static void Reflect(engine::Type<runAnimTest>& type);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float speed = 0;
    engine::Ref<engine::Animator> animtor;
};
