#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Keeps the renderer on its object the same size on screen, for every camera that draws it.
class FixedScreenSize : public engine::Component {
public:
    static void Reflect(engine::Type<FixedScreenSize>& type);

protected:
    void OnWake() override;

private:
    void OnWillDraw(engine::Camera& camera);

    float _size = 1;
};
