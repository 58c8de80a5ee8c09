#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

/// Lays a shadow quad on the ground below its parent. "_Alpha" tells its material how high up that is, from 0 to 1.
class BlobShadow : public engine::Component {
public:
    static void Reflect(engine::Type<BlobShadow>& type);

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    float _maxDistance = 0;
    uint32_t _layerMask = 0;
    /// Where the ray starts, in the parent's space.
    engine::Vector3 _offset;
    engine::Ref<engine::Renderer> _renderer;
};
