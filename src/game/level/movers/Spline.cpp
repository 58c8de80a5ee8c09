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
    if (step <= 0 && controlPoints.size() >= 2) step = SplineUtils::DefaultStep;
    points = SplineUtils::SampleCurve(controlPoints, step, true);
}

void Spline::GenerateGeometry() {
    engine::MeshRenderer& renderer = *GetComponent<engine::MeshRenderer>();
    if (!renderer.GetMesh()) {
        renderer.SetMesh(engine::Mesh::Create("GeneratedMesh"));
        engine::DestroyWith(*renderer.GetMesh(), *this);
    }
    SplineUtils::GenerateGeometry(points, *renderer.GetMesh(), normalDirection, width);
}

void Spline::RebuildIfDirty() {
    if (!std::exchange(dirty, false)) return;
    CalculateSplinePoints();
    GenerateGeometry();
}
