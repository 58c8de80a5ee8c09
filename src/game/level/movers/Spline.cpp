/*
 * Samples the control points into a curve and builds a flat strip mesh along it. RebuildIfDirty
 * runs both steps in their required order: GenerateGeometry reads the points that
 * CalculateSplinePoints leaves behind.
 */
#include "game/level/movers/Spline.h"

#include "engine/assets/AssetLease.h"
#include "engine/assets/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "game/people/movement/SplineUtils.h"

REGISTER_TYPE(Spline);

void Spline::Reflect(engine::Type<Spline>& type) {
    type.Field("controlPoints", &Spline::controlPoints).Field("width", &Spline::width).Field("step", &Spline::step);
    type.Field("normalDirection", &Spline::normalDirection).Field("controlSize", &Spline::controlSize);
    type.Field("pointSize", &Spline::pointSize).Field("showPoints", &Spline::showPoints).Field("dirty", &Spline::dirty);
}

void Spline::CalculateSplinePoints() {
    // A step of zero or less is replaced in the field itself, but only when there are two control
    // points to sample between.
    if (step <= 0 && controlPoints.size() >= 2) step = SplineUtils::DefaultStep;
    points = SplineUtils::SampleCurve(controlPoints, step, true);
}

void Spline::GenerateGeometry() {
    if (!meshFilter) meshFilter = GetComponent<engine::MeshRenderer>();
    engine::MeshRenderer& renderer = *meshFilter;
    if (!renderer.GetMesh()) {
        renderer.SetMesh(engine::Mesh::Create("GeneratedMesh"));
        // Only a mesh made here is tied to this component's life; one already on the renderer is
        // reused.
        engine::DestroyWith(*renderer.GetMesh(), *this);
    }
    engine::Mesh& mesh = *renderer.GetMesh();
    SplineUtils::GenerateGeometry(points, mesh, normalDirection, width);
    // One sample has no direction, so the arrays below keep the strip of the previous build.
    if (points.size() < 2) return;
    vertices = mesh.positions;
    uvs = mesh.uvs;
    triangles = mesh.indices;
    // Both edges of a sample run along the strip.
    tangents.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        const bool isLast = i + 1 == points.size();
        // The last sample has no successor and takes the segment before it: with samples at x = 0,
        // 1 and 2, the third uses 2 - 1.
        const engine::Vector3 along =
            engine::Normalized(isLast ? points[i] - points[i - 1] : points[i + 1] - points[i]);
        tangents.insert(tangents.end(), 2, engine::Vector4(along, 0));
    }
}

void Spline::RebuildIfDirty() {
    if (!std::exchange(dirty, false)) return;
    CalculateSplinePoints();
    GenerateGeometry();
}
