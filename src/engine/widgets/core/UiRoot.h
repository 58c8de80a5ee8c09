#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/core/UiMesh.h"

namespace engine {

class Camera;

/// The top of a piece of interface. Its origin is the middle of the screen, and it scales so that the authored size
/// always fits. It scales its own object to match its camera, so world positions convert through that camera too.
class UiRoot : public Component {
public:
    static void Reflect(Type<UiRoot>& type);

    Ref<Camera> GetCamera() const { return _camera; }
    float PixelsPerUnit() const;
    /// The whole screen in the root's own space.
    Rect ScreenRect() const;
    /// From the plane of an object below it to pixels.
    Affine ToScreen(const SceneObject& object) const;
    /// The world position at which an object below it appears at that pixel.
    Vector3 ScreenToWorld(Vector2 pixel) const;

    void FitToScreen();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> _camera;
    Vector2 _size{1280, 720};
};

}  // namespace engine
