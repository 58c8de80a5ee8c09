/*
 * Ties a target object to a source seen by another camera. Transform is static and does the
 * conversion alone, so other code can use it without a component.
 */
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace Framework {

/// Keeps an object, as one camera sees it, over a source as another camera sees that.
class CameraScreenAnchor : public engine::Component {
public:
    static void Reflect(engine::Type<CameraScreenAnchor>& type);

    static engine::Vector3 Transform(const engine::Camera& sourceCamera, engine::Vector3 sourcePosition,
                                     const engine::Camera& targetCamera);

    // Without an assigned target the component moves its own object.
    engine::SceneObject& Target() const { return _target ? *_target : Object(); }
    engine::Ref<engine::Camera> SourceCamera() const;
    engine::Ref<engine::Camera> TargetCamera();

protected:
    void OnLateFrame() override;

private:
    engine::Ref<engine::SceneObject> _source;
    engine::Ref<engine::Camera> _sourceCamera;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<engine::Camera> _targetCamera;
    // On by default, so the target lies at world z 0 unless this or the depth is changed.
    bool _setDepth = true;
    float _depth = 0;
    // Kept apart from _targetCamera, so the search does not overwrite the authored field.
    engine::Ref<engine::Camera> _autoTargetCamera;
};

}  // namespace Framework
