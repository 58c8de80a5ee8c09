/*
 * Helpers for placing, scaling, measuring and copying scene objects. They keep no state and change
 * the objects they are given directly. Both Instantiate overloads copy through the engine and then
 * set the local pose, and GetBounds picks its renderers with ContainsLayer.
 */
#include "game/app/utils/SceneUtils.h"

#include "engine/assets/Texture.h"
#include "engine/input/Input.h"
#include "engine/render/particles/LineRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/toolkit/TextureWidget.h"

namespace Utils {
namespace {

constexpr int kLayerCount = 32;

}  // namespace

void ResetLocal(engine::SceneObject& object) {
    object.SetLocalPose(engine::Vector3(0), engine::Quaternion(), engine::Vector3(1));
}

engine::Vector3 ResizeToFit(engine::Vector3 value, engine::Vector3 target) {
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis tests the value as already shrunk by the axes before it. Fitting (4, 2, 1)
        // into (2, 2, 2) halves everything on x to (2, 1, 0.5), after which y and z fit and change
        // nothing more.
        if (target[axis] != 0 && value[axis] != 0 && value[axis] > target[axis]) value *= target[axis] / value[axis];
    }
    return value;
}

void MainTextureKeepWidth(engine::TextureWidget& widget, engine::Ref<engine::Texture> texture) {
    widget.SetMainTexture(texture);
    engine::Vector3 scale = widget.Object().LocalScale();
    // Multiplying by the scale first keeps the division in floating point. A texture 200 wide and
    // 100 high on a widget with an x scale of 4 gets a y scale of 2.
    scale.y = scale.x * texture->Height() / texture->Width();
    widget.Object().SetLocalScale(scale);
}

void MainTextureKeekHeight(engine::TextureWidget& widget, engine::Ref<engine::Texture> texture) {
    widget.SetMainTexture(texture);
    engine::Vector3 scale = widget.Object().LocalScale();
    scale.x = scale.y * texture->Width() / texture->Height();
    widget.Object().SetLocalScale(scale);
}

bool ContainsLayer(std::uint32_t layermask, int layer) {
    // The remainder keeps the shift below 32 bits, beyond which it would be undefined; layer 35
    // tests bit 3. With only bit 2 set in the mask, layer 2 gives false and layer 3 true.
    return (layermask >> (static_cast<unsigned>(layer) % kLayerCount) & 1) == 0;
}

engine::Bounds GetBounds(const engine::SceneObject& object, std::uint32_t layermask) {
    // The box starts as a single point at the origin, which is why the origin is always part of
    // the result.
    engine::Bounds bounds{engine::Vector3(0), engine::Vector3(0)};
    const auto enclose = [&](const engine::Renderer* renderer) {
        // The null test covers an object without a renderer of its own. With a mask of 0, every
        // layer passes.
        if (renderer && ContainsLayer(layermask, renderer->Object().Layer()))
            bounds.Encapsulate(renderer->WorldBounds());
    };
    enclose(object.GetComponent<engine::Renderer>());
    for (const auto& renderer : object.GetComponentsInChildren<engine::Renderer>()) enclose(renderer);
    bounds.center = object.ToWorldPoint(bounds.center);
    return bounds;
}

engine::Vector2 FixedTouchDelta(const engine::Touch& touch, float touchSeconds) {
    const float factor = engine::Time::Delta() / touchSeconds;
    // A `touchSeconds` of 0 makes the factor infinite or not a number, and a frame of no length
    // makes it 0; the movement is then returned unscaled. A 0.02 second frame and a movement that
    // took 0.01 seconds double it.
    return touch.delta * (factor != 0 && std::isfinite(factor) ? factor : 1);
}

void DrawCross(engine::Vector3 position, float size, engine::Color color, float duration) {
    for (const engine::Vector3& axis : {engine::Right, engine::Up, engine::Forward}) {
        // Each axis gets an object of its own, since one renderer would join all the points into a
        // single line.
        const auto line = engine::SceneObject::Create("DebugLine")->AddComponent<engine::LineRenderer>();
        line->points = {position - axis * (size / 2), position + axis * (size / 2)};
        line->worldSpace = true;
        line->startColor = line->endColor = color;
        engine::Destroy(&line->Object(), duration);
    }
}

engine::Ref<engine::SceneObject> Instantiate(engine::Ref<engine::SceneObject> original, engine::SceneObject* parent) {
    const engine::Ref<engine::SceneObject> instance = engine::Instantiate(original, parent);
    // This also sets the scale to 1, whereas the overload below keeps the copy's own scale.
    ResetLocal(*instance);
    return instance;
}

engine::Ref<engine::SceneObject> Instantiate(engine::Ref<engine::SceneObject> original, engine::Vector3 localPosition,
                                             engine::Quaternion localRotation, engine::SceneObject* parent) {
    const engine::Ref<engine::SceneObject> instance = engine::Instantiate(original, parent);
    instance->SetLocalPose(localPosition, localRotation, instance->LocalScale());
    return instance;
}

}  // namespace Utils
