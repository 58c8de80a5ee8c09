#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TrailRenderer;
}

/// Rids a trail of its old points when its object is shown again, by cutting their lifetime for a moment.
class TrailRendererClear : public engine::Component {
protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    engine::Ref<engine::TrailRenderer> rend;
    /// The trail's own lifetime.
    float time = 0;
    float hideTime = 0;
    bool isUpdate = false;
};
