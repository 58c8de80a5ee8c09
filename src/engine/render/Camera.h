#pragma once

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// What a camera does to its viewport before it draws. `Sky` falls back on the colour where there is no sky.
NAMED_ENUM(ClearMode, Sky, Color, Depth, Nothing);

/// The angle, in degrees, of a view `wider` / `narrower` times as wide as one of `degrees` along the same axis: the
/// view across of a vertical angle with the aspect as `wider`, and the vertical angle of a view across with the aspect
/// as `narrower`. The tangent is multiplied by the one and then divided by the other, each exactly once.
float WidenedFieldOfView(float degrees, float wider, float narrower = 1);

/// Draws the scene along its object's forward axis; scale has no effect. Cameras draw in rising depth.
///
/// A screen point is in pixels and a viewport point runs from 0 to 1 across the camera's own viewport, both from the
/// bottom left. Their z is the distance ahead of the camera, negative behind it.
class Camera : public Component {
public:
    static constexpr uint32_t AllLayers = ~0u;

    static void Reflect(Type<Camera>& type);

    /// The first enabled camera on an object tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled ones.
    static std::vector<Ref<Camera>> AllByDepth();

    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    ClearMode GetClearMode() const { return _clearMode; }
    void SetClearMode(ClearMode mode) { _clearMode = mode; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    /// In shares of the screen, or of the target texture.
    Rect Viewport() const { return _viewport; }
    void SetViewport(Rect viewport) { _viewport = viewport; }
    Ref<Texture> TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(Ref<Texture> renderTexture) { _targetTexture = renderTexture; }

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height of the view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClip() const;
    float FarClip() const { return _farClip; }
    void SetClipPlanes(float nearClip, float farClip);
    /// How many times larger things look than at a field of view of 60 degrees.
    float Zoom() const;

    /// The viewport in whole pixels, cut to the screen.
    Rect PixelRect() const;
    float Aspect() const;
    Matrix4 CameraToWorld() const;
    Matrix4 WorldToCamera() const;
    Matrix4 Projection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    /// Rays start at the authored near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;

    /// Draws into the target texture at once, enabled or not.
    void Render();

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the view's width and height, that far ahead.
    Vector2 HalfExtentAt(float depth) const;

    float _depth = 0;
    ClearMode _clearMode = ClearMode::Sky;
    Color _backgroundColor = Color::Black();
    uint32_t _cullingMask = AllLayers;
    Rect _viewport{0, 0, 1, 1};
    Ref<Texture> _targetTexture;
    float _fieldOfView = 60;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _nearClip = 0.3f;
    float _farClip = 2000;
    /// Moves the near plane out with the zoom, which keeps depth as exact in a scope as it is without one.
    bool _nearFollowsZoom = false;
};

}  // namespace engine
