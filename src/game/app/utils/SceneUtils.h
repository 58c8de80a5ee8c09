#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class Texture;
class TextureWidget;
struct Touch;
}  // namespace engine

namespace Utils {

/// Puts the object at its parent's origin, unturned and unscaled.
void ResetLocal(engine::SceneObject& object);

template <int N>
void SetX(glm::vec<N, float>& vector, float value) {
    vector.x = value;
}
template <int N>
void SetY(glm::vec<N, float>& vector, float value) {
    vector.y = value;
}
inline void SetZ(engine::Vector3& vector, float value) {
    vector.z = value;
}
template <int N>
void AddX(glm::vec<N, float>& vector, float value) {
    vector.x += value;
}
template <int N>
void AddY(glm::vec<N, float>& vector, float value) {
    vector.y += value;
}
inline void AddZ(engine::Vector3& vector, float value) {
    vector.z += value;
}

/// Scales `value` down evenly until it fits. An axis on which either is 0 does not count.
engine::Vector3 ResizeToFit(engine::Vector3 value, engine::Vector3 target);
/// Show the texture and scale the widget's other side to its aspect.
void MainTextureKeepWidth(engine::TextureWidget& widget, engine::Ref<engine::Texture> texture);
void MainTextureKeekHeight(engine::TextureWidget& widget, engine::Ref<engine::Texture> texture);

/// Despite its name, true when the mask does NOT hold the layer.
bool ContainsLayer(std::uint32_t layermask, int layer);
/// The box around the world's origin and the renderers that are not on a layer of the mask. Its centre is then taken
/// as a point local to the object, so the result is exact only for an object at the origin.
engine::Bounds GetBounds(const engine::SceneObject& object, std::uint32_t layermask = 0);

/// A touch's movement, evened out to the frame's length. `touchSeconds` is the time that the movement took.
engine::Vector2 FixedTouchDelta(const engine::Touch& touch, float touchSeconds);
/// Three lines along the world's axes, for debugging.
void DrawCross(engine::Vector3 position, float size, engine::Color color, float duration);

/// A copy under `parent`, reset to its origin.
engine::Ref<engine::SceneObject> Instantiate(engine::Ref<engine::SceneObject> original, engine::SceneObject* parent);
engine::Ref<engine::SceneObject> Instantiate(engine::Ref<engine::SceneObject> original, engine::Vector3 localPosition,
                                             engine::Quaternion localRotation, engine::SceneObject* parent);

/// On the object itself or on its nearest ancestor that has one.
template <class T>
engine::Ref<T> GetComponentUpwards(const engine::SceneObject& object) {
    return object.GetComponentInParent<T>(engine::Inactive::Include);
}
template <class T>
engine::Ref<T> GetComponentUpwards(const engine::Component& component) {
    return GetComponentUpwards<T>(component.Object());
}

}  // namespace Utils
