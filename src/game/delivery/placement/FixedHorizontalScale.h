#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

/// Scales its object with the screen's shape whenever it is enabled.
class FixedHorizontalScale : public engine::Component {
public:
    static void Reflect(engine::Type<FixedHorizontalScale>& type);

    void Apply();

protected:
    void OnEnable() override { Apply(); }

private:
    float _size = 1;
    engine::Ref<engine::Camera> _referenceCamera;
    bool beReferenceUICamera = false;
    /// The lowest and highest aspect that keep a scale of 1.
    std::vector<float> aspectRange;
};
