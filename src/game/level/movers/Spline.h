#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}  // namespace engine

/// A level-building tool: an evenly sampled curve in its object's space, and a flat strip along it in the object's
/// mesh. In a running scene it removes itself.
class Spline : public engine::Component {
public:
    static void Reflect(engine::Type<Spline>& type);

    /// The last control point is never a sample.
    void CalculateSplinePoints();
    void GenerateGeometry();
    void RebuildIfDirty();

    std::vector<engine::Vector3> controlPoints{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};
    float width = 1;
    float step = 0.1f;
    engine::Vector3 normalDirection = engine::Forward;
    std::vector<engine::Vector3> points;
    /// For editing tools: the sizes of the markers they draw, and whether to draw the samples.
    float controlSize = 1;
    float pointSize = 0.1f;
    bool showPoints = true;
    /// Set by editing tools when the control points have moved.
    bool dirty = false;
    /// The strip of the last `GenerateGeometry`, and the renderer that shows it.
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Vector2> uvs;
    std::vector<uint32_t> triangles;
    engine::Ref<engine::MeshRenderer> meshFilter;

protected:
    void OnFirstFrame() override { engine::Destroy(this); }
};
