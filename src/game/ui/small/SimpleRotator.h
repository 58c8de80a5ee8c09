#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Widget;
}

/// Spins its object about an axis, in scaled time, from its first frame on.
class SimpleRotator : public engine::Component {
public:
    static void Reflect(engine::Type<SimpleRotator>& type);

    void Start();
    /// Puts the rotation back to what it was at the start.
    void Stop();
    engine::Ref<engine::Widget> GetWidget() const;

protected:
    void OnFirstFrame() override { Start(); }
    void OnFrame() override;

private:
    engine::Vector3 _axis{0};
    /// In degrees a second.
    float _rotationSpeed = 0;
    bool _forceWidgetUpdate = false;

    bool _running = false;
    engine::Quaternion _orignalRotation;
};
