#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Element;

/// Gives a camera of the scene the screen area of its widget as its viewport, and widens the camera's view where the
/// area is narrower than the one its framing was made for, so that what was framed stays whole at any screen size.
class CameraFrame : public Component {
public:
    static void Reflect(Type<CameraFrame>& type);

    /// The vertical field of view that shows in a viewport of `aspect` at least all that `fieldOfView` shows in one of
    /// `framedAspect`, across and up and down.
    static float FittedFieldOfView(float fieldOfView, float framedAspect, float aspect);

    void SetCamera(Ref<Camera> camera) { _camera = camera; }

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Ref<Camera> _camera;
    /// Vertical, in degrees.
    float _fieldOfView = 30;
    /// The width over the height of the area that the camera's views were framed for.
    float _framedAspect = 16.0f / 9.0f;
    /// While it is shown, the area ends below this element, so that nothing is drawn under it.
    Ref<Element> _clearOf;
    /// While it is shown, the area starts above this element, so that what was framed stands clear of it.
    Ref<Element> _floor;
};

}  // namespace engine
